// The world's bookkeeping: message lists with stable slots, construction batches and the destroy queue.
#include "engine/core/World.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace Engine {

namespace {
World* gCurrent = nullptr;
}

World::World() {
    if (gCurrent) Log::Warning("A second world was created; it replaces the current one");
    gCurrent = this;
}

World::~World() {
    Clear();
    _routines.StopAll();
    if (gCurrent == this) gCurrent = nullptr;
}

World* World::Current() {
    return gCurrent;
}

GameObject* World::Adopt(std::unique_ptr<GameObject> object) {
    GameObject* raw = object.get();
    raw->_worldIndex = _objects.size();
    _objects.push_back(std::move(object));
    return raw;
}

std::vector<GameObject*> World::RootObjects() const {
    std::vector<GameObject*> out;
    for (auto& o : _objects)
        if (!o->transform()->parent()) out.push_back(o.get());
    return out;
}

std::vector<GameObject*> World::FindGameObjectsWithTag(const std::string& tag) const {
    std::vector<GameObject*> out;
    for (auto& o : _objects)
        if (o->activeInHierarchy() && o->CompareTag(tag)) out.push_back(o.get());
    return out;
}

GameObject* World::FindWithTag(const std::string& tag) const {
    for (auto& o : _objects)
        if (o->activeInHierarchy() && o->CompareTag(tag)) return o.get();
    return nullptr;
}

GameObject* World::Find(const std::string& name) const {
    for (auto& o : _objects)
        if (o->activeInHierarchy() && o->name() == name) return o.get();
    return nullptr;
}

void World::BeginConstruction() {
    ++_constructionDepth;
}

void World::EndConstruction() {
    if (_constructionDepth == 0) return;
    if (--_constructionDepth > 0) return;
    std::vector<Component*> built;
    built.swap(_constructed);
    std::vector<ObjectId> ids;
    ids.reserve(built.size());
    for (Component* c : built)
        ids.push_back(c->Id());
    for (ObjectId id : ids) {
        auto* c = static_cast<Component*>(Object::Find(id));
        if (c && c->gameObject()->activeInHierarchy()) ActivateComponent(c);
    }
}

void World::OnComponentAdded(Component* c) {
    for (int k = 0; k < 3; ++k) {
        if (!(c->_messages & (1 << k))) continue;
        c->_listIndex[k] = static_cast<int32_t>(_lists[k].slots.size());
        _lists[k].slots.push_back(c);
        _lists[k].quiet.push_back(0);
        _lists[k].loudStale = true;
    }
    if (_constructionDepth > 0) {
        _constructed.push_back(c);
        return;
    }
    if (c->gameObject()->activeInHierarchy()) ActivateComponent(c);
}

void World::OnComponentRemoved(Component* c) {
    for (int k = 0; k < 3; ++k) {
        if (c->_listIndex[k] >= 0) {
            _lists[k].slots[static_cast<size_t>(c->_listIndex[k])] = nullptr;
            c->_listIndex[k] = -1;
            _listsDirty = true;
        }
    }
    std::erase(_constructed, c);
    std::replace(_startQueue.begin(), _startQueue.end(), c, static_cast<Component*>(nullptr));
    _routines.StopAllOf(c->Id());
}

void World::ActivateComponent(Component* c) {
    if (!c->_awoken) {
        if (_constructionDepth > 0) return;  // woken when its batch ends
        c->_awoken = true;
        c->RefreshCallable();
        c->Awake();
        if (!Object::IsAlive(c->Id())) return;
    }
    if (!c->gameObject()->activeInHierarchy() || !c->enabled() || c->_enableSent) return;
    c->_enableSent = true;
    c->OnEnable();
    if (!c->_started && !c->_startQueued) {
        c->_startQueued = true;
        _startQueue.push_back(c);
    }
}

void World::DeactivateComponent(Component* c, bool stopRoutines) {
    if (c->_enableSent) {
        c->_enableSent = false;
        c->OnDisable();
    }
    if (stopRoutines) _routines.StopAllOf(c->Id());
}

