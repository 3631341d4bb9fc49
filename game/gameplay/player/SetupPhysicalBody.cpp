// Bodies are authored with physical and animated limbs of the same names, so the link needs no table.
#include "game/gameplay/player/SetupPhysicalBody.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/Rigidbody.h"
#include "game/gameplay/player/CopyLimb.h"

namespace DEV::Scripts::Gameplay::Characters {

// The walk tests t before its ancestors, so a caller that wants a body strictly above an object
// must pass that object's parent. A null t skips the loop and gives null.
Engine::Rigidbody* SetupPhysicalBody::FindRigidbodyInParent(Engine::Transform* t) {
    for (; t; t = t->parent())
        if (auto* body = t->gameObject()->GetComponent<Engine::Rigidbody>()) return body;
    return nullptr;
}

// Each child is tested before its own subtree, and that subtree before the next sibling. With
// children A (holding a Hand) and then Hand, the Hand under A wins. The name of t itself is not
// tested.
Engine::Transform* SetupPhysicalBody::FindInChild(Engine::Transform* t, const std::string& name) {
    if (!t) return nullptr;
    for (int i = 0; i < t->childCount(); ++i) {
        Engine::Transform* child = t->GetChild(i);
        if (child->gameObject()->name() == name) return child;
        if (Engine::Transform* deeper = FindInChild(child, name)) return deeper;
    }
    return nullptr;
}

void SetupPhysicalBody::Setup() {
    for (CopyLimb* limb : gameObject()->GetComponentsInChildren<CopyLimb>(true)) {
        // Both links are overwritten on every run, with null where nothing is found.
        limb->ConfigurableJoint = limb->gameObject()->GetComponent<Engine::ConfigurableJoint>();
        // Starting at the parent keeps a limb from being joined to its own body.
        if (limb->ConfigurableJoint)
            limb->ConfigurableJoint->SetConnectedBody(FindRigidbodyInParent(limb->transform()->parent()));
        // Twins match on the exact name, so renaming a limb on one side only breaks its link. With
        // no animated body set, every twin is null.
        limb->TargetLimb = FindInChild(_animatedBody, limb->gameObject()->name());
        Engine::Log::Info("{}",
                          limb->TargetLimb ? limb->TargetLimb->gameObject()->name() : std::string("null"));
    }
}

void SetupPhysicalBody::RegisterType(Engine::TypeRegistry& registry) {
    registry.Component<SetupPhysicalBody>("SetupPhysicalBody")
        .Field("_animatedBody", &SetupPhysicalBody::_animatedBody)
        .Method("Setup", &SetupPhysicalBody::Setup);
}

}  // namespace DEV::Scripts::Gameplay::Characters
