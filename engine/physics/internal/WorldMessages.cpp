// Collision and trigger messages: the touching pairs of this step against those of the last one, sent to
// every component of both objects. Records are built before any handler runs, and every target is checked
// to be alive right before its message, so handlers may change or destroy anything. Each object's listeners
// and each collider's body are kept from step to step, checked against what could have changed them.
//
// While no collider link or body record has been freed or re-homed since the messages were made (and no
// transform has changed parent), the messages are sent straight from the links: every collider, body and
// target they name is then known to be alive and active, since losing any of them goes through the world.
// Once a handler changes that, the remaining messages look everything up through handles again.
#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/internal/WorldImpl.h"

namespace Engine::PhysicsDetail {

namespace {

constexpr uint16_t kPhysicsMessages = kMessageCollisionEnter | kMessageCollisionStay | kMessageCollisionExit |
                                      kMessageTriggerEnter | kMessageTriggerStay | kMessageTriggerExit;

/// The message bit of a kind of message.
uint16_t MessageBit(MessageKind kind, bool trigger) {
    switch (kind) {
        case MessageKind::Enter:
            return trigger ? kMessageTriggerEnter : kMessageCollisionEnter;
        case MessageKind::Stay:
            return trigger ? kMessageTriggerStay : kMessageCollisionStay;
        case MessageKind::Exit:
            return trigger ? kMessageTriggerExit : kMessageCollisionExit;
    }
    return 0;
}

/// Calls every component of the object (its transform aside) whose type handles the message. Handlers may
/// add, remove or destroy anything, so the list is re-read at each index and the object checked to be alive
/// after each call. A type that does not handle a message would only run the empty default.
template <typename Call>
void SendToObject(GameObject* target, uint16_t message, Call&& call) {
    if (!target || !target->activeInHierarchy()) return;
    const ObjectId targetId = target->Id();
    for (size_t i = 1; i < target->components().size(); ++i) {
        Component* c = target->components()[i].get();
        if (!(c->messageMask() & message)) continue;
        if (c->awoken()) call(c);
        if (!Object::IsAlive(targetId) || !target->activeInHierarchy()) return;
    }
}

/// Like SendToObject, but through the target's cached listener list, rebuilt when its components change.
/// While holds() answers true, nothing that could have taken the target away has happened.
template <typename Holds, typename Call>
void SendToListeners(GameObject* target, ListenerCache& cache, uint16_t message,
                     std::vector<ListenerCache::Entry>& scratch, Holds&& holds, Call&& call) {
    if (!target || !target->activeInHierarchy()) return;
    const auto& comps = target->components();
    // Any component added or removed moves the object's version, so the kept ids are all alive.
    const bool valid = cache.componentsVersion == target->componentsVersion() && cache.target == target->Id();
    if (!valid) {
        cache.Clear();
        for (size_t i = 1; i < comps.size(); ++i) {
            Component* c = comps[i].get();
            const uint16_t handled = c->messageMask() & kPhysicsMessages;
            if (handled) cache.Add(c, handled);
        }
        cache.componentsVersion = target->componentsVersion();
        cache.target = target->Id();
    }
    if (!(cache.messages & message)) return;
    scratch.clear();  // handlers may rebuild the cache
    for (size_t i = 0; i < cache.size(); ++i)
        if (cache[i].messages & message) scratch.push_back(cache[i]);
    const ObjectId targetId = cache.target;
    const uint32_t version = cache.componentsVersion;
    for (const ListenerCache::Entry& e : scratch) {
        // The target is alive here. While its components are the listed ones, the kept pointer is good;
        // once a handler changed them, the id is looked up.
        const bool listed = target->componentsVersion() == version;
        auto* c = listed ? e.component : static_cast<Component*>(Object::Find(e.id));
        if (c && c->gameObject() == target && c->awoken()) call(c);
        if (!holds() && (!Object::IsAlive(targetId) || !target->activeInHierarchy())) return;
    }
}

/// Through the listener list when there is one, else to every component.
template <typename Holds, typename Call>
void Send(GameObject* target, ListenerCache* cache, uint16_t message,
          std::vector<ListenerCache::Entry>& scratch, Holds&& holds, Call&& call) {
    if (cache)
        SendToListeners(target, *cache, message, scratch, holds, call);
    else
        SendToObject(target, message, call);
}

}  // namespace

ListenerCache* WorldImpl::ListenersOf(Collider* c, Rigidbody* body) {
    if (body) return body->_record ? &body->_record->listeners : nullptr;
    return c->_link ? &c->_link->listeners : nullptr;
}

bool WorldImpl::LinksHold(uint64_t epoch, uint64_t hierarchy) const {
    return _linksEpoch == epoch && Transform::hierarchyVersion() == hierarchy;
}

void WorldImpl::BuildCollision(Collision& out, const PendingMessage& m, bool forA, bool linksHold) {
    Collider* self;
    Collider* other;
    if (linksHold) {
        const ColliderLink* otherLink = forA ? m.linkB : m.linkA;
        self = (forA ? m.linkA : m.linkB)->collider;
        other = otherLink->collider;
        const BodyRecord* body = otherLink->body;
        out.collider = other;
        out.rigidbody = body ? body->rigidbody : nullptr;
        out.gameObject = body ? body->gameObject : otherLink->gameObject;
        out.transform = body ? body->transform : otherLink->transform;
    } else {
        self = forA ? m.a.Get() : m.b.Get();
        other = forA ? m.b.Get() : m.a.Get();
        Rigidbody* body = forA ? m.bodyB.Get() : m.bodyA.Get();
        out.collider = other;
        out.rigidbody = body;
        out.gameObject = body ? body->gameObject() : other->gameObject();
        out.transform = out.gameObject->transform();
    }
    out.contacts.clear();
    for (int i = 0; i < m.contactCount; ++i) {
        ContactPoint cp = _contactBuffer[static_cast<size_t>(m.firstContact + i)];
        if (!forA) cp.normal = -cp.normal;
        cp.thisCollider = self;
        cp.otherCollider = other;
        out.contacts.push_back(cp);
    }
    out.relativeVelocity = FromBt(forA ? m.velocityB - m.velocityA : m.velocityA - m.velocityB);
    out.impulse = FromBt(forA ? m.impulseOnA : -m.impulseOnA);
}

void WorldImpl::MakeMessages() {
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
        m.linkA = m.linkB = nullptr;
        Collider* a = kp.a.Get();
        Collider* b = kp.b.Get();
        m.bodyA = a ? AttachedBody(a) : nullptr;
        m.bodyB = b ? AttachedBody(b) : nullptr;
        m.contactCount = 0;
        m.impulseOnA = m.velocityA = m.velocityB = btVector3(0, 0, 0);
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
        m.a = p.a->handle;
        m.b = p.b->handle;
        m.linkA = p.a;
        m.linkB = p.b;
        m.bodyA = p.a->body ? p.a->body->handle : nullptr;
        m.bodyB = p.b->body ? p.b->body->handle : nullptr;
        m.firstContact = p.firstContact;
        m.contactCount = p.contactCount;
        m.impulseOnA = p.impulseOnA;
        m.velocityA = p.velocityA;
        m.velocityB = p.velocityB;
        known.push_back({p.keyLow, p.keyHigh, p.a->handle, p.b->handle, p.trigger});
    }
    while (k < _known.size())
        emitExit(_known[k++]);
    _known.swap(known);
}

