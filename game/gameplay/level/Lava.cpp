// The fighter's segments know nothing of level objects, so lava installs its own reader on them; the reader
// is keyed, so every lava pool installing it again changes nothing.
#include "game/gameplay/level/Lava.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/gameplay/player/PlayerRagdollCollider.h"

namespace DEV::Scripts::Gameplay::Level {

namespace {
int gLavaCount = 0;
}  // namespace

Lava::Lava() {
    ++gLavaCount;
}

Lava::~Lava() {
    --gLavaCount;
}

int Lava::Count() {
    return gLavaCount;
}

void Lava::Awake() {
    InstallPlayerDamageReader();
}

void Lava::InstallPlayerDamageReader() {
    Characters::Player::PlayerRagdollCollider::SetLavaDamageReader("Lava", [](Engine::GameObject& other) {
        const Lava* lava = other.GetComponent<Lava>();
        return lava && lava->isActiveAndEnabled() ? lava->DamagePerSec() : 0.0f;
    });
}

void Lava::RegisterType(Engine::TypeRegistry& registry) {
    registry.Component<Lava>("Lava");
}

}  // namespace DEV::Scripts::Gameplay::Level
