// Click feedback for buttons.
#include "game/presentation/ButtonVibration.h"

#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "game/presentation/AudioSourceManager.h"

namespace DEV::Scripts::Presentation {

// Turns a click on the button of the same object into a sound and then a haptic, by way of a
// listener that Awake adds and that leads to OnClick.
void ButtonVibration::Construct(AudioSourceManager* audioSourceManager) {
    _audioSourceManager = audioSourceManager;
}

void ButtonVibration::Awake() {
    Engine::Button* button = GetComponent<Engine::Button>();
    // Nothing else here adds the listener, so without a button neither the sound nor the haptic
    // plays on a click.
    if (!button) {
        Engine::Log::Warning("ButtonVibration on '{}' has no button to listen to", name());
        return;
    }
    // The button can outlive this component; the handle skips the feedback once it is gone.
    button->onClick.AddListener([self = Engine::Handle<ButtonVibration>(this)] {
        if (ButtonVibration* b = self.Get()) b->OnClick();
    });
}

void ButtonVibration::OnClick() {
    // Only the sound depends on the service; without one the haptic below still plays.
    if (_audioSourceManager) _audioSourceManager->ButtonClickSound();
    Engine::Haptics::Play(_hapticTypes);
}

void ButtonVibration::RegisterType(Engine::TypeRegistry& registry) {
    registry.Component<ButtonVibration>("ButtonVibration")
        .Field("_hapticTypes", &ButtonVibration::_hapticTypes)
        .Construct(&ButtonVibration::Construct);
}

}  // namespace DEV::Scripts::Presentation
