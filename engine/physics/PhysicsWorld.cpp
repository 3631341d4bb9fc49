// The physics system's public face: the one current world, picked up components, the step hook.
#include "engine/physics/PhysicsWorld.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/physics/internal/WorldImpl.h"

namespace Engine {

namespace {
// Tracks the most recently constructed PhysicsWorld in a non-owning pointer and forwards stepping,
// syncing and statistics to the WorldImpl each one owns. Construction also adopts components that
// are already awake, so a scene may exist before its physics.
PhysicsWorld* gCurrent = nullptr;
}

PhysicsWorld::PhysicsWorld(const PhysicsWorldDef& def)
    : _impl(std::make_unique<PhysicsDetail::WorldImpl>(def)) {
    if (gCurrent) Log::Warning("A second physics world was created; it replaces the current one");
    gCurrent = this;
    World* world = World::Current();
    if (!world) return;
    // Components awake before the physics existed join now, bodies before the colliders that hang on them.
    std::vector<GameObject*> objects;
    for (const auto& o : world->objects())
        if (o->activeInHierarchy()) objects.push_back(o.get());
    for (GameObject* o : objects)
        for (Rigidbody* rb : o->GetComponents<Rigidbody>())
            if (rb->awoken()) _impl->AddBody(rb);
    for (GameObject* o : objects)
        for (Collider* c : o->GetComponents<Collider>())
            if (c->awoken() && c->enabled()) _impl->AddCollider(c);
    // Joints come last because they tie together bodies added in the first pass.
    for (GameObject* o : objects)
        for (Joint* j : o->GetComponents<Joint>())
            if (j->awoken()) _impl->AddJoint(j);
}

PhysicsWorld::~PhysicsWorld() {
    // Cleared before _impl is freed, so Current() does not return a world in teardown. A world
    // that was already replaced leaves its successor in place.
    if (gCurrent == this) gCurrent = nullptr;
    _impl.reset();
}

PhysicsWorld* PhysicsWorld::Current() {
    return gCurrent;
}

void PhysicsWorld::StepPhysics(float dt) {
    // A zero or negative dt skips the whole step, including syncing and messages.
    if (dt > 0) _impl->Step(dt);
}

void PhysicsWorld::SyncComponents() {
    _impl->Sync();
}

std::vector<DebugLine> PhysicsWorld::DebugLines() const {
    if (!_debugDraw) return {};
    return _impl->DebugLines();
}

const PhysicsStepStats& PhysicsWorld::lastStepStats() const {
    return _impl->stats();
}

uint64_t PhysicsWorld::stepCount() const {
    return _impl->stepCount();
}

}  // namespace Engine
