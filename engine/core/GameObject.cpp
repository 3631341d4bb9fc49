// Game objects and components: creation, activation, component lists and destruction requests.
#include "engine/core/GameObject.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace Engine {

// Keeps each object's component list, its activation state and the flags that say whether a
// component may be called. The object owns its components, with the transform in slot 0, while the
// world owns the object and sends the activation messages. SetActive and SetEnabled both refresh
// the cached flags before they ask the world to activate or deactivate anything, so handlers see
// the new state. Handlers may change the very lists being walked, so the code looks things up
// again after calling them.
GameObject::GameObject(std::string name) : _name(std::move(name)) {
    auto t = std::make_unique<Transform>();
    t->_gameObject = this;
    _transform = t.get();
    _components.push_back(std::move(t));
}

GameObject::~GameObject() {
    // Components go in reverse order, the transform last.
    while (_components.size() > 1) {
        // A dying component's destructor may ask for a sibling, so answers that could point at a
        // component already freed are dropped before each removal.
        ForgetLookups();
        _components.pop_back();
    }
    ForgetLookups();
    _components.clear();
}

GameObject* GameObject::Create(const std::string& name, Transform* parent) {
    World* world = World::Current();
    // The world takes ownership and hands back a plain pointer, so a current world must exist. The
    // private constructor rules out make_unique here.
    GameObject* go = world->Adopt(std::unique_ptr<GameObject>(new GameObject(name)));
    if (parent) go->_transform->SetParent(parent, false);
    return go;
}

namespace {
uint64_t gLayersVersion = 1;
}  // namespace

void GameObject::SetLayer(int layer) {
    // Out-of-range layers are pulled in: 40 becomes 31 and -1 becomes 0. The version moves only if
    // the clamped value differs.
    const int clamped = std::clamp(layer, 0, 31);
    if (clamped == _layer) return;
    _layer = clamped;
    ++gLayersVersion;
}

uint64_t GameObject::layersVersion() {
    return gLayersVersion;
}

// Switching on goes from parent to children, switching off from children to parent. The flags of
// this object's components are refreshed before any message goes out.
void GameObject::PropagateActive(bool parentActive) {
    const bool now = parentActive && _activeSelf;
    if (now == _activeInHierarchy) return;  // then no descendant changes either
    _activeInHierarchy = now;
    for (size_t i = 1; i < _components.size(); ++i)
        _components[i]->RefreshCallable();
    World* world = World::Current();
    // Index loops and copies: messages may add components or children while we walk.
    if (now) {
        for (size_t i = 0; i < _components.size(); ++i) {
            // A handler may have switched this object off again; that nested call has already
            // dealt with the components and children, so this walk ends.
            if (!_activeInHierarchy) return;
            if (i > 0) world->ActivateComponent(_components[i].get());
        }
        // The children get the current flag, not a plain true, because one child's handler may
        // switch this object off before the next child is reached.
        const std::vector<Transform*> kids = _transform->children();
        for (Transform* child : kids)
            child->gameObject()->PropagateActive(_activeInHierarchy);
    } else {
        const std::vector<Transform*> kids = _transform->children();
        for (Transform* child : kids)
            child->gameObject()->PropagateActive(false);
        for (size_t i = 1; i < _components.size(); ++i)
            world->DeactivateComponent(_components[i].get(), true);
    }
}

void GameObject::SetActive(bool value) {
    if (_activeSelf == value) return;
    _activeSelf = value;
    const Transform* p = _transform->parent();
    // A root has no parent to hold it back and counts as having an active one.
    PropagateActive(!p || p->gameObject()->activeInHierarchy());
}

namespace {
/// Per physics message (bit 3 to 8 of the mask), how many existing components declare its handler.
uint32_t gHandlers[6] = {};

// A delta of -1 becomes the largest uint32_t, and adding that wraps round to subtract one. Each
// count made on adding is undone in the component's destructor.
void CountHandlers(uint16_t mask, int delta) {
    for (int i = 0; i < 6; ++i)
        if (mask & (kMessageCollisionEnter << i)) gHandlers[i] += static_cast<uint32_t>(delta);
}
}  // namespace

Component* GameObject::AddComponentInstance(std::unique_ptr<Component> component, uint16_t messageMask) {
    Component* raw = component.get();
    raw->_gameObject = this;
    raw->_messages = messageMask;
    CountHandlers(messageMask, +1);
    _components.push_back(std::move(component));
    ForgetLookups();
    // Comes last, so that the world is given a component that already has its owner and mask and
    // can be found in the list.
    World::Current()->OnComponentAdded(raw);
    return raw;
}

