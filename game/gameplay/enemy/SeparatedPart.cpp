// Tinting sets one plain start colour, so a piece bleeds in its enemy's colour.
#include "game/gameplay/enemy/SeparatedPart.h"

#include "engine/core/TypeRegistry.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"

namespace DEV::Scripts::Gameplay::Characters::Enemy {

// Tints and starts the particle systems of a broken-off piece. Both methods walk the same
// data-filled list and skip null entries, so an unassigned slot costs one spray and not a crash.
void SeparatedPart::SetParticleColor(const Engine::Color& color) {
    for (Engine::ParticleSystem* system : _particleSystems)
        if (system) system->main().startColor = color;
}

void SeparatedPart::PlayParticles() {
    for (Engine::ParticleSystem* system : _particleSystems)
        if (system) system->Play();
}

void SeparatedPart::RegisterType(Engine::TypeRegistry& registry) {
    // Data finds these members by the quoted names, so renaming one here loses what was stored
    // under it. SetParticleColor is not listed, leaving the tint to code.
    registry.Component<SeparatedPart>("SeparatedPart")
        .Field("_collider", &SeparatedPart::_collider)
        .Field("_rigidbody", &SeparatedPart::_rigidbody)
        .Field("_meshRenderer", &SeparatedPart::_meshRenderer)
        .Field("_particleSystems", &SeparatedPart::_particleSystems)
        .Method("PlayParticles", &SeparatedPart::PlayParticles);
}

}  // namespace DEV::Scripts::Gameplay::Characters::Enemy
