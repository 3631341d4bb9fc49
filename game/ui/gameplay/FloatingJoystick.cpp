// Floating joystick: the state test on every press, and the background that follows the finger.
#include "game/ui/gameplay/FloatingJoystick.h"

#include "engine/core/TypeRegistry.h"
#include "engine/ui/RectTransform.h"
#include "game/core/EventManager.h"
#include "game/core/GameStateManager.h"

namespace DEV::Scripts::UI {

using Korvel::EventManager;
using Korvel::EventName;
using Korvel::GameState;

// Turns a press into steering, with the game state deciding whether it counts. A press in the main
// menu first moves the state to Gameplay, then carries on as an ordinary press, so one touch both
// starts the level and steers. Release and the level's end both hide the background.
void FloatingJoystick::Construct(Core::GameStateManager* gameStateManager) {
    _gameStateManager = gameStateManager;
}

void FloatingJoystick::Awake() {
    EventManager::Subscribe(EventName::LevelComplete, this, &FloatingJoystick::Hide);
    EventManager::Subscribe(EventName::LevelFail, this, &FloatingJoystick::Hide);
}

void FloatingJoystick::Start() {
    Joystick::Start();
    SetBackgroundShown(false);
}

void FloatingJoystick::OnPointerDown(Engine::PointerEventData& e) {
    if (!_gameStateManager) return;
    if (_gameStateManager->CurrentGameState() == GameState::MainMenu)
        _gameStateManager->SetGameState(GameState::Gameplay);
    // Read again because the call above may have changed the state, and listeners may have moved
    // it further; in a state such as Shop the press is dropped.
    const GameState state = _gameStateManager->CurrentGameState();
    if (state != GameState::MainMenu && state != GameState::Gameplay) return;
    // The background is placed before it is shown, so it doesn't flash at its last position, and
    // before the base handler runs.
    if (Engine::RectTransform* bg = Background())
        bg->SetAnchoredPosition(ScreenPointToAnchoredPosition(e.position));
    SetBackgroundShown(true);
    Joystick::OnPointerDown(e);
}

void FloatingJoystick::OnPointerUp(Engine::PointerEventData& e) {
    SetBackgroundShown(false);
    Joystick::OnPointerUp(e);
}

void FloatingJoystick::Hide() {
    Joystick::Hide();
    SetBackgroundShown(false);
}

void FloatingJoystick::SetBackgroundShown(bool shown) {
    if (Engine::RectTransform* bg = Background()) bg->gameObject()->SetActive(shown);
}

void FloatingJoystick::RegisterType(Engine::TypeRegistry& registry) {
    registry.Component<FloatingJoystick>("FloatingJoystick")
        .Base<Engine::Joystick>()
        .Method("Hide", &FloatingJoystick::Hide)
        .Construct(&FloatingJoystick::Construct);
}

}  // namespace DEV::Scripts::UI
