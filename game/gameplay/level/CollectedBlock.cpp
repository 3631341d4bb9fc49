// The block's spring-out and fly-in.
#include "game/gameplay/level/CollectedBlock.h"

#include "engine/anim/TransformTweens.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "game/save/GameSaveManager.h"

namespace DEV::Scripts::Gameplay::Level {

using Engine::Random;
using Engine::Vector3;

namespace {

// Draws x, then y, then z: argument order is unspecified in C++, and a seeded run must replay exactly.
Vector3 RandomVector(const Vector3& lo, const Vector3& hi) {
    const float x = Random::Range(lo.x, hi.x);
    const float y = Random::Range(lo.y, hi.y);
    const float z = Random::Range(lo.z, hi.z);
    return {x, y, z};
}

}  // namespace

Engine::Routine CollectedBlock::Play(Engine::Transform* target, Save::GameSaveManager* gameSaveManager) {
    // The routine runs on the dropping controller, so it checks after every wait that the block still lives.
    const Engine::Handle<CollectedBlock> alive(this);
    Engine::Transform* self = transform();
    // The fighter may be rebuilt while a block is in the air; the last place it was seen still ends the
    // flight.
    const Engine::Handle<Engine::Transform> targetHandle(target);
    Vector3 lastTarget = target ? target->position() : self->position();

    const float d = Random::Range(0.3f, 1.25f);
    self->SetLocalScale(Vector3::zero());
    Engine::DOScale(self, 0.5f, Random::Range(0.5f, 1.0f));
    const Vector3 offset = RandomVector({-2, 0, 1}, {1, 2, 2});
    const float jumpPower = Random::Range(0.0f, 3.0f);
    const Engine::Handle<Engine::Tween> jump =
        Engine::DOJump(self, self->position() + offset, jumpPower, 1, d);
    const Vector3 angles = RandomVector(Vector3::zero(), {360, 360, 360});
    Engine::DORotate(self, angles, Random::Range(0.5f, 2.0f), Engine::RotateMode::Fast);
    co_await Engine::WaitSeconds(d);
    if (!alive) co_return;
    // The flight owns the position from here; a jump finishing a frame late must not pull the block back.
    if (Engine::Tween* j = jump.Get()) j->Kill();

    float t = 0;
    const float f = Random::Range(0.3f, 0.75f);
    const Vector3 start = self->position();
    bool shrinking = false;
    for (;;) {
        if (t >= f) {
            if (gameSaveManager) gameSaveManager->AddCurrency(Save::CurrencyType::Hard, Reward);
            Engine::Destroy(gameObject());
            co_return;
        }
        t += Engine::Time::deltaTime();
        if (!shrinking && t > f / 2) {
            shrinking = true;
            Engine::DOScale(self, 0.0f, f / 2);
        }
        if (Engine::Transform* live = targetHandle.Get()) lastTarget = live->position();
        self->SetPosition(start + (lastTarget - start) * Engine::Mathf::Clamp01(t / f));
        co_await Engine::NextFrame();
        if (!alive) co_return;
    }
}

void CollectedBlock::RegisterType(Engine::TypeRegistry& registry) {
    registry.Component<CollectedBlock>("CollectedBlock");
}

}  // namespace DEV::Scripts::Gameplay::Level
