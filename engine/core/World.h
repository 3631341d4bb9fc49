// The world: every loaded object, the per-step message lists, routines and the end-of-frame destroy queue.
// There is one current world; creating a World makes it current, destroying it destroys every object.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"

namespace Engine {

/// Holds every game object and drives their messages. Non-copyable; one at a time.
class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    /// The current world (null when none exists).
    static World* Current();

    /// Every live object, in no promised order.
    const std::vector<std::unique_ptr<GameObject>>& objects() const { return _objects; }
    /// Objects without a parent.
    std::vector<GameObject*> RootObjects() const;
    /// First component of type T in the world; inactive objects only when asked.
    template <typename T>
    T* FindObjectOfType(bool includeInactive = false) const;
    /// Every component of type T in the world.
    template <typename T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const;
    /// Every active object with the tag.
    std::vector<GameObject*> FindGameObjectsWithTag(const std::string& tag) const;
    /// First active object with the tag, or null.
    GameObject* FindWithTag(const std::string& tag) const;
    /// First active root-or-child object with the name, or null.
    GameObject* Find(const std::string& name) const;

    /// Starts deferring Awake/OnEnable of new components until the matching EndConstruction (prefab loading).
    void BeginConstruction();
    /// Ends a construction batch; when the outermost ends, wakes what it built in the order it was added.
    void EndConstruction();
    /// Whether a construction batch is open.
    bool constructing() const { return _constructionDepth > 0; }

    /// The routine scheduler.
    RoutineScheduler& routines() { return _routines; }

    /// Lets a component sit out one per-step message (kMessageFixedUpdate, kMessageUpdate or
    /// kMessageLateUpdate) while that message would do nothing, so the pass does not touch it at all. Its
    /// place in the pass is kept, and the component must end the quiet as soon as the message would do
    /// something again. Ignored for a message the component's type does not declare.
    void SetQuiet(Component* component, ComponentMessage message, bool quiet);
    /// Whether a component sits out a per-step message.
    bool IsQuiet(const Component* component, ComponentMessage message) const;

    // Phases, called by the frame loop.
    /// Runs Start on components that became enabled since the last call.
    void RunPendingStarts();
    void RunFixedUpdate();
    void RunUpdate();
    void RunLateUpdate();
    /// Carries out the Destroy calls of this frame.
    void ProcessDestroyQueue();
    /// Destroys every object now (world teardown and tests).
    void Clear();

    // Bookkeeping used by GameObject and Component.
    void QueueDestroy(GameObject* object);
    void QueueDestroy(Component* component);
    void DestroyNow(GameObject* object);
    void OnComponentAdded(Component* component);
    void OnComponentRemoved(Component* component);
    /// Sends Awake (if due) and OnEnable to a component whose object just became active.
    void ActivateComponent(Component* component);
    /// Sends OnDisable to a component that stopped being active; stops its routines when its object went
    /// inactive.
    void DeactivateComponent(Component* component, bool stopRoutines);
    /// Takes ownership of a new object.
    GameObject* Adopt(std::unique_ptr<GameObject> object);

private:
    /// One per-step message's components in the order they were added, with a quiet mark per slot kept
    /// beside them, so a pass steps over quiet components without reading them. The slots not marked quiet
    /// are also kept in order on their own: most slots are quiet in play, and the loud ones then lie close
    /// enough in that list for the pass to ask for the coming ones in time.
    struct PhaseList {
        std::vector<Component*> slots;
        std::vector<uint8_t> quiet;
        std::vector<uint32_t> loud;
        bool loudStale = true;  // a mark or a slot changed since loud was made
    };
    template <void (Component::*Message)()>
    void CallPhase(PhaseList& list);
    /// Makes the loud list again from the marks.
    static void RefreshLoud(PhaseList& list);
    void CompactLists();
    void DestroyTree(GameObject* object, bool sendMessages);
    void Release(GameObject* object);

    std::vector<std::unique_ptr<GameObject>> _objects;
    PhaseList _lists[3];  // fixed, update, late: the order of Component::_listIndex
    std::vector<Component*> _startQueue;
    std::vector<Component*> _constructed;
    std::vector<ObjectId> _destroyObjects;
    std::vector<ObjectId> _destroyComponents;
    RoutineScheduler _routines;
    int _constructionDepth = 0;
    bool _listsDirty = false;
    bool _clearing = false;
};

template <typename T>
T* World::FindObjectOfType(bool includeInactive) const {
    for (auto& o : _objects) {
        if (!includeInactive && !o->activeInHierarchy()) continue;
        if (T* c = o->GetComponent<T>()) return c;
    }
    return nullptr;
}

template <typename T>
std::vector<T*> World::FindObjectsOfType(bool includeInactive) const {
    std::vector<T*> out;
    for (auto& o : _objects) {
        if (!includeInactive && !o->activeInHierarchy()) continue;
        for (T* c : o->GetComponents<T>())
            out.push_back(c);
    }
    return out;
}

/// RAII construction batch: Awake/OnEnable run when the outermost scope closes.
class ConstructionScope {
public:
    ConstructionScope() { World::Current()->BeginConstruction(); }
    ~ConstructionScope() { World::Current()->EndConstruction(); }
    ConstructionScope(const ConstructionScope&) = delete;
    ConstructionScope& operator=(const ConstructionScope&) = delete;
};

}  // namespace Engine
