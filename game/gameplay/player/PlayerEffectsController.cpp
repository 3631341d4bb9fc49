// The fighter's rage look. Stopping keeps the live particles, so the glow dies away instead of vanishing.
#include "game/gameplay/player/PlayerEffectsController.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/ParticleSystem.h"

namespace DEV::Scripts::Gameplay::Characters::Player {

// Toggles a set of particle systems together with the cape, and plays confetti independently of
// them. Waking runs the same hide path as the end of rage, so a cape authored as active does not
// show at the start. Unassigned effects, including empty list entries, are skipped.
void PlayerEffectsController::Awake() {
    HideRageEffects();
}

void PlayerEffectsController::ShowRageEffects() {
    for (Engine::ParticleSystem* fx : _rageModeFX)
        if (fx) fx->Play();
    if (_cape) _cape->SetActive(true);
}

void PlayerEffectsController::HideRageEffects() {
    for (Engine::ParticleSystem* fx : _rageModeFX)
        if (fx) fx->Stop();
    // The cape disappears at once, while particles already emitted live out their time.
    if (_cape) _cape->SetActive(false);
}

void PlayerEffectsController::PlayConfettiFX() {
    if (_confettiFX) _confettiFX->Play();
}

void PlayerEffectsController::RegisterType(Engine::TypeRegistry& registry) {
    // The three methods are registered by name next to the fields, so renaming one means changing
    // its string and whatever data refers to it.
    registry.Component<PlayerEffectsController>("PlayerEffectsController")
        .Field("_rageModeFX", &PlayerEffectsController::_rageModeFX)
        .Field("_cape", &PlayerEffectsController::_cape)
        .Field("_confettiFX", &PlayerEffectsController::_confettiFX)
        .Method("ShowRageEffects", &PlayerEffectsController::ShowRageEffects)
        .Method("HideRageEffects", &PlayerEffectsController::HideRageEffects)
        .Method("PlayConfettiFX", &PlayerEffectsController::PlayConfettiFX);
}

}  // namespace DEV::Scripts::Gameplay::Characters::Player
