// Bases register before the types deriving from them; the shared ragdoll base comes from the player's folder
// and registering it again here is harmless, so this function stands on its own in tests.
#include "game/gameplay/enemy/EnemyRegistration.h"

#include "engine/core/TypeRegistry.h"
#include "engine/render/Renderer.h"
#include "game/gameplay/enemy/BodyPartType.h"
#include "game/gameplay/enemy/DestructionType.h"
#include "game/gameplay/enemy/EnemyBodyPart.h"
#include "game/gameplay/enemy/EnemyBodyPartController.h"
#include "game/gameplay/enemy/EnemyDamagingCollider.h"
#include "game/gameplay/enemy/EnemyFacade.h"
#include "game/gameplay/enemy/EnemyHealthController.h"
#include "game/gameplay/enemy/EnemyInitializer.h"
#include "game/gameplay/enemy/EnemyMelee.h"
#include "game/gameplay/enemy/EnemyMeleeWeapon.h"
#include "game/gameplay/enemy/EnemyPassiveTypes.h"
#include "game/gameplay/enemy/EnemyRagdollCollider.h"
#include "game/gameplay/enemy/ParticleSystems.h"
#include "game/gameplay/enemy/SeparatedPart.h"
#include "game/gameplay/player/RagdollCollider.h"

namespace DEV::Scripts::Gameplay::Characters::Enemy {

void RegisterEnemyTypes(Engine::TypeRegistry& registry) {
    // Body meshes are their own renderer type so a part can tell its body from its props; the engine
    // registers only the plain mesh renderer, whose authored fields this one shares.
    registry.Component<Engine::SkinnedMeshRenderer>("SkinnedMeshRenderer").Base<Engine::MeshRenderer>();
    registry.Enum<DestructionType>("DestructionType", {{"Destructible", DestructionType::Destructible},
                                                       {"Indestructible", DestructionType::Indestructible},
                                                       {"Killing", DestructionType::Killing}});
    registry.Enum<BodyPartType>("BodyPartType", {{"Other", BodyPartType::Other},
                                                 {"ArmLeft", BodyPartType::ArmLeft},
                                                 {"ArmRight", BodyPartType::ArmRight}});
    RagdollCollider::RegisterType(registry);
    EnemyRagdollCollider::RegisterType(registry);
    EnemyWeapon::RegisterType(registry);
    EnemyMeleeWeapon::RegisterType(registry);
    EnemyDamagingCollider::RegisterType(registry);
    EnemyType::RegisterType(registry);
    EnemyMelee::RegisterType(registry);
    RegisterPassiveEnemyTypes(registry);
    SeparatedPart::RegisterType(registry);
    ParticleSystems::RegisterType(registry);
    EnemyBodyPart::RegisterType(registry);
    EnemyBodyPartController::RegisterType(registry);
    EnemyHealthController::RegisterType(registry);
    EnemyFacade::RegisterType(registry);
    EnemyInitializer::RegisterType(registry);
}

}  // namespace DEV::Scripts::Gameplay::Characters::Enemy
