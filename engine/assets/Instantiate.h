// Instantiation: prefabs and clones of live objects become new trees in the world. Order: build the tree,
// apply authored values, resolve references inside the instance, let a scope installer in the tree bind its
// services, call every Construct, then Awake/OnEnable in hierarchy order when the construction batch closes.
#pragma once

#include <string>
#include <vector>

#include "engine/assets/Prefab.h"
#include "engine/assets/ServiceContainer.h"

namespace Engine {

/// How an instance is made.
struct InstantiateParams {
    /// Scope to inject from; null uses the newest live scope (ServiceContainer::Current()).
    const ServiceContainer* services = nullptr;
    /// False leaves Construct to the caller (scope installers making service templates).
    bool inject = true;
    /// Receives every component built, in hierarchy order.
    std::vector<Component*>* built = nullptr;
    /// Registry for clones; null uses the global one (prefabs carry their own types).
    const TypeRegistry* registry = nullptr;
};

/// The outcome of an instantiation.
struct InstantiateResult {
    GameObject* root = nullptr;  ///< The new tree, or null when it could not be made.
    std::string error;           ///< Why not.
};

/// Instantiates a prefab under parent (its root keeps the prefab's local pose).
InstantiateResult TryInstantiate(const Prefab& prefab, Transform* parent = nullptr,
                                 const InstantiateParams& params = {});
/// Clones a live object and its children under parent, through the registry's fields. References into the
/// cloned tree point at the copies; references outside stay. Components without registration are left out.
InstantiateResult TryInstantiate(const GameObject& original, Transform* parent = nullptr,
                                 const InstantiateParams& params = {});

/// TryInstantiate that logs the error and returns null on failure.
GameObject* Instantiate(const Prefab& prefab, Transform* parent = nullptr,
                        const InstantiateParams& params = {});
/// Clones a live object; logs and returns null on failure.
GameObject* Instantiate(const GameObject& original, Transform* parent = nullptr,
                        const InstantiateParams& params = {});
/// Instantiates at a world position and rotation.
GameObject* Instantiate(const Prefab& prefab, const Vector3& position, const Quaternion& rotation,
                        Transform* parent = nullptr);
/// Clones at a world position and rotation.
GameObject* Instantiate(const GameObject& original, const Vector3& position, const Quaternion& rotation,
                        Transform* parent = nullptr);
/// Clones the object of a component and returns the copy's matching component.
template <typename T>
T* Instantiate(const T& original, Transform* parent = nullptr) {
    static_assert(std::is_base_of_v<Component, T>, "Instantiate(component) needs a component");
    const GameObject* go = original.gameObject();
    GameObject* copy = Instantiate(*go, parent);
    if (!copy) return nullptr;
    // The copy's components come in the original's order, skipping unregistered ones: match by position.
    std::vector<T*> originals = go->GetComponents<T>();
    std::vector<T*> copies = copy->GetComponents<T>();
    for (size_t i = 0; i < originals.size() && i < copies.size(); ++i)
        if (originals[i] == &original) return copies[i];
    return copies.empty() ? nullptr : copies.front();
}

/// Calls Construct on each component (skipping ones whose type has none); stops at the first missing service.
bool InjectAll(const std::vector<Component*>& components, const ServiceProvider* services, std::string& error,
               const TypeRegistry& registry = TypeRegistry::Global());

}  // namespace Engine
