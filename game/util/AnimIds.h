// Integer ids of the animator parameters the game drives, hashed once at compile time so no frame ever
// hashes a parameter name.
#pragma once

#include <bit>
#include <cstdint>
#include <string_view>

namespace DEV::Scripts::Utils {

/// The id of an animator parameter name: its 32-bit FNV-1a hash, the same on every build and device.
constexpr int AnimatorParameterId(std::string_view name) {
    uint32_t hash = 2166136261u;
    for (char c : name) {
        hash ^= static_cast<uint8_t>(c);
        hash *= 16777619u;
    }
    return std::bit_cast<int32_t>(hash);
}

/// Parameter ids of the game's animators ("Show", "Hide", "Hit", "Trigger", "JumpDown").
class AnimIds final {
public:
    AnimIds() = delete;

    /// The id of any parameter name, for parameters outside the five below.
    static constexpr int ParameterId(std::string_view name) { return AnimatorParameterId(name); }

    /// Id of the "Show" parameter.
    static constexpr int SHOW = AnimatorParameterId("Show");
    /// Id of the "Hide" parameter.
    static constexpr int HIDE = AnimatorParameterId("Hide");
    /// Id of the "Hit" parameter.
    static constexpr int HIT = AnimatorParameterId("Hit");
    /// Id of the "Trigger" parameter.
    static constexpr int TRIGGER = AnimatorParameterId("Trigger");
    /// Id of the "JumpDown" parameter.
    static constexpr int JUMP_DOWN = AnimatorParameterId("JumpDown");
};

}  // namespace DEV::Scripts::Utils
