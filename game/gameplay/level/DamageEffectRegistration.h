// The damage flashes' registration function.
#pragma once

namespace Engine {
class TypeRegistry;
}

namespace DEV::Scripts::Gameplay::Level {

/// Registers DamageEffect, DamageEffectCharacter and DamageEffectBarrel.
void RegisterDamageEffectTypes(Engine::TypeRegistry& registry);

}  // namespace DEV::Scripts::Gameplay::Level
