// Game-flow registrations, one call per type.
#include "game/core/FlowRegistration.h"

#include "engine/core/TypeRegistry.h"
#include "game/core/ContentLoader.h"
#include "game/core/GameInitializer.h"
#include "game/core/GameStateManager.h"
#include "game/core/LevelManager.h"
#include "game/presentation/CameraType.h"
#include "game/services/sdk/KorvelInternalBehaviour.h"
#include "game/services/sdk/KorvelSettings.h"

namespace DEV::Scripts::Core {

// Fills the registry passed in with what the game flow needs: first three enumerations and one
// plain record, then six classes. The enumerations and the record are spelled out here because
// they have no registration function of their own, while each class describes itself in its static
// RegisterType. Nothing is kept here between calls.
void RegisterFlowTypes(Engine::TypeRegistry& registry) {
    using Korvel::LevelType;
    // The text in each pair is independent of the enumerator beside it, so renaming an enumerator
    // in code leaves the registered name as it was, and an added enumerator has no registered name
    // until a pair is written for it.
    registry.Enum<LevelType>(
        "LevelType", {{"Base", LevelType::Base}, {"Arena", LevelType::Arena}, {"Bonus", LevelType::Bonus}});
    using Korvel::GameState;
    registry.Enum<GameState>("GameState", {{"MainMenu", GameState::MainMenu},
                                           {"Gameplay", GameState::Gameplay},
                                           {"LevelComplete", GameState::LevelComplete},
                                           {"LevelFailed", GameState::LevelFailed},
                                           {"Shop", GameState::Shop},
                                           {"LevelLoading", GameState::LevelLoading}});
    using Korvel::CameraType;
    registry.Enum<CameraType>("CameraType", {{"MainMenu", CameraType::MainMenu},
                                             {"Gameplay", CameraType::Gameplay},
                                             {"Meta", CameraType::Meta},
                                             {"Shop", CameraType::Shop},
                                             {"LevelComplete", CameraType::LevelComplete},
                                             {"LevelFail", CameraType::LevelFail},
                                             {"ArenaLobby", CameraType::ArenaLobby}});
    // Fields are bound by member pointer, so they must be accessible from this function; _skyBox
    // is public in the struct despite its underscore.
    registry.Record<EnvironmentData>("EnvironmentData")
        .Field("environmentPrefab", &EnvironmentData::environmentPrefab)
        .Field("_skyBox", &EnvironmentData::_skyBox)
        .Field("name", &EnvironmentData::name);
    Korvel::Internal::KorvelSettings::RegisterType(registry);
    LevelManager::RegisterType(registry);
    ContentLoader::RegisterType(registry);
    GameStateManager::RegisterType(registry);
    GameInitializer::RegisterType(registry);
    Korvel::Internal::KorvelInternalBehaviour::RegisterType(registry);
}

}  // namespace DEV::Scripts::Core
