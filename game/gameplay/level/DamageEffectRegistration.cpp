// The base registers first so the flashes' shared fields and Play resolve through it.
#include "game/gameplay/level/DamageEffectRegistration.h"

#include "game/gameplay/level/DamageEffectBarrel.h"
#include "game/gameplay/level/DamageEffectCharacter.h"

namespace DEV::Scripts::Gameplay::Level {

void RegisterDamageEffectTypes(Engine::TypeRegistry& registry) {
    DamageEffect::RegisterType(registry);
    DamageEffectCharacter::RegisterType(registry);
    DamageEffectBarrel::RegisterType(registry);
}

}  // namespace DEV::Scripts::Gameplay::Level
