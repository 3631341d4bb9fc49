// Small helpers on engine values that several subsystems share.
#pragma once

namespace DEV::Scripts::Utils {

/// Helpers on layer masks.
class Extensions final {
public:
    Extensions() = delete;

    /// The layer index of a one-layer mask: the highest set bit (1 -> 0, 256 -> 8); 0 and negatives give 31.
    static int ToLayer(int bitmask);
};

}  // namespace DEV::Scripts::Utils
