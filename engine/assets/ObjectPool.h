// Named object pools: a pool keeps inactive copies of a prefab or of a live template under its own object and
// hands them out by name ("BloodExplosion", "CoinIcons"). Taking activates (OnEnable), releasing deactivates.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Prefab.h"
#include "engine/core/Component.h"

namespace Engine {

/// One named pool. Authored in data ({"type": "ObjectPool", "_poolName": ..., "_prefab": ..., "_size": 8}) or
/// made in code with Create. Grows by one when empty.
class ObjectPool : public Behaviour {
public:
    /// Makes a pool object at the top of the world, filled with size copies of a prefab.
    static ObjectPool* Create(const std::string& name, std::shared_ptr<const Prefab> prefab, int size);
    /// Makes a pool filled with size clones of a live template object.
    static ObjectPool* Create(const std::string& name, GameObject* templateObject, int size);
    /// The live pool with that name, or null.
    static ObjectPool* Find(const std::string& name);
    /// Takes an object from the named pool, activated at the top of the world; null (logged) without such a
    /// pool.
    static GameObject* Take(const std::string& name);
    /// Takes an object placed at a world position and rotation under parent.
    static GameObject* Take(const std::string& name, const Vector3& position, const Quaternion& rotation,
                            Transform* parent = nullptr);
    /// Returns an object to the named pool; false (logged) without such a pool.
    static bool Release(const std::string& name, GameObject* object);

    /// Takes one object (active, at the top of the world).
    GameObject* Get();
    /// Puts one object back (deactivated, kept under the pool's object).
    void Put(GameObject* object);
    /// Objects waiting in the pool.
    int CountInactive() const;
    /// Objects made by the pool that still exist.
    int CountAll() const;
    /// The pool's name.
    const std::string& poolName() const { return _poolName; }

    void Awake() override;
    void OnDestroy() override;

    /// Registers the type for data.
    static void RegisterType(TypeRegistry& registry);

private:
    GameObject* MakeOne();
    void Register();

    std::string _poolName;
    AssetRef<Prefab> _prefab;
    GameObject* _template = nullptr;
    int _size = 0;
    std::vector<Handle<GameObject>> _free;
    std::vector<Handle<GameObject>> _all;
    bool _filled = false;
};

}  // namespace Engine
