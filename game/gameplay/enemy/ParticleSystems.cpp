// A burst plays once per take: the pool hands out only inactive objects, and releasing deactivates it.
#include "game/gameplay/enemy/ParticleSystems.h"

#include "engine/assets/ObjectPool.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/ParticleSystem.h"

namespace DEV::Scripts::Gameplay::Characters::Enemy {

// The list is built once; systems added to the tree later are neither played nor tinted.
void ParticleSystems::Awake() {
    _particleSystems = gameObject()->GetComponentsInChildren<Engine::ParticleSystem>(true);
}

void ParticleSystems::Play() {
    for (Engine::ParticleSystem* system : _particleSystems)
        if (system) system->Play(false);
    // The return runs on a timer and does not watch the systems: at the default 3 seconds, an
    // effect lasting 5 would be cut short. Each call starts its own timer.
    StartRoutine(ReturnToMasterPool());
}

// Nothing in this class resets the colour, so set it on each take before Play.
void ParticleSystems::SetParticleColor(const Engine::Color& color) {
    for (Engine::ParticleSystem* system : _particleSystems)
        if (system) system->main().startColor = color;
}

Engine::Routine ParticleSystems::ReturnToMasterPool() {
    co_await Engine::WaitSeconds(_delayBeforeReturningToThePool);
    // The pool is named by the constant, not by the object, so a burst has to be taken from that
    // same pool.
    Engine::ObjectPool::Release(kPoolName, gameObject());
}

void ParticleSystems::RegisterType(Engine::TypeRegistry& registry) {
    registry.Component<ParticleSystems>("ParticleSystems")
        .Field("_delayBeforeReturningToThePool", &ParticleSystems::_delayBeforeReturningToThePool)
        .Method("Play", &ParticleSystems::Play);
}

}  // namespace DEV::Scripts::Gameplay::Characters::Enemy
