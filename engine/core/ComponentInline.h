// Template bodies that need Component, GameObject and Transform complete. Emitted once, after all three.
// No include guard on purpose: the headers include it at their ends and it emits on the first complete pass.
#if defined(JB_TRANSFORM_DEFINED) && defined(JB_GAMEOBJECT_DEFINED) && !defined(JB_COMPONENT_INLINE_EMITTED)
#define JB_COMPONENT_INLINE_EMITTED

namespace Engine {

// Adds components to game objects and finds them by type. Searches use dynamic_cast, so asking for
// a base class also finds derived components, in list order. GetComponent remembers its answer per
// type, the child searches share one recursive collector, and the parent search calls GetComponent
// on each ancestor. Component's own versions only forward to the object it is attached to.
template <typename T, typename... Args>
T* GameObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a Component type");
    // A Transform replaces the current one instead of joining the others. The raw pointer is taken
    // first because t is empty after the move.
    if constexpr (std::is_base_of_v<Transform, T>) {
        auto t = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = t.get();
        ReplaceTransform(std::move(t));
        return raw;
    } else {
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        // The message mask must be worked out here, where the concrete T is still known at compile
        // time.
        return static_cast<T*>(AddComponentInstance(std::move(c), Component::MessageMaskOf<T>()));
    }
}

template <typename T>
T* GameObject::GetComponent() const {
    // A remembered answer holds as long as its entry stays in _lookups, so a change to _components
    // has to drop it.
    const std::type_info* type = &typeid(T);
    for (const Lookup& l : _lookups)
        if (l.type == type) return static_cast<T*>(l.found);
    T* found = nullptr;
    for (auto& c : _components)
        if ((found = dynamic_cast<T*>(c.get()))) break;
    // Null is stored too, so repeated questions for a missing type skip the scan.
    _lookups.push_back({type, const_cast<void*>(static_cast<const void*>(found))});
    return found;
}

template <typename T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> out;
    for (auto& c : _components)
        if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    return out;
}

// Visits the object itself, then its children depth first. An inactive object hides its whole
// subtree unless includeInactive is set. With firstOnly, out must start empty, since a non-empty
// list ends the search.
template <typename T>
void GameObject::CollectInChildren(std::vector<T*>& out, bool includeInactive, bool firstOnly) const {
    if (!includeInactive && !_activeInHierarchy) return;
    for (auto& c : _components) {
        if (auto* t = dynamic_cast<T*>(c.get())) {
            out.push_back(t);
            if (firstOnly) return;
        }
    }
    for (Transform* child : _transform->children()) {
        child->gameObject()->CollectInChildren(out, includeInactive, firstOnly);
        if (firstOnly && !out.empty()) return;
    }
}

template <typename T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    std::vector<T*> out;
    CollectInChildren(out, includeInactive, true);
    return out.empty() ? nullptr : out.front();
}

template <typename T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    CollectInChildren(out, includeInactive, false);
    return out;
}

// Starts with this object, and does not skip inactive ones.
template <typename T>
T* GameObject::GetComponentInParent() const {
    for (Transform* t = _transform; t; t = t->parent())
        if (auto* c = t->gameObject()->GetComponent<T>()) return c;
    return nullptr;
}

}  // namespace Engine

namespace Engine {
// Gives null while unattached; the searches below dereference _gameObject and need an attached
// component.
inline Transform* Component::transform() const {
    return _gameObject ? _gameObject->transform() : nullptr;
}
template <typename T>
T* Component::GetComponent() const {
    return _gameObject->GetComponent<T>();
}
template <typename T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return _gameObject->GetComponentInChildren<T>(includeInactive);
}
template <typename T>
T* Component::GetComponentInParent() const {
    return _gameObject->GetComponentInParent<T>();
}
}  // namespace Engine

#endif