void World::RunPendingStarts() {
    // Start may enable further components; they join this same pass.
    for (size_t i = 0; i < _startQueue.size(); ++i) {
        Component* c = _startQueue[i];
        if (!c) continue;
        c->_startQueued = false;
        if (c->_started || !c->isActiveAndEnabled()) continue;
        c->_started = true;
        c->RefreshCallable();
        c->Start();
    }
    _startQueue.clear();
}

namespace {
/// The slot of a per-step message in Component::_listIndex and the world's lists, or -1.
int ListIndexOf(ComponentMessage message) {
    switch (message) {
        case kMessageFixedUpdate:
            return 0;
        case kMessageUpdate:
            return 1;
        case kMessageLateUpdate:
            return 2;
        default:
            return -1;  // the physics messages have no per-step list
    }
}
}  // namespace

void World::SetQuiet(Component* c, ComponentMessage message, bool quiet) {
    const int k = ListIndexOf(message);
    if (k < 0 || !c || c->_listIndex[k] < 0) return;
    uint8_t& mark = _lists[k].quiet[static_cast<size_t>(c->_listIndex[k])];
    if (mark == (quiet ? 1 : 0)) return;
    mark = quiet ? 1 : 0;
    _lists[k].loudStale = true;
}

bool World::IsQuiet(const Component* c, ComponentMessage message) const {
    const int k = ListIndexOf(message);
    return k >= 0 && c && c->_listIndex[k] >= 0 && _lists[k].quiet[static_cast<size_t>(c->_listIndex[k])];
}

void World::RefreshLoud(PhaseList& list) {
    list.loud.clear();
    for (size_t i = 0; i < list.slots.size(); ++i)
        if (!list.quiet[i]) list.loud.push_back(static_cast<uint32_t>(i));
    list.loudStale = false;
}

namespace {
/// Asks for a coming component's flags and its own fields: the base classes fill most of its first cache
/// line, its own fields start in the next.
inline void PrefetchComponent(const Component* c) {
    const char* p = reinterpret_cast<const char*>(c);
    __builtin_prefetch(p);
    __builtin_prefetch(p + 64);
}
}  // namespace

template <void (Component::*Message)()>
void World::CallPhase(PhaseList& list) {
    // Components added during the pass wait for the next one; a flag or a quiet mark changed during it counts
    // when reached. Indexing each time: a component added during the pass may move the arrays.
    if (list.loudStale) RefreshLoud(list);
    const size_t count = list.slots.size();
    // Components lie all over the heap; asking for a few ahead hides most of the wait for their flags.
    constexpr size_t kAhead = 4;
    const std::vector<uint32_t>& loud = list.loud;  // left as it is until the next pass
    const size_t loudCount = loud.size();
    for (size_t n = 0; n < loudCount && n < kAhead; ++n)
        PrefetchComponent(list.slots[loud[n]]);
    size_t next = 0;  // the first slot not yet passed
    for (size_t n = 0; n < loudCount; ++n) {
        // Once a mark or a slot changed, the slots from here on are read one by one as they are now.
        if (list.loudStale) break;
        if (n + kAhead < loudCount) PrefetchComponent(list.slots[loud[n + kAhead]]);
        const size_t i = loud[n];
        next = i + 1;
        Component* c = list.slots[i];
        if (c && c->_callable) (c->*Message)();
    }
    if (!list.loudStale) return;
    const size_t end = std::min(count, list.slots.size());
    for (size_t i = next; i < end; ++i) {
        if (list.quiet[i]) continue;
        Component* c = list.slots[i];
        if (c && c->_callable) (c->*Message)();
    }
}

void World::RunFixedUpdate() {
    CallPhase<&Component::FixedUpdate>(_lists[0]);
}
void World::RunUpdate() {
    CallPhase<&Component::Update>(_lists[1]);
}
void World::RunLateUpdate() {
    CallPhase<&Component::LateUpdate>(_lists[2]);
}

