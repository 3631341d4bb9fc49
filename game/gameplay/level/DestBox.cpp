// The box's own body and collider go when it breaks, so the loose pieces take over the collisions; pieces are
// held by handle because a level may be unloaded while they wait to be cleared.
#include "game/gameplay/level/DestBox.h"

#include "engine/core/Random.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"

namespace DEV::Scripts::Gameplay::Level {

void DestBox::OnCollisionEnter(const Engine::Collision& collision) {
    // Several contacts of one step arrive after the break is decided; only the first break counts.
    if (_isBroken) return;
    _health -= collision.impulse.magnitude();
    if (_health <= 0) Break();
}

void DestBox::Break() {
    _isBroken = true;
    if (auto* body = gameObject()->GetComponent<Engine::Rigidbody>()) Engine::Destroy(body);
    if (auto* collider = gameObject()->GetComponent<Engine::Collider>()) Engine::Destroy(collider);
    if (_base) _base->SetActive(false);
    if (_other) _other->SetActive(true);
    StartRoutine(RemoveObjects());
}

Engine::Routine DestBox::RemoveObjects() {
    std::vector<Engine::Handle<Engine::GameObject>> pieces(_others.begin(), _others.end());
    co_await Engine::WaitSeconds(2.0f);
    for (const auto& piece : pieces) {
        if (Engine::GameObject* go = piece.Get()) Engine::Destroy(go);
        co_await Engine::WaitSeconds(Engine::Random::Range(0.01f, 0.1f));
    }
}

void DestBox::RegisterType(Engine::TypeRegistry& registry) {
    registry.Component<DestBox>("DestBox")
        .Field("_base", &DestBox::_base)
        .Field("_other", &DestBox::_other)
        .Field("_others", &DestBox::_others);
}

}  // namespace DEV::Scripts::Gameplay::Level
