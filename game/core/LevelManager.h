// Which level and which environment come next, decided from the saved progress: tutorial levels, then the
// starting levels, then the repeating levels in a cycle; the environment changes every few levels.
#pragma once

#include <utility>
#include <vector>

#include "engine/core/AssetRef.h"
#include "engine/core/Component.h"
#include "game/core/EnvironmentData.h"
#include "game/core/GameState.h"
#include "game/core/ServiceForward.h"
#include "game/save/ILevelCounts.h"

namespace Engine {
class TypeRegistry;
}

namespace DEV::Scripts::Core {

class ContentLoader;

/// The project service that picks levels and environments.
class LevelManager : public Engine::Behaviour, public Save::ILevelCounts {
public:
    void Construct(Save::GameSaveManager* gameSaveManager, ContentLoader* contentLoader);

    /// The level to load for a kind: Base and Bonus follow the base sequence, Arena the arena list.
    Engine::AssetKey GetCurrentLevel(Korvel::LevelType levelType);
    /// The next base level from the save record's counters.
    Engine::AssetKey LoadBaseLevel() const;
    /// Reports the arena start, then gives the arena level of the current arena count.
    Engine::AssetKey LoadArenaLevel();
    /// The environment for the next level (debug, then the level's own, then the rotation).
    const EnvironmentData* GetEnvironmentData() const;

    int TutorialLevelCount() const override { return static_cast<int>(tutorialLevels.size()); }
    int StartingLevelCount() const override { return static_cast<int>(startingLevels.size()); }
    /// Environment of the arena lobby.
    const EnvironmentData* ArenaEnvironment() const { return arenaEnvironment.Get(); }
    /// The arena count modulo the number of arena levels.
    int ArenaLevelID() const;
    /// Plays this base level whatever the progress says (development runs and benchmarks).
    void SetDebugLevel(Engine::AssetKey level) { debugLevel = std::move(level); }
    /// The authored starting levels.
    const std::vector<Engine::AssetKey>& StartingLevels() const { return startingLevels; }
    /// The authored repeating levels.
    const std::vector<Engine::AssetKey>& RandomLevels() const { return randomLevels; }

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    Engine::AssetRef<EnvironmentData> debugEnvironment;
    Engine::AssetRef<EnvironmentData> arenaEnvironment;
    std::vector<Engine::AssetRef<EnvironmentData>> environmentDatas;
    int environmentChangeInterval = 1;
    Engine::AssetKey debugLevel;
    std::vector<Engine::AssetKey> tutorialLevels;
    std::vector<Engine::AssetKey> startingLevels;
    std::vector<Engine::AssetKey> randomLevels;
    std::vector<Engine::AssetKey> _arenaLevels;
    Save::GameSaveManager* _gameSaveManager = nullptr;
    ContentLoader* _contentLoader = nullptr;
};

}  // namespace DEV::Scripts::Core
