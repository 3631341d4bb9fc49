// Haptic feedback by preset pattern. Desktop builds have no vibration motor: presets are logged, and played
// on a rumble-capable device when one is attached.
#pragma once

#include <functional>

namespace Engine {

/// The standard preset patterns of phone haptics.
enum class HapticPreset {
    Selection,
    Success,
    Warning,
    Failure,
    LightImpact,
    MediumImpact,
    HeavyImpact,
    RigidImpact,
    SoftImpact
};

/// Global haptics switch and playback.
class Haptics {
public:
    /// Plays a preset if haptics are enabled.
    static void Play(HapticPreset preset);
    /// Switches haptics on or off globally (the settings panel drives this).
    static void SetEnabled(bool enabled);
    static bool enabled();
    /// Replaces the output (a device driver, or a test spy); the default logs the preset.
    static void SetOutput(std::function<void(HapticPreset)> output);
    /// The preset's name, e.g. "SoftImpact".
    static const char* Name(HapticPreset preset);
};

}  // namespace Engine
