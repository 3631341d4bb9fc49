// Haptics state: a global switch and a replaceable output.
#include "engine/services/Haptics.h"

#include "engine/core/Log.h"

namespace Engine {

namespace {
// Play drops the preset while the switch is off; otherwise it calls the installed output or, when
// that is empty, logs the preset's name. Switch and output live in one state built on first use
// and are set independently, so an output installed while haptics are off is kept for later.
struct State {
    bool enabled = true;
    std::function<void(HapticPreset)> output;
};
State& S() {
    static State s;
    return s;
}
}  // namespace

const char* Haptics::Name(HapticPreset preset) {
    switch (preset) {
        case HapticPreset::Selection:
            return "Selection";
        case HapticPreset::Success:
            return "Success";
        case HapticPreset::Warning:
            return "Warning";
        case HapticPreset::Failure:
            return "Failure";
        case HapticPreset::LightImpact:
            return "LightImpact";
        case HapticPreset::MediumImpact:
            return "MediumImpact";
        case HapticPreset::HeavyImpact:
            return "HeavyImpact";
        case HapticPreset::RigidImpact:
            return "RigidImpact";
        case HapticPreset::SoftImpact:
            return "SoftImpact";
    }
    // Reached only by a value outside the enumerators, such as one cast from an integer.
    return "Unknown";
}

void Haptics::Play(HapticPreset preset) {
    if (!S().enabled) return;
    if (S().output)
        S().output(preset);
    else
        Log::Info("Haptic {}", Name(preset));
}

void Haptics::SetEnabled(bool enabled) {
    S().enabled = enabled;
}
bool Haptics::enabled() {
    return S().enabled;
}
void Haptics::SetOutput(std::function<void(HapticPreset)> output) {
    // Passing an empty function brings back the logging.
    S().output = std::move(output);
}

}  // namespace Engine
