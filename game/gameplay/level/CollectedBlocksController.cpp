// Block drops of a level's kills.
#include "game/gameplay/level/CollectedBlocksController.h"

#include <cmath>

#include "engine/assets/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/TypeRegistry.h"
#include "game/gameplay/level/CollectedBlock.h"
#include "game/save/GameSaveManager.h"

namespace DEV::Scripts::Gameplay::Level {

// Turns a level's kills into flying blocks. Construct supplies the save that receives the pay,
// Init fixes the target and draws one block count for the whole level, and DropDownBlocks then
// spawns that many blocks per kill. Until Init has run the count is 0, so a kill drops nothing.
void CollectedBlocksController::Construct(Save::GameSaveManager* gameSaveManager) {
    _gameSaveManager = gameSaveManager;
}

void CollectedBlocksController::Init(int enemyCount, Engine::Transform* player) {
    _enemyCount = enemyCount;
    _player = player;
    CalculateBlocksCountForEnemy();
}

void CollectedBlocksController::CalculateBlocksCountForEnemy() {
    float sum = 0;
    // The integer Range leaves out its upper bound, so each enemy adds 90 to 149. With three
    // enemies drawing 0, 20 and 49 the sum is 369, the average 123, and 123 / 20 = 6.15 gives 6
    // blocks. The lowest average, 90, gives 4.5 and rounds to 4; the highest gives 7.
    for (int i = 0; i < _enemyCount; ++i)
        sum += _blocksForOneEnemy + static_cast<float>(Engine::Random::Range(-10, 50));
    _currentLevelBlocksCount = sum;
    // A level without enemies drops nothing; dividing by its zero count would make the count garbage.
    if (_enemyCount <= 0) {
        _blocksCountForEnemy = 0;
        return;
    }
    // nearbyint rounds halves to even under the default rounding mode.
    _blocksCountForEnemy = static_cast<int>(std::nearbyint(sum / static_cast<float>(_enemyCount) / 20.0f));
}

void CollectedBlocksController::DropDownBlocks(Engine::Transform* enemyTransform) {
    if (!enemyTransform) return;
    const Engine::Prefab* prefab = _collectedBlock.Get();
    if (!prefab) {
        Engine::Log::Error("CollectedBlocksController on {} has no block template", name());
        return;
    }
    const Engine::Vector3 at = enemyTransform->position();
    for (int i = 0; i < _blocksCountForEnemy; ++i) {
        Engine::GameObject* block =
            Engine::Instantiate(*prefab, at, Engine::Quaternion::identity(), transform());
        if (!block) return;
        CollectedBlock* flight = block->GetComponent<CollectedBlock>();
        if (!flight) {
            Engine::Log::Error("Block template {} has no CollectedBlock", _collectedBlock.key());
            // Without its flight routine the copy would hang at the enemy's position, and further
            // copies of the same prefab would fail alike.
            Engine::Destroy(block);
            return;
        }
        // A fighter already gone yields a null target, which Play replaces with the block's own
        // starting point.
        StartRoutine(flight->Play(_player.Get(), _gameSaveManager));
    }
}

void CollectedBlocksController::RegisterType(Engine::TypeRegistry& registry) {
    registry.Component<CollectedBlocksController>("CollectedBlocksController")
        .Field("_collectedBlock", &CollectedBlocksController::_collectedBlock)
        .Construct(&CollectedBlocksController::Construct);
}

}  // namespace DEV::Scripts::Gameplay::Level
