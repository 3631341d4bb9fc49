// The fighter's rage look: glowing particle systems and a cape while rage mode runs, and a confetti burst the
// level's animations can call for.
#pragma once

#include <vector>

#include "engine/core/Component.h"

namespace Engine {
class GameObject;
class ParticleSystem;
class TypeRegistry;
}  // namespace Engine

namespace DEV::Scripts::Gameplay::Characters::Player {

/// Shows and hides the fighter's rage effects.
class PlayerEffectsController : public Engine::Behaviour {
public:
    /// Plays every rage particle system and shows the cape.
    void ShowRageEffects();
    /// Stops every rage particle system and hides the cape.
    void HideRageEffects();
    /// Plays the confetti burst.
    void PlayConfettiFX();

    /// The rage particle systems.
    const std::vector<Engine::ParticleSystem*>& RageModeFX() const { return _rageModeFX; }
    /// The cape object.
    Engine::GameObject* Cape() const { return _cape; }
    /// The confetti system.
    Engine::ParticleSystem* ConfettiFX() const { return _confettiFX; }

    /// The fighter starts without its rage look.
    void Awake() override;
    /// Registers the type for data.
    static void RegisterType(Engine::TypeRegistry& registry);

private:
    std::vector<Engine::ParticleSystem*> _rageModeFX;
    Engine::GameObject* _cape = nullptr;
    Engine::ParticleSystem* _confettiFX = nullptr;
};

}  // namespace DEV::Scripts::Gameplay::Characters::Player