void World::QueueDestroy(GameObject* object) {
    if (object->_destroyQueued) return;
    object->_destroyQueued = true;
    _destroyObjects.push_back(object->Id());
}

void World::QueueDestroy(Component* component) {
    if (component->_destroyQueued) return;
    component->_destroyQueued = true;
    _destroyComponents.push_back(component->Id());
}

void World::ProcessDestroyQueue() {
    // OnDestroy may destroy more; keep going until the queues are empty.
    for (int round = 0; round < 64 && (!_destroyObjects.empty() || !_destroyComponents.empty()); ++round) {
        std::vector<ObjectId> objects, components;
        objects.swap(_destroyObjects);
        components.swap(_destroyComponents);
        for (ObjectId id : components) {
            auto* c = static_cast<Component*>(Object::Find(id));
            if (c) c->gameObject()->RemoveComponentImmediate(c);
        }
        for (ObjectId id : objects) {
            auto* go = static_cast<GameObject*>(Object::Find(id));
            if (go) DestroyNow(go);
        }
    }
    CompactLists();
}

void World::DestroyNow(GameObject* object) {
    if (!object) return;
    // Sleep the tree (children first), then OnDestroy from the top, then free it all.
    if (object->_activeInHierarchy) {
        object->_activeSelf = false;
        Transform* p = object->transform()->parent();
        object->PropagateActive(p ? p->gameObject()->activeInHierarchy() : true);
    }
    DestroyTree(object, true);
    if (Transform* parent = object->transform()->parent()) std::erase(parent->_children, object->transform());
    object->transform()->_parent = nullptr;
    Transform::HierarchyChanged();
    Release(object);
    // The object table is compacted now so lookups never meet a freed slot; message lists wait for the frame
    // end.
    std::erase_if(_objects, [](const auto& o) { return !o; });
    for (size_t i = 0; i < _objects.size(); ++i)
        _objects[i]->_worldIndex = i;
}

void World::DestroyTree(GameObject* object, bool sendMessages) {
    object->_destroyQueued = true;
    if (sendMessages) {
        for (size_t i = 1; i < object->_components.size(); ++i) {
            Component* c = object->_components[i].get();
            _routines.StopAllOf(c->Id());
            if (c->_awoken) c->OnDestroy();
        }
    }
    const std::vector<Transform*> kids = object->transform()->children();
    for (Transform* child : kids)
        DestroyTree(child->gameObject(), sendMessages);
}

void World::Release(GameObject* object) {
    const std::vector<Transform*> kids = object->transform()->children();
    for (Transform* child : kids)
        Release(child->gameObject());
    for (auto& c : object->_components)
        OnComponentRemoved(c.get());
    const size_t index = object->_worldIndex;
    if (index < _objects.size() && _objects[index].get() == object) {
        std::unique_ptr<GameObject> doomed = std::move(_objects[index]);
        doomed->transform()->_children.clear();
        _listsDirty = true;
    }
}

void World::CompactLists() {
    if (!_listsDirty) return;
    _listsDirty = false;
    for (int k = 0; k < 3; ++k) {
        // The quiet marks move with their components.
        PhaseList& list = _lists[k];
        size_t kept = 0;
        for (size_t i = 0; i < list.slots.size(); ++i) {
            if (!list.slots[i]) continue;
            list.slots[kept] = list.slots[i];
            list.quiet[kept] = list.quiet[i];
            list.slots[kept]->_listIndex[k] = static_cast<int32_t>(kept);
            ++kept;
        }
        list.slots.resize(kept);
        list.quiet.resize(kept);
        list.loudStale = true;
    }
    std::erase(_startQueue, nullptr);
}

void World::Clear() {
    _clearing = true;
    for (GameObject* root : RootObjects())
        if (Object::IsAlive(root->Id())) DestroyNow(root);
    _destroyObjects.clear();
    _destroyComponents.clear();
    CompactLists();
    _clearing = false;
}

}  // namespace Engine
