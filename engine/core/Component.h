// Components: the pieces of behaviour attached to game objects, and the messages the frame loop sends them.
#pragma once

#include <string>
#include <type_traits>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace Engine {

class GameObject;
class Transform;
class Collider;
struct Collision;

/// Bits saying which per-step and physics messages a component type overrides, so only those are called.
enum ComponentMessage : uint16_t {
    kMessageFixedUpdate = 1,
    kMessageUpdate = 2,
    kMessageLateUpdate = 4,
    kMessageCollisionEnter = 8,
    kMessageCollisionStay = 16,
    kMessageCollisionExit = 32,
    kMessageTriggerEnter = 64,
    kMessageTriggerStay = 128,
    kMessageTriggerExit = 256,
};

/// A part of a game object. Lifecycle: Awake, OnEnable, Start, then FixedUpdate/Update/LateUpdate each step,
/// OnDisable when deactivated, OnDestroy at the end of the frame it was destroyed in.
class Component : public Object {
public:
    Component() = default;
    ~Component() override;

    /// The object this component is attached to.
    GameObject* gameObject() const { return _gameObject; }
    /// The object's transform.
    Transform* transform() const;
    /// The object's name.
    const std::string& name() const;
    /// Whether the object carries this tag.
    bool CompareTag(const std::string& tag) const;

    /// Whether this component may receive messages on its own account (Behaviour adds a switch). The world
    /// keeps the answer with each component: an override must report every change of it through
    /// NotifyEnabledChanged.
    virtual bool enabled() const { return true; }
    /// Active in the hierarchy, enabled and awoken.
    bool isActiveAndEnabled() const { return _activeAndEnabled; }

    /// First component of type T on this object, or null.
    template <typename T>
    T* GetComponent() const;
    /// First component of type T on this object or a descendant.
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    /// First component of type T on this object or an ancestor.
    template <typename T>
    T* GetComponentInParent() const;

    /// Starts a routine owned by this component; it runs until its first suspension before this returns.
    RoutineHandle StartRoutine(Routine routine);
    /// Stops one routine of this component.
    void StopRoutine(RoutineHandle handle);
    /// Stops every routine this component owns.
    void StopAllRoutines();

    // Messages, all optional.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnCollisionEnter(const Collision&) {}
    virtual void OnCollisionStay(const Collision&) {}
    virtual void OnCollisionExit(const Collision&) {}
    virtual void OnTriggerEnter(Collider*) {}
    virtual void OnTriggerStay(Collider*) {}
    virtual void OnTriggerExit(Collider*) {}

    /// Which per-step and physics messages the concrete type overrides (set by AddComponent).
    uint16_t messageMask() const { return _messages; }
    /// Whether any component that exists declares a handler for one of the physics messages (a bit of
    /// kMessageCollisionEnter .. kMessageTriggerExit): a message nobody anywhere handles need not be sent.
    static bool AnyHandles(uint16_t physicsMessage);
    /// Whether Awake has run.
    bool awoken() const { return _awoken; }
    /// Whether Start has run.
    bool started() const { return _started; }

    /// Computes the message mask of a concrete type from which of the messages it or a base below
    /// Component declares (a declaration anywhere on the way down counts, overriding or not).
    template <typename T>
    static constexpr uint16_t MessageMaskOf() {
        using Hit = void (Component::*)(const Collision&);
        using Touch = void (Component::*)(Collider*);
        uint16_t mask = 0;
        if constexpr (!std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()>)
            mask |= kMessageFixedUpdate;
        if constexpr (!std::is_same_v<decltype(&T::Update), void (Component::*)()>) mask |= kMessageUpdate;
        if constexpr (!std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>)
            mask |= kMessageLateUpdate;
        if constexpr (!std::is_same_v<decltype(&T::OnCollisionEnter), Hit>) mask |= kMessageCollisionEnter;
        if constexpr (!std::is_same_v<decltype(&T::OnCollisionStay), Hit>) mask |= kMessageCollisionStay;
        if constexpr (!std::is_same_v<decltype(&T::OnCollisionExit), Hit>) mask |= kMessageCollisionExit;
        if constexpr (!std::is_same_v<decltype(&T::OnTriggerEnter), Touch>) mask |= kMessageTriggerEnter;
        if constexpr (!std::is_same_v<decltype(&T::OnTriggerStay), Touch>) mask |= kMessageTriggerStay;
        if constexpr (!std::is_same_v<decltype(&T::OnTriggerExit), Touch>) mask |= kMessageTriggerExit;
        return mask;
    }

protected:
    /// Called by Behaviour when its switch flips.
    void NotifyEnabledChanged(bool nowEnabled);

private:
    friend class GameObject;
    friend class World;
    /// Re-reads isActiveAndEnabled and whether the per-step messages are due; called on every change of
    /// what they depend on.
    void RefreshCallable();
    GameObject* _gameObject = nullptr;
    uint16_t _messages = 0;
    bool _awoken = false;
    bool _started = false;
    bool _startQueued = false;
    bool _enableSent = false;  // OnEnable delivered and no OnDisable since
    bool _destroyQueued = false;
    bool _removing = false;  // inside RemoveComponentImmediate's OnDisable and OnDestroy
    // Kept up to date so the per-step loops (and everyone asking) test one flag per component.
    bool _activeAndEnabled = false;        // object active in the hierarchy, enabled() and awoken
    bool _callable = false;                // also started
    int32_t _listIndex[3] = {-1, -1, -1};  // slots in the fixed, update and late lists
};

/// A component that can be switched on and off.
class Behaviour : public Component {
public:
    /// Whether the component is switched on.
    bool enabled() const override { return _enabled; }
    /// Switches the component; sends OnEnable/OnDisable when its object is active.
    void SetEnabled(bool value);

private:
    bool _enabled = true;
};

}  // namespace Engine

#include "engine/core/ComponentInline.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
