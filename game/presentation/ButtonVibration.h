// A button's click feedback: the click sound, then the button's own haptic preset.
#pragma once

#include "engine/core/Component.h"
#include "engine/services/Haptics.h"

namespace Engine {
class TypeRegistry;
}

namespace DEV::Scripts::Presentation {

class AudioSourceManager;

/// Sits on a button; every click plays the click sound and then this button's haptic preset.
class ButtonVibration : public Engine::Behaviour {
public:
    /// Receives the audio service that plays the click.
    void Construct(AudioSourceManager* audioSourceManager);

    /// The haptic preset this button plays.
    Engine::HapticPreset HapticTypes() const { return _hapticTypes; }
    void SetHapticTypes(Engine::HapticPreset preset) { _hapticTypes = preset; }

    /// Adds the feedback to the click of the button on this object.
    void Awake() override;
    /// Registers the type for data.
    static void RegisterType(Engine::TypeRegistry& registry);

private:
    void OnClick();

    AudioSourceManager* _audioSourceManager = nullptr;
    Engine::HapticPreset _hapticTypes = Engine::HapticPreset::Selection;
};

}  // namespace DEV::Scripts::Presentation