void WorldImpl::DispatchMessages() {
    MakeMessages();
    const uint64_t epoch = _linksEpoch;
    const uint64_t hierarchy = Transform::hierarchyVersion();
    auto holds = [&] { return LinksHold(epoch, hierarchy); };
    int sent = 0;
    // Most messages go to objects asleep on the ground that nothing else this step has touched: their
    // objects and first listeners are asked for all at once, so the misses overlap instead of queueing.
    // No handler has run yet, so every link a message names is alive.
    for (size_t i = 0; i < _messageCount; ++i) {
        const PendingMessage& m = _messages[i];
        for (const ColliderLink* link : {m.linkA, m.linkB}) {
            if (!link) continue;
            const BodyRecord* body = link->body;
            const GameObject* target = body ? body->gameObject : link->gameObject;
            const ListenerCache& cache = body ? body->listeners : link->listeners;
            if (target) target->Prefetch();
            if (cache.count) __builtin_prefetch(cache.first[0].component);
        }
    }
    for (size_t i = 0; i < _messageCount; ++i) {
        const PendingMessage& m = _messages[i];
        const uint16_t message = MessageBit(m.kind, m.trigger);
        if (!Component::AnyHandles(message)) continue;  // no component anywhere would hear it
        if (m.trigger) {
            // Both the trigger's own object and its body's object hear about it.
            for (int side = 0; side < 2; ++side) {
                ColliderLink* link = side == 0 ? m.linkA : m.linkB;
                const bool fast = link && holds() && !link->dirty && (link->body || !link->attached.Id());
                Collider* self;
                Collider* other;
                GameObject* own;
                GameObject* body;
                Handle<Rigidbody> rb;
                if (fast) {
                    self = link->collider;
                    other = (side == 0 ? m.linkB : m.linkA)->collider;
                    own = link->gameObject;
                    body = link->body ? link->body->gameObject : own;
                    rb = link->body ? link->body->handle : nullptr;
                } else {
                    Collider* ca = m.a.Get();
                    Collider* cb = m.b.Get();
                    if (!ca || !cb) break;
                    self = side == 0 ? ca : cb;
                    other = side == 0 ? cb : ca;
                    own = self->gameObject();
                    rb = AttachedBody(self);
                    body = rb ? rb->gameObject() : own;
                }
                const ObjectId bodyId = body != own ? body->Id() : ObjectId{};
                for (GameObject* target : {own, body}) {
                    if (target != own && !Object::IsAlive(bodyId)) break;
                    // The own object's list is the collider's; the body's is its record's, looked up afresh
                    // since the own object's handlers may have removed the collider or the body.
                    ListenerCache* cache = nullptr;
                    if (target == own) {
                        cache = fast ? &link->listeners : ListenersOf(self, nullptr);
                    } else if (fast && holds()) {
                        cache = &link->body->listeners;
                    } else if (Rigidbody* r = rb.Get()) {
                        cache = ListenersOf(nullptr, r);
                    }
                    Send(target, cache, message, _scratch, holds, [&](Component* c) {
                        if (!holds() && (!Object::IsAlive(m.a.Id()) || !Object::IsAlive(m.b.Id()))) return;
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
        for (int side = 0; side < 2; ++side) {
            const bool fast = m.linkA && holds();
            GameObject* target;
            ListenerCache* cache;
            if (fast) {
                ColliderLink* self = side == 0 ? m.linkA : m.linkB;
                BodyRecord* body = self->body;
                target = body ? body->gameObject : self->gameObject;
                cache = body ? &body->listeners : &self->listeners;
            } else {
                Collider* a = m.a.Get();
                Collider* b = m.b.Get();
                if (!a || !b) break;
                // A body that went away mid-dispatch ends the pair's messages.
                if ((m.bodyA.Id() && !m.bodyA) || (m.bodyB.Id() && !m.bodyB)) break;
                Collider* self = side == 0 ? a : b;
                Rigidbody* body = side == 0 ? m.bodyA.Get() : m.bodyB.Get();
                target = body ? body->gameObject() : self->gameObject();
                cache = ListenersOf(self, body);
            }
            bool built = false;
            auto send = [&](Component* c) {
                const bool linksHold = m.linkA && holds();
                if (!linksHold && (!Object::IsAlive(m.a.Id()) || !Object::IsAlive(m.b.Id()))) return;
                if (!built) {
                    BuildCollision(_record, m, side == 0, linksHold);
                    built = true;
                }
                ++sent;
                if (m.kind == MessageKind::Enter)
                    c->OnCollisionEnter(_record);
                else if (m.kind == MessageKind::Stay)
                    c->OnCollisionStay(_record);
                else
                    c->OnCollisionExit(_record);
            };
            Send(target, cache, message, _scratch, holds, send);
        }
    }
    _stats.messages = sent;
}

}  // namespace Engine::PhysicsDetail
