// Level complete: one continue per win. The button goes unclickable at the first press, so a double tap
// cannot count the level twice.
#include "game/ui/screens/LevelCompleteScreen.h"

#include "engine/core/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "game/core/ContentLoader.h"
#include "game/core/GameStateManager.h"
#include "game/gameplay/level/LevelFacade.h"
#include "game/save/GameSaveManager.h"

namespace DEV::Scripts::UI {

// Turns a press of the continue button into a counted win and a level load. Open makes the button
// clickable, NextLevelCall switches it off before doing its work, and the next Open switches it on
// again. The save manager, the loader and the button are checked for null where they are used, so
// a missing one skips only its own step.
void LevelCompleteScreen::Construct(Save::GameSaveManager* gameSaveManager,
                                    Core::GameStateManager* gameStateManager,
                                    Core::ContentLoader* contentLoader) {
    _gameSaveManager = gameSaveManager;
    _gameStateManager = gameStateManager;
    _contentLoader = contentLoader;
}

void LevelCompleteScreen::Open() {
    BaseMenuScreen::Open();
    if (_nextLevelButton) _nextLevelButton->SetInteractable(true);
}

void LevelCompleteScreen::NextLevelCall() {
    if (_nextLevelButton) {
        // An unclickable button means this win has already been handled, so a repeated call leaves
        // before the counter and the loader.
        if (!_nextLevelButton->interactable()) return;
        _nextLevelButton->SetInteractable(false);
    }
    // The level's kind is read before LoadNextLevel moves on from it. With no loader or no loaded
    // level the win is counted as Base.
    const Gameplay::Level::LevelFacade* level = _contentLoader ? _contentLoader->LoadedLevel() : nullptr;
    if (_gameSaveManager)
        _gameSaveManager->IncreaseLevel(level ? level->LevelType() : Korvel::LevelType::Base);
    if (_contentLoader) _contentLoader->LoadNextLevel();
}

void LevelCompleteScreen::Reset() {
    Close(true);
}

void LevelCompleteScreen::RegisterType(Engine::TypeRegistry& registry) {
    registry.Component<LevelCompleteScreen>("LevelCompleteScreen")
        .Base<BaseMenuScreen>()
        .Field("_nextLevelButton", &LevelCompleteScreen::_nextLevelButton)
        .Method("NextLevelCall", &LevelCompleteScreen::NextLevelCall)
        .Construct(&LevelCompleteScreen::Construct);
}

}  // namespace DEV::Scripts::UI
