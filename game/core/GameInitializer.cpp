// Start-up of the game scene.
#include "game/core/GameInitializer.h"

#include "engine/core/TypeRegistry.h"
#include "game/core/ContentLoader.h"
#include "game/core/EventManager.h"

namespace DEV::Scripts::Core {

namespace {
// Holds the frame-rate target, which reads 0 until Init sets it to 60, and prepares the event bus
// at scene start.
int gTargetFrameRate = 0;
}

int GameInitializer::TargetFrameRate() {
    return gTargetFrameRate;
}

void GameInitializer::Init() {
    gTargetFrameRate = 60;
    // Listeners that subscribed before this point are kept, since subscribing creates the map
    // itself when needed.
    Korvel::EventManager::Init();
}

void GameInitializer::RegisterType(Engine::TypeRegistry& registry) {
    registry.Component<GameInitializer>("GameInitializer").Construct(&GameInitializer::Construct);
}

}  // namespace DEV::Scripts::Core
