// The arena title counts fights from 1 for the player while the save counts wins from 0.
#include "game/ui/gameplay/GameplayScreen.h"

#include <fmt/format.h>

#include "engine/core/TypeRegistry.h"
#include "engine/ui/Text.h"
#include "game/core/ContentLoader.h"
#include "game/gameplay/level/LevelFacade.h"
#include "game/save/GameSaveManager.h"
#include "game/ui/framework/UIFacade.h"
#include "game/ui/gameplay/ComboText.h"
#include "game/ui/gameplay/RageModeButton.h"
#include "game/ui/gameplay/SlowMoText.h"
#include "game/ui/gameplay/Vignette.h"
#include "game/ui/screens/PopupRewardScreen.h"

namespace DEV::Scripts::UI {

// Opens the in-level screen with a clean slate and decides whether the arena title shows. The
// title is worked out afresh on each Open from the loaded level and the save record, so the level
// should be loaded first.
void GameplayScreen::Construct(Core::ContentLoader* contentLoader, Save::GameSaveManager* gameSaveManager) {
    _contentLoader = contentLoader;
    // Holds the address of the manager's record, not a copy, so later changes to ArenaLevel show
    // up in the next title. The manager must outlive this screen.
    _gameSaveData = gameSaveManager ? &gameSaveManager->GameSaveData() : nullptr;
}

void GameplayScreen::Open() {
    BaseMenuScreen::Open();
    TryToShowArenaTitle();
    // Hiding also sets the combo count to 0, so the next kill starts from 1.
    if (_comboText) _comboText->Hide();
    if (_slowMoText) _slowMoText->Hide();
}

void GameplayScreen::Reset() {
    Close();
}

void GameplayScreen::TryToShowArenaTitle() {
    if (!_arenaTitle) return;
    const int arenaLevel = _gameSaveData ? _gameSaveData->ArenaLevel : 0;
    // An ArenaLevel of 0, or no save record, gives "Arena 1"; 4 gives "Arena 5".
    _arenaTitle->SetText(fmt::format("Arena {0}", arenaLevel + 1));
    const Gameplay::Level::LevelFacade* level = _contentLoader ? _contentLoader->LoadedLevel() : nullptr;
    // The object is switched both ways, so a title left from an arena fight goes away on a base
    // level.
    _arenaTitle->gameObject()->SetActive(level && level->LevelType() == Korvel::LevelType::Arena);
}

GameplayScreen* GameplayScreenOf(const UIFacade* uiFacade) {
    return uiFacade ? dynamic_cast<GameplayScreen*>(uiFacade->GameplayScreen()) : nullptr;
}

void GameplayScreen::RegisterType(Engine::TypeRegistry& registry) {
    registry.Component<GameplayScreen>("GameplayScreen")
        .Base<BaseMenuScreen>()
        .Field("_comboText", &GameplayScreen::_comboText)
        .Field("_slowMoText", &GameplayScreen::_slowMoText)
        .Field("_vignette", &GameplayScreen::_vignette)
        .Field("_popupRewardScreen", &GameplayScreen::_popupRewardScreen)
        .Field("_rageModeButton", &GameplayScreen::_rageModeButton)
        .Field("_rageModeButtonParent", &GameplayScreen::_rageModeButtonParent)
        .Field("_arenaTitle", &GameplayScreen::_arenaTitle)
        .Method("TryToShowArenaTitle", &GameplayScreen::TryToShowArenaTitle)
        .Construct(&GameplayScreen::Construct);
}

}  // namespace DEV::Scripts::UI
