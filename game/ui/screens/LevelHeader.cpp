// Level caption: the localised word and the player-facing level number (the save counts from 0).
#include "game/ui/screens/LevelHeader.h"

#include <fmt/format.h>

#include "engine/core/TypeRegistry.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Text.h"
#include "game/core/EventManager.h"
#include "game/save/GameSaveManager.h"

namespace DEV::Scripts::UI {

using Korvel::EventManager;
using Korvel::EventName;

// Keeps a caption in step with two sources, the save record and the current language. Awake
// subscribes to changes of both, Start writes the first caption, and each path ends in
// UpdateLevelNumber, which rebuilds the whole text.
void LevelHeader::Construct(Save::GameSaveManager* gameSaveManager) {
    _gameSaveManager = gameSaveManager;
}

void LevelHeader::Awake() {
    EventManager::Subscribe(EventName::LevelLoadingCompleted, this, &LevelHeader::UpdateLevelNumber);
    Engine::Localization::OnLanguageChanged(this, [this] { UpdateLevelNumber(); });
}

void LevelHeader::Start() {
    // The first caption cannot wait for an event, since neither a level load nor a language change
    // need follow.
    UpdateLevelNumber();
}

void LevelHeader::UpdateLevelNumber() {
    if (!_levelNumber || !_gameSaveManager) return;
    // An OverallLevel of 0 is shown as 1 and one of 7 as 8. The word is looked up at each call, so
    // a language change needs nothing more than another call.
    _levelNumber->SetText(fmt::format("{0} {1}", Engine::Localization::GetTranslation("LEVEL"),
                                      _gameSaveManager->GameSaveData().OverallLevel + 1));
}

void LevelHeader::RegisterType(Engine::TypeRegistry& registry) {
    registry.Component<LevelHeader>("LevelHeader")
        .Field("_levelNumber", &LevelHeader::_levelNumber)
        .Method("UpdateLevelNumber", &LevelHeader::UpdateLevelNumber)
        .Construct(&LevelHeader::Construct);
}

}  // namespace DEV::Scripts::UI
