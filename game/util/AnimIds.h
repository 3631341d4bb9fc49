// Integer ids of the animator parameters the game drives, hashed once at compile time so no frame ever
// hashes a parameter name.
#pragma once

#include <bit>
#include <cstdint>
#include <string_view>

namespace DEV::Scripts::Utils {

/// Parameter ids of the game's animators ("Show", "Hide", "Hit", "Trigger", "JumpDown").
class AnimIds final {
public:
    AnimIds() = delete;

    /// The id of an animator parameter name: its 32-bit FNV-1a hash, the same on every build and device.
    static constexpr int ParameterId(std::string_view name) {
        uint32_t hash = 2166136261u;
        for (char c : name) {
            hash ^= static_cast<uint8_t>(c);
            hash *= 16777619u;
        }
        return std::bit_cast<int32_t>(hash);
    }

    /// Id of the "Show" parameter.
    static constexpr int SHOW = ParameterId("Show");
    /// Id of the "Hide" parameter.
    static constexpr int HIDE = ParameterId("Hide");
    /// Id of the "Hit" parameter.
    static constexpr int HIT = ParameterId("Hit");
    /// Id of the "Trigger" parameter.
    static constexpr int TRIGGER = ParameterId("Trigger");
    /// Id of the "JumpDown" parameter.
    static constexpr int JUMP_DOWN = ParameterId("JumpDown");
};

}  // namespace DEV::Scripts::Utils
