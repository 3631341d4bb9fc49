// Every module's registration function, in dependency order: engine modules first, then the game's bases
// (the screen framework) before the types deriving from them.
#include "game/core/TypeRegistration.h"

#include "engine/audio/AudioRegistration.h"
#include "engine/physics/PhysicsRegistration.h"
#include "engine/render/RenderRegistration.h"
#include "engine/ui/UiRegistration.h"
#include "game/core/ContainerRegistration.h"
#include "game/core/FlowRegistration.h"
#include "game/gameplay/enemy/EnemyAttackRegistration.h"
#include "game/gameplay/enemy/EnemyRegistration.h"
#include "game/gameplay/level/DamageEffectRegistration.h"
#include "game/gameplay/level/HazardRegistration.h"
#include "game/gameplay/level/LevelRegistration.h"
#include "game/gameplay/player/PlayerRegistration.h"
#include "game/gameplay/player/RageRegistration.h"
#include "game/presentation/PresentationRegistration.h"
#include "game/save/SaveRegistration.h"
#include "game/services/ServiceRegistration.h"
#include "game/ui/framework/FrameworkRegistration.h"
#include "game/ui/gameplay/GameplayUiRegistration.h"
#include "game/ui/screens/ScreenRegistration.h"

namespace DEV::Scripts {

// Fills the given registry by calling one function per module, in a fixed sequence on the caller's
// thread. The order is part of the contract: a base type has to be registered before the types
// that derive from it. A new module needs its own call here, placed after the modules whose types
// it builds on.
void RegisterGameTypes(Engine::TypeRegistry& registry) {
    // The container types go in ahead of even the engine modules.
    Common::Infrastructure::RegisterContainerTypes(registry);
    Engine::RegisterPhysicsTypes(registry);
    Engine::RegisterRenderTypes(registry);
    Engine::RegisterAudioTypes(registry);
    Engine::RegisterUiTypes(registry);
    // The screen framework holds the bases, so it must stay above the screen and gameplay UI
    // calls.
    UI::RegisterFrameworkTypes(registry);
    Save::RegisterSaveTypes(registry);
    Core::RegisterFlowTypes(registry);
    Presentation::RegisterPresentationTypes(registry);
    UI::RegisterScreenTypes(registry);
    UI::RegisterGameplayUiTypes(registry);
    Services::RegisterServiceTypes(registry);
    Gameplay::Characters::Player::RegisterPlayerTypes(registry);
    Gameplay::Level::RegisterLevelTypes(registry);
    Gameplay::Level::RegisterDamageEffectTypes(registry);
    Gameplay::Level::RegisterHazardTypes(registry);
    Gameplay::Characters::Enemy::RegisterEnemyTypes(registry);
    // Shooters and bombers derive from enemy bases, so this has to follow RegisterEnemyTypes.
    Gameplay::Characters::Enemy::RegisterEnemyAttackTypes(registry);
    Gameplay::Characters::Player::RegisterRageTypes(registry);
}

}  // namespace DEV::Scripts
