// The kill-combo counter of the gameplay screen: the translated combo word, x and the count, which starts
// again from 1 after a quiet spell without kills.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace Engine {
class GameObject;
class Text;
class TypeRegistry;
}  // namespace Engine

namespace DEV::Scripts::UI {

/// Counts kills that come less than DelayToReset apart.
class ComboText : public Engine::Behaviour {
public:
    /// One more kill: counts up, replays the show animation and restarts the reset countdown.
    void Show();
    /// Ends the combo: count 0, content hidden.
    void Hide();
    /// Waits DelayToReset seconds of game time, then ends the combo.
    Engine::Routine ComboResetDelay();
    /// Writes the label again in the current language, keeping the size it fits at.
    void Localize();

    /// Seconds without a kill after which the combo ends.
    float DelayToReset = 5;
    /// Kills in the current combo.
    int ComboCount() const { return _comboCount; }

    /// Follows language changes.
    void Awake() override;
    /// A disabled counter ends its combo.
    void OnDisable() override;
    /// Registers the type for data.
    static void RegisterType(Engine::TypeRegistry& registry);

private:
    void WriteLabel();

    Engine::GameObject* _content = nullptr;
    Engine::Text* _text = nullptr;
    int _comboCount = 0;
};

}  // namespace DEV::Scripts::UI
