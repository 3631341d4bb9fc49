// Game objects: a name, tag, layer, activation state, one transform and an ordered list of components.
#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/core/Object.h"

namespace Engine {

class Component;
class Transform;
class World;

/// A node of the scene. Create with GameObject::Create; destroy with Destroy (end of frame).
class GameObject final : public Object {
public:
    /// Creates an active object in the current world, optionally under a parent (local pose zero).
    static GameObject* Create(const std::string& name = "GameObject", Transform* parent = nullptr);
    ~GameObject() override;

    const std::string& name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    const std::string& tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }
    bool CompareTag(const std::string& tag) const { return _tag == tag; }
    /// Physics and rendering layer, 0..31.
    int layer() const { return _layer; }
    void SetLayer(int layer);
    /// Bumped whenever any object's layer changes: the physics world re-reads layers only after that.
    static uint64_t layersVersion();

    /// Own activation switch.
    bool activeSelf() const { return _activeSelf; }
    /// Active itself and every ancestor active.
    bool activeInHierarchy() const { return _activeInHierarchy; }
    /// Switches the object; sends OnEnable/OnDisable down the hierarchy where the effective state changes.
    void SetActive(bool value);

    /// The object's transform (a RectTransform for UI objects).
    Transform* transform() const { return _transform; }
    /// Whether Destroy has been called on this object (it still lives until the end of the frame).
    bool destroyQueued() const { return _destroyQueued; }

    /// Adds a component; on an active object outside a construction batch it is awoken at once.
    template <typename T, typename... Args>
    T* AddComponent(Args&&... args);
    /// First component of type T, or null.
    template <typename T>
    T* GetComponent() const;
    /// Every component of type T on this object.
    template <typename T>
    std::vector<T*> GetComponents() const;
    /// First T on this object or a descendant (depth first).
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    /// Every T on this object and its descendants.
    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    /// First T on this object or an ancestor.
    template <typename T>
    T* GetComponentInParent() const;
    /// The components in order (the transform first).
    const std::vector<std::unique_ptr<Component>>& components() const { return _components; }

    /// Adds an already built component (used by AddComponent and the prefab loader).
    Component* AddComponentInstance(std::unique_ptr<Component> component, uint16_t messageMask);
    /// Bumped whenever a component is added, removed or replaced: lists kept of an object's components
    /// hold while it does.
    uint32_t componentsVersion() const { return _componentsVersion; }
    /// Asks the processor ahead of time for what a message to this object reads first: its id, its active
    /// state and its component list. Loops that reach many cold objects call it for all before visiting any.
    void Prefetch() const {
        __builtin_prefetch(this);
        __builtin_prefetch(&_componentsVersion);
    }
    /// Removes and deletes a component now, after OnDisable/OnDestroy (the transform cannot be removed).
    void RemoveComponentImmediate(Component* component);

private:
    friend class World;
    friend class Transform;
    explicit GameObject(std::string name);
    void ReplaceTransform(std::unique_ptr<Transform> t);
    void PropagateActive(bool parentActive);
    template <typename T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive, bool firstOnly) const;
    /// Forgets every remembered GetComponent answer (the component list changed).
    void ForgetLookups() const {
        _lookups.clear();
        ++_componentsVersion;
    }

    /// One remembered GetComponent answer: the type asked for and what was found (as that type), or null.
    struct Lookup {
        const std::type_info* type;
        void* found;
    };

    std::string _name;
    std::string _tag = "Untagged";
    int _layer = 0;
    bool _activeSelf = true;
    bool _activeInHierarchy = true;
    bool _destroyQueued = false;
    Transform* _transform = nullptr;
    mutable uint32_t _componentsVersion = 1;
    std::vector<std::unique_ptr<Component>> _components;
    // Physics messages and game code ask the same objects for the same types every step, and each miss is
    // a dynamic_cast per component; the answers hold until the component list changes.
    mutable std::vector<Lookup> _lookups;
    size_t _worldIndex = 0;
};

/// Destroys an object and its children at the end of the frame (OnDisable, then OnDestroy).
void Destroy(GameObject* object);
/// Removes a component at the end of the frame.
void Destroy(Component* component);
/// Destroys an object and its children now. Avoid inside the frame loop's iterations.
void DestroyImmediate(GameObject* object);

}  // namespace Engine

#define JB_GAMEOBJECT_DEFINED
#include "engine/core/Component.h"
#include "engine/core/ComponentInline.h"
