// Decides how many blocks each kill of a level drops and sends them flying into the fighter.
#pragma once

#include "engine/assets/Prefab.h"
#include "engine/core/AssetRef.h"
#include "engine/core/Component.h"
#include "game/core/ServiceForward.h"

namespace Engine {
class TypeRegistry;
}

namespace DEV::Scripts::Gameplay::Level {

/// On the level root next to the enemy wiring: the per-kill block count and the block drops.
class CollectedBlocksController : public Engine::Behaviour {
public:
    /// Injection: where the blocks' hard currency goes.
    void Construct(Save::GameSaveManager* gameSaveManager);

    /// Stores the level's enemy count and the fighter's hip (the blocks' target), then draws the block count.
    void Init(int enemyCount, Engine::Transform* player);
    /// Drops this kill's blocks at the enemy's position; each flies into the fighter and pays on arrival.
    void DropDownBlocks(Engine::Transform* enemyTransform);
    /// Sums 100 + a random -10..49 per enemy and turns it into blocks per kill (sum / enemies / 20, rounded
    /// half to even).
    void CalculateBlocksCountForEnemy();

    /// Blocks dropped by each kill.
    int BlocksCountForEnemy() const { return _blocksCountForEnemy; }
    /// The level's drawn block sum.
    float CurrentLevelBlocksCount() const { return _currentLevelBlocksCount; }

    /// Registers the type for data.
    static void RegisterType(Engine::TypeRegistry& registry);

private:
    Save::GameSaveManager* _gameSaveManager = nullptr;
    Engine::AssetRef<Engine::Prefab> _collectedBlock;
    Engine::Handle<Engine::Transform> _player;
    int _enemyCount = 0;
    float _currentLevelBlocksCount = 0;
    float _blocksForOneEnemy = 100;
    int _blocksCountForEnemy = 0;
};

}  // namespace DEV::Scripts::Gameplay::Level
