// Pools by name: the name table holds handles so a destroyed pool (its scene unloaded) simply disappears.
#include "engine/assets/ObjectPool.h"

#include <unordered_map>

#include "engine/assets/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace Engine {

namespace {
// Keeps reusable copies of a prefab or template object and finds the pools that own them by name.
// Awake registers a pool in this shared table and fills _free through MakeOne; the static Take and
// Release look the pool up with Find and move objects out of and back into _free. _all remembers
// the objects a pool made or accepted, whether waiting or in use. The lists hold handles, so
// objects destroyed elsewhere read as null and are skipped.
std::unordered_map<std::string, Handle<ObjectPool>>& Pools() {
    static std::unordered_map<std::string, Handle<ObjectPool>> pools;
    return pools;
}
}  // namespace

// These fields are what data can set and what cloning copies. _filled and the two lists are left
// out, so a cloned pool starts empty and fills itself in its own Awake.
void ObjectPool::RegisterType(TypeRegistry& registry) {
    registry.Component<ObjectPool>("ObjectPool")
        .Field("_poolName", &ObjectPool::_poolName)
        .Field("_prefab", &ObjectPool::_prefab)
        .Field("_template", &ObjectPool::_template)
        .Field("_size", &ObjectPool::_size);
}

ObjectPool* ObjectPool::Create(const std::string& name, std::shared_ptr<const Prefab> prefab, int size) {
    // Holds back Awake until the name, source and size are set; otherwise it would run inside
    // AddComponent and find neither a prefab nor a template.
    ConstructionScope batch;
    GameObject* go = GameObject::Create("Pool " + name);
    auto* pool = go->AddComponent<ObjectPool>();
    pool->_poolName = name;
    pool->_prefab = AssetRef<Prefab>(prefab ? prefab->key() : std::string(), std::move(prefab));
    pool->_size = size;
    return pool;
}

ObjectPool* ObjectPool::Create(const std::string& name, GameObject* templateObject, int size) {
    ConstructionScope batch;
    GameObject* go = GameObject::Create("Pool " + name);
    auto* pool = go->AddComponent<ObjectPool>();
    pool->_poolName = name;
    pool->_template = templateObject;
    pool->_size = size;
    return pool;
}

void ObjectPool::Register() {
    auto& pools = Pools();
    auto it = pools.find(_poolName);
    // An entry whose pool is gone counts as free and is overwritten below.
    if (it != pools.end() && it->second && it->second.Get() != this) {
        Log::Warning("A second object pool is named '{}'; the first one keeps the name", _poolName);
        return;
    }
    pools[_poolName] = this;
}

void ObjectPool::Awake() {
    if (_filled) return;
    _filled = true;
    if (_poolName.empty())
        Log::Error("Object pool on '{}' has no name", name());
    else
        Register();
    // A pool without a name, or one that lost its name to another, still gets this far and fills;
    // it just cannot be found by name.
    if (!_prefab && !_template) {
        Log::Error("Object pool '{}' has neither a prefab nor a template", _poolName);
        return;
    }
    for (int i = 0; i < _size; ++i) {
        GameObject* go = MakeOne();
        if (!go) break;
        _free.push_back(go);
    }
}

void ObjectPool::OnDestroy() {
    auto& pools = Pools();
    auto it = pools.find(_poolName);
    // A pool that lost its name to an earlier one must not remove that pool's entry.
    if (it != pools.end() && it->second.Get() == this) pools.erase(it);
}

GameObject* ObjectPool::MakeOne() {
    GameObject* go = nullptr;
    // Copies wait inactive under the pool, so their Awake runs when they are first taken.
    ConstructionScope batch;
    // The prefab wins when both sources are set.
    if (_prefab)
        go = Instantiate(*_prefab, transform());
    else if (_template)
        go = Instantiate(*_template, transform());
    if (!go) return nullptr;
    go->SetActive(false);
    _all.push_back(go);
    return go;
}

GameObject* ObjectPool::Get() {
    GameObject* go = nullptr;
    // Takes the most recently returned object first and discards handles of destroyed ones on the
    // way.
    while (!_free.empty() && !go) {
        go = _free.back().Get();
        _free.pop_back();
    }
    if (!go) go = MakeOne();
    if (!go) return nullptr;
    go->transform()->SetParent(nullptr, true);
    go->SetActive(true);
    return go;
}

void ObjectPool::Put(GameObject* object) {
    if (!object) return;
    // A second entry for the same object would let two takers receive it at once.
    for (const auto& h : _free)
        if (h.Get() == object) return;  // already back
    object->SetActive(false);
    object->transform()->SetParent(transform(), true);
    _free.push_back(object);
    bool known = false;
    for (const auto& h : _all)
        known = known || h.Get() == object;
    // Objects that this pool did not make are adopted, so CountAll includes them from now on.
    if (!known) _all.push_back(object);
}

int ObjectPool::CountInactive() const {
    int n = 0;
    for (const auto& h : _free)
        n += h ? 1 : 0;
    return n;
}

// Includes objects in use: with a size of 8 and 3 taken, this gives 8 while CountInactive gives 5.
int ObjectPool::CountAll() const {
    int n = 0;
    for (const auto& h : _all)
        n += h ? 1 : 0;
    return n;
}

ObjectPool* ObjectPool::Find(const std::string& name) {
    auto& pools = Pools();
    auto it = pools.find(name);
    if (it == pools.end()) return nullptr;
    if (!it->second) {
        pools.erase(it);
        return nullptr;
    }
    return it->second.Get();
}

GameObject* ObjectPool::Take(const std::string& name) {
    ObjectPool* pool = Find(name);
    if (!pool) {
        Log::Error("No object pool named '{}'", name);
        return nullptr;
    }
    return pool->Get();
}

// Repeats the search from Get instead of calling it, because Get activates the object before a
// pose could be set.
GameObject* ObjectPool::Take(const std::string& name, const Vector3& position, const Quaternion& rotation,
                             Transform* parent) {
    ObjectPool* pool = Find(name);
    if (!pool) {
        Log::Error("No object pool named '{}'", name);
        return nullptr;
    }
    // Placed before it wakes, so OnEnable sees the final pose.
    GameObject* go = nullptr;
    while (!pool->_free.empty() && !go) {
        go = pool->_free.back().Get();
        pool->_free.pop_back();
    }
    if (!go) go = pool->MakeOne();
    if (!go) return nullptr;
    go->transform()->SetParent(parent, true);
    go->transform()->SetPositionAndRotation(position, rotation);
    go->SetActive(true);
    return go;
}

// True means that the pool was found; null and objects already back also give true, as Put simply
// returns.
bool ObjectPool::Release(const std::string& name, GameObject* object) {
    ObjectPool* pool = Find(name);
    if (!pool) {
        Log::Error("No object pool named '{}' to release '{}' to", name, object ? object->name() : "nothing");
        return false;
    }
    pool->Put(object);
    return true;
}

}  // namespace Engine