void GameObject::RemoveComponentImmediate(Component* component) {
    if (!component || component == _transform) return;
    auto find = [this, component] {
        return std::find_if(_components.begin(), _components.end(),
                            [component](const auto& c) { return c.get() == component; });
    };
    if (find() == _components.end() || component->_removing) return;
    component->_removing = true;  // an OnDisable or OnDestroy that removes it again finds it on its way out
    World* world = World::Current();
    world->DeactivateComponent(component, true);
    // A component that was never awoken gets no OnDestroy.
    if (component->_awoken) component->OnDestroy();
    world->OnComponentRemoved(component);
    // Found again: the handlers above may have added or removed components and moved the list.
    auto it = find();
    if (it == _components.end()) return;
    // Taken out of the list first and deleted on return, so its destructor runs when the list and
    // the lookups no longer know it.
    std::unique_ptr<Component> doomed = std::move(*it);
    _components.erase(it);
    ForgetLookups();
}

void GameObject::ReplaceTransform(std::unique_ptr<Transform> t) {
    Transform* old = _transform;
    t->_gameObject = this;
    t->CopyPoseFrom(*old);
    // Move the hierarchy links over.
    t->_parent = old->_parent;
    if (t->_parent) t->_parent->Unmark();  // the new transform need not be plain
    // Swapping the pointer in place keeps the object's position among its siblings.
    if (t->_parent) std::replace(t->_parent->_children.begin(), t->_parent->_children.end(), old, t.get());
    t->_children = std::move(old->_children);
    for (Transform* c : t->_children)
        c->_parent = t.get();
    // The old transform is cut from the hierarchy before the assignment to slot 0 deletes it.
    old->_parent = nullptr;
    old->_children.clear();
    _transform = t.get();
    Transform::HierarchyChanged();
    _components[0] = std::move(t);
    ForgetLookups();
    _transform->MarkDirty();
}

void Destroy(GameObject* object) {
    if (object && World::Current()) World::Current()->QueueDestroy(object);
}

void Destroy(Component* component) {
    if (!component || !World::Current()) return;
    if (component == component->gameObject()->transform()) {
        Log::Warning("Destroying a transform is not allowed; destroy its object instead ({})",
                     component->name());
        return;
    }
    World::Current()->QueueDestroy(component);
}

void DestroyImmediate(GameObject* object) {
    if (object && World::Current()) World::Current()->DestroyNow(object);
}

// ---- Component ----

Component::~Component() {
    CountHandlers(_messages, -1);
}

// True if at least one existing component, active or not, declares one of the messages asked for.
bool Component::AnyHandles(uint16_t physicsMessage) {
    for (int i = 0; i < 6; ++i)
        if ((physicsMessage & (kMessageCollisionEnter << i)) && gHandlers[i] > 0) return true;
    return false;
}

const std::string& Component::name() const {
    static const std::string empty;
    return _gameObject ? _gameObject->name() : empty;
}

bool Component::CompareTag(const std::string& tag) const {
    return _gameObject && _gameObject->CompareTag(tag);
}

void Component::RefreshCallable() {
    // Both flags are cached, so whatever changes activation, enabling, awaking or starting must
    // call this again.
    _activeAndEnabled = _gameObject && _gameObject->activeInHierarchy() && enabled() && _awoken;
    _callable = _started && _activeAndEnabled;
}

// Only the object's activity is tested: a disabled component on an active object can still start
// routines. On refusal the handle is empty.
RoutineHandle Component::StartRoutine(Routine routine) {
    if (!_gameObject || !_gameObject->activeInHierarchy()) {
        Log::Warning("Routine could not be started: '{}' is inactive", name());
        return {};
    }
    return World::Current()->routines().Start(std::move(routine), this);
}

void Component::StopRoutine(RoutineHandle handle) {
    if (World::Current()) World::Current()->routines().Stop(handle);
}

void Component::StopAllRoutines() {
    if (World::Current()) World::Current()->routines().StopAllOf(Id());
}

void Component::NotifyEnabledChanged(bool nowEnabled) {
    RefreshCallable();
    // Before the component is awoken, or while its object is inactive, only the flags change and
    // the world is not told.
    if (!_gameObject || !_gameObject->activeInHierarchy() || !_awoken) return;
    World* world = World::Current();
    if (nowEnabled)
        world->ActivateComponent(this);
    else
        world->DeactivateComponent(this, false);
}

void Behaviour::SetEnabled(bool value) {
    if (_enabled == value) return;
    _enabled = value;
    NotifyEnabledChanged(value);
}

}  // namespace Engine
