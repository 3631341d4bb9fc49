// Level and environment selection. Empty lists where a choice is needed are data errors (out_of_range).
#include "game/core/LevelManager.h"

#include <stdexcept>

#include "engine/core/TypeRegistry.h"
#include "game/core/ContentLoader.h"
#include "game/gameplay/level/LevelFacade.h"
#include "game/save/GameSaveManager.h"
#include "game/services/Analytic.h"

namespace DEV::Scripts::Core {

namespace {
// Turns saved progress counters into level and environment assets. Level requests split by kind
// into the base sequence or the arena list, while the environment lookup falls through from a
// debug override to the loaded level's own and then to a rotation. Nothing here advances progress:
// every pick is computed from the save record, so asking twice does not move on. Construct must
// supply the save manager before a lookup reads the counters.
template <typename T>
const T& At(const std::vector<T>& list, long long index, const char* what) {
    // The sign is tested before the cast to size_t, which would turn -1 into a huge position.
    if (list.empty() || index < 0 || index >= static_cast<long long>(list.size()))
        throw std::out_of_range(std::string("index: ") + what + " has no entry " + std::to_string(index));
    return list[static_cast<size_t>(index)];
}
// Keeps the result in 0 to n - 1 for a positive n, where plain % follows the sign of a: -3 with n
// = 4 gives -3, then 1. n must not be zero, so callers rule out an empty list first.
long long Mod(long long a, long long n) {
    return ((a % n) + n) % n;
}
}  // namespace

void LevelManager::Construct(Save::GameSaveManager* gameSaveManager, ContentLoader* contentLoader) {
    _gameSaveManager = gameSaveManager;
    _contentLoader = contentLoader;
}

Engine::AssetKey LevelManager::GetCurrentLevel(Korvel::LevelType levelType) {
    switch (levelType) {
        case Korvel::LevelType::Base:
        case Korvel::LevelType::Bonus:
            return LoadBaseLevel();
        case Korvel::LevelType::Arena:
            return LoadArenaLevel();
    }
    throw std::out_of_range("levelType");
}

Engine::AssetKey LevelManager::LoadBaseLevel() const {
    // The override applies to Base and Bonus; the arena path does not consult it.
    if (!debugLevel.empty()) return debugLevel;
    const auto& save = _gameSaveManager->GameSaveData();
    const int t = TutorialLevelCount(), s = StartingLevelCount();
    if (save.TutorialLevel < t) return At(tutorialLevels, save.TutorialLevel, "tutorialLevels");
    if (save.StartingLevel < s) return At(startingLevels, save.StartingLevel, "startingLevels");
    if (randomLevels.empty()) throw std::out_of_range("index: randomLevels is empty");
    // With 3 tutorial, 5 starting and 4 repeating levels, overall level 14 gives 14 - 8 = 6, so
    // entry 2.
    return At(randomLevels, Mod(save.OverallLevel - t - s, static_cast<long long>(randomLevels.size())),
              "randomLevels");
}

Engine::AssetKey LevelManager::LoadArenaLevel() {
    // Each call reports a start, so this is not a plain lookup to repeat freely.
    Services::Analytic::ArenaStart(_gameSaveManager->GameSaveData().ArenaLevel + 1);
    return At(_arenaLevels, ArenaLevelID(), "_arenaLevels");
}

int LevelManager::ArenaLevelID() const {
    if (_arenaLevels.empty()) throw std::out_of_range("index: _arenaLevels is empty");
    return static_cast<int>(
        Mod(_gameSaveManager->GameSaveData().ArenaLevel, static_cast<long long>(_arenaLevels.size())));
}

const EnvironmentData* LevelManager::GetEnvironmentData() const {
    if (debugEnvironment) return debugEnvironment.Get();
    if (_contentLoader) {
        if (const auto* level = _contentLoader->LoadedLevel(); level && level->CustomEnvironment())
            return level->CustomEnvironment().Get();
    }
    if (environmentDatas.empty()) throw std::out_of_range("index: environmentDatas is empty");
    const int overall = _gameSaveManager->GameSaveData().OverallLevel;
    // Integer division holds one environment for a whole interval: with interval 3, level 7 gives
    // 2, which wraps to entry 0 of two. An interval of 0 would divide by zero, so it stays on the
    // first entry.
    const long long index = environmentChangeInterval == 0 ? 0 : overall / environmentChangeInterval;
    return At(environmentDatas, Mod(index, static_cast<long long>(environmentDatas.size())),
              "environmentDatas")
        .Get();
}

void LevelManager::RegisterType(Engine::TypeRegistry& registry) {
    registry.Component<LevelManager>("LevelManager")
        .Field("debugEnvironment", &LevelManager::debugEnvironment)
        .Field("arenaEnvironment", &LevelManager::arenaEnvironment)
        .Field("environmentDatas", &LevelManager::environmentDatas)
        .Field("environmentChangeInterval", &LevelManager::environmentChangeInterval)
        .Field("debugLevel", &LevelManager::debugLevel)
        .Field("tutorialLevels", &LevelManager::tutorialLevels)
        .Field("startingLevels", &LevelManager::startingLevels)
        .Field("randomLevels", &LevelManager::randomLevels)
        .Field("_arenaLevels", &LevelManager::_arenaLevels)
        .Construct(&LevelManager::Construct)
        .Provides<Save::ILevelCounts>();
}

}  // namespace DEV::Scripts::Core
