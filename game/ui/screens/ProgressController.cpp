// The progress row's layout: which block of levels it shows, which cell pulses and which zone comes next.
#include "game/ui/screens/ProgressController.h"

#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "game/core/EventManager.h"
#include "game/save/GameSaveManager.h"
#include "game/ui/screens/ProgressIndicator.h"

namespace DEV::Scripts::UI {

using Korvel::EventManager;
using Korvel::EventName;

// Turns the saved overall level into a row of cells and a zone picture. Awake gives the cells
// their link to this row and subscribes to level loads; Start and every such load then run
// UpdateProgressData, which reads the level anew and keeps no copy. The level kinds form a
// repeating pattern and the zone pictures wrap round, so both lists can be shorter than the game.
// The save manager has to arrive through Construct first, as the update does nothing without it.
void ProgressController::Construct(Save::GameSaveManager* gameSaveManager) {
    _gameSaveManager = gameSaveManager;
}

void ProgressController::Awake() {
    // Cells take their icon keys from this row inside SetState, so the link must be set before the
    // first update.
    for (ProgressIndicator* cell : _progressIndicators)
        if (cell) cell->SetProgressController(this);
    EventManager::Subscribe(EventName::LevelLoadingCompleted, this, &ProgressController::UpdateProgressData);
}

void ProgressController::Start() {
    UpdateProgressData();
}

// With a pattern of 10 kinds, level 7 stays 7 and level 23 becomes 3. An empty pattern returns id
// unchanged, which is no valid index, so the caller checks for emptiness first.
int ProgressController::GetLevelType(int id) const {
    const int m = static_cast<int>(_levelTypes.size());
    if (m <= 0 || id < m) return id;
    return id % m;  // the same as subtracting m until the index fits
}

// Zones change every 5 levels: with 3 pictures, id 5 gives index 0, id 15 gives 2 and id 20 wraps
// to 0. For id 3 the sum is (-1 + 3) % 3 = 2. The pointer refers into the vector and is good only
// while that vector is unchanged.
const ProgressController::SpriteRef* ProgressController::GetZoneImage(int id) const {
    const int count = static_cast<int>(_levelZonesSprites.size());
    if (count == 0) return nullptr;
    // Levels before the first whole zone would give -1; wrap it like every other index instead of failing.
    const int index = ((id / 5 - 1) % count + count) % count;
    return &_levelZonesSprites[static_cast<size_t>(index)];
}

void ProgressController::UpdateProgressData() {
    if (!_gameSaveManager) return;
    const int o = _gameSaveManager->GameSaveData().OverallLevel;
    const int n = static_cast<int>(_progressIndicators.size());
    // This also guards the remainder below against division by zero when the row has no cells.
    if (o < 0 || n == 0) return;
    if (_levelTypes.empty()) {
        Engine::Log::Error("ProgressController on {} has no level kinds to show", name());
        return;
    }
    // First level of the block holding the current one. With 5 cells and level 12, b is 10, the
    // cells stand for 10 to 14, the third one pulses, and the zone is looked up for level 15.
    const int b = o - o % n;
    for (int i = 0; i < n; ++i) {
        ProgressIndicator* cell = _progressIndicators[static_cast<size_t>(i)];
        if (!cell) continue;
        cell->SetState(_levelTypes[static_cast<size_t>(GetLevelType(b + i))]);
        // PlayAnimation ignores a pulse already running, so refreshing on the same level does not
        // restart it. Stopping the others clears the pulse left from the previous level.
        if (b + i == o)
            cell->PlayAnimation();
        else
            cell->StopAnimation();
    }
    if (const SpriteRef* zone = GetZoneImage(b + n); zone && _nextZoneImage)
        _nextZoneImage->SetSpriteKey(*zone);
}

void ProgressController::RegisterType(Engine::TypeRegistry& registry) {
    registry.Enum<ProgressLevelType>("ProgressController.LevelType",
                                     {{"Default", ProgressLevelType::Default},
                                      {"WithChest", ProgressLevelType::WithChest},
                                      {"Archer", ProgressLevelType::Archer},
                                      {"Bomber", ProgressLevelType::Bomber},
                                      {"BOOS_LEVEL", ProgressLevelType::BOOS_LEVEL},
                                      {"Swordman", ProgressLevelType::Swordman}});
    registry.Component<ProgressController>("ProgressController")
        .Field("_progressIndicators", &ProgressController::_progressIndicators)
        .Field("_levelTypes", &ProgressController::_levelTypes)
        .Field("_levelZonesSprites", &ProgressController::_levelZonesSprites)
        .Field("_nextZoneImage", &ProgressController::_nextZoneImage)
        .Field("ChestIcon", &ProgressController::ChestIcon)
        .Field("BossIcon", &ProgressController::BossIcon)
        .Field("ArcherIcon", &ProgressController::ArcherIcon)
        .Field("BomberIcon", &ProgressController::BomberIcon)
        .Field("SwordmanIcon", &ProgressController::SwordmanIcon)
        .Method("UpdateProgressData", &ProgressController::UpdateProgressData)
        .Construct(&ProgressController::Construct);
}

}  // namespace DEV::Scripts::UI
