// Collision and trigger messages: the touching pairs of this step against those of the last one, sent to
// every component of both objects. Records are built before any handler runs, and every target is checked
// to be alive right before its message, so handlers may change or destroy anything.
#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/internal/WorldImpl.h"

namespace Engine::PhysicsDetail {

namespace {

/// The object a collider's messages go to: its body's object, or its own without a body.
GameObject* MessageTarget(Collider* c) {
    Rigidbody* rb = c->attachedRigidbody();
    return rb ? rb->gameObject() : c->gameObject();
}

template <typename Call>
void SendToObject(GameObject* target, std::vector<ObjectId>& scratch, Call&& call) {
    if (!target || !target->activeInHierarchy()) return;
    scratch.clear();
    const auto& comps = target->components();
    for (size_t i = 1; i < comps.size(); ++i)
        scratch.push_back(comps[i]->Id());
    const ObjectId targetId = target->Id();
    for (ObjectId id : scratch) {
        if (!Object::IsAlive(targetId) || !target->activeInHierarchy()) return;
        auto* c = static_cast<Component*>(Object::Find(id));
        if (c && c->gameObject() == target && c->awoken()) call(c);
    }
}

void FillOther(Collision& out, Collider* other) {
    out.collider = other;
    out.rigidbody = other->attachedRigidbody();
    out.gameObject = out.rigidbody ? out.rigidbody->gameObject() : other->gameObject();
    out.transform = out.gameObject->transform();
}

}  // namespace

void WorldImpl::BuildCollision(Collision& out, const TouchPair& p, bool forA) {
    ColliderLink* self = forA ? p.a : p.b;
    ColliderLink* other = forA ? p.b : p.a;
    FillOther(out, other->collider);
    out.contacts.clear();
    for (int i = 0; i < p.contactCount; ++i) {
        ContactPoint cp = _contactBuffer[static_cast<size_t>(p.firstContact + i)];
        if (!forA) {
            cp.normal = -cp.normal;
            std::swap(cp.thisCollider, cp.otherCollider);
        }
        out.contacts.push_back(cp);
    }
    (void)self;
    const btVector3 rel = forA ? p.velocityB - p.velocityA : p.velocityA - p.velocityB;
    out.relativeVelocity = FromBt(rel);
    out.impulse = FromBt(forA ? p.impulseOnA : -p.impulseOnA);
}

void WorldImpl::DispatchMessages() {
    // Merge this step's pairs with the last step's, both sorted by collider serials.
    _messageCount = 0;
    auto next = [this]() -> PendingMessage& {
        if (_messageCount == _messages.size()) _messages.emplace_back();
        return _messages[_messageCount++];
    };
    std::vector<KnownPair>& known = _knownNext;
    known.clear();
    size_t k = 0;
    auto emitExit = [&](const KnownPair& kp) {
        PendingMessage& m = next();
        m.kind = MessageKind::Exit;
        m.trigger = kp.trigger;
        m.a = kp.a;
        m.b = kp.b;
        m.bodyA = m.bodyB = nullptr;
    };
    for (const TouchPair& p : _touching) {
        while (k < _known.size() && (_known[k].keyLow < p.keyLow ||
                                     (_known[k].keyLow == p.keyLow && _known[k].keyHigh < p.keyHigh)))
            emitExit(_known[k++]);
        bool stay = false;
        if (k < _known.size() && _known[k].keyLow == p.keyLow && _known[k].keyHigh == p.keyHigh) {
            stay = _known[k].trigger == p.trigger;
            if (!stay) emitExit(_known[k]);
            ++k;
        }
        PendingMessage& m = next();
        m.kind = stay ? MessageKind::Stay : MessageKind::Enter;
        m.trigger = p.trigger;
        m.a = p.a->collider;
        m.b = p.b->collider;
        m.bodyA = p.a->collider->attachedRigidbody();
        m.bodyB = p.b->collider->attachedRigidbody();
        if (!p.trigger) {
            BuildCollision(m.forA, p, true);
            BuildCollision(m.forB, p, false);
        }
        known.push_back({p.keyLow, p.keyHigh, p.a->collider, p.b->collider, p.trigger});
    }
    while (k < _known.size())
        emitExit(_known[k++]);
    _known.swap(known);

    int sent = 0;
    for (size_t i = 0; i < _messageCount; ++i) {
        PendingMessage& m = _messages[i];
        Collider* a = m.a.Get();
        Collider* b = m.b.Get();
        if (!a || !b) continue;
        if ((m.bodyA.Id() && !m.bodyA) || (m.bodyB.Id() && !m.bodyB)) continue;
        if (m.trigger) {
            // Both the trigger's own object and its body's object hear about it.
            for (int side = 0; side < 2; ++side) {
                Collider* ca = m.a.Get();
                Collider* cb = m.b.Get();
                if (!ca || !cb) break;
                Collider* self = side == 0 ? ca : cb;
                Collider* other = side == 0 ? cb : ca;
                GameObject* own = self->gameObject();
                GameObject* body = MessageTarget(self);
                const ObjectId bodyId = body->Id();
                for (GameObject* target : {own, body}) {
                    if (target == body && !Object::IsAlive(bodyId)) break;
                    SendToObject(target, _scratch, [&](Component* c) {
                        if (!Object::IsAlive(m.a.Id()) || !Object::IsAlive(m.b.Id())) return;
                        ++sent;
                        if (m.kind == MessageKind::Enter)
                            c->OnTriggerEnter(other);
                        else if (m.kind == MessageKind::Stay)
                            c->OnTriggerStay(other);
                        else
                            c->OnTriggerExit(other);
                    });
                    if (body == own) break;
                }
            }
            continue;
        }
        if (m.kind == MessageKind::Exit) {
            FillOther(m.forA, b);
            m.forA.contacts.clear();
            m.forA.impulse = m.forA.relativeVelocity = Vector3::zero();
            FillOther(m.forB, a);
            m.forB.contacts.clear();
            m.forB.impulse = m.forB.relativeVelocity = Vector3::zero();
        }
        for (int side = 0; side < 2; ++side) {
            Collider* self = side == 0 ? m.a.Get() : m.b.Get();
            if (!self || !m.a || !m.b) break;
            const Collision& record = side == 0 ? m.forA : m.forB;
            SendToObject(MessageTarget(self), _scratch, [&](Component* c) {
                if (!Object::IsAlive(m.a.Id()) || !Object::IsAlive(m.b.Id())) return;
                ++sent;
                if (m.kind == MessageKind::Enter)
                    c->OnCollisionEnter(record);
                else if (m.kind == MessageKind::Stay)
                    c->OnCollisionStay(record);
                else
                    c->OnCollisionExit(record);
            });
        }
    }
    _stats.messages = sent;
}

}  // namespace Engine::PhysicsDetail
