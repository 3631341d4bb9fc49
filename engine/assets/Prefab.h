// Prefabs: trees of objects read from JSON, checked against the registry when loaded (on the loading thread)
// and kept as ready-to-apply values, so instantiation on the main thread only builds and assigns.
//
//   {"name": "Enemy", "tag": "Enemy", "layer": 8, "transform": {"position": [0, 1, 0]},
//    "components": [{"type": "EnemyFacade", "_bountyForKilling": 300, "_healthController": {"ref":
//    "Health"}}], "children": [{"name": "Health", "components": [{"type": "EnemyHealthController"}]},
//                 {"prefab": "prefabs/Sword", "name": "Blade",
//                  "overrides": {"Tip": {"active": false, "components": {"Rigidbody": {"mass": 2}}}}}]}
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/assets/JsonFile.h"
#include "engine/core/TypeRegistry.h"

namespace Engine {

class Prefab;

/// A local pose; unset parts keep what the object had.
struct TransformSpec {
    std::optional<Vector3> position;     ///< Local position in metres.
    std::optional<Quaternion> rotation;  ///< Local rotation.
    std::optional<Vector3> scale;        ///< Local scale.
};

/// Object-level values of a node or an override.
struct ObjectProps {
    std::optional<std::string> name;
    std::optional<std::string> tag;
    std::optional<int> layer;
    std::optional<bool> active;
    TransformSpec transform;
};

/// One component of a node (or the values an override sets on an existing one).
struct ComponentSpec {
    const TypeInfo* type = nullptr;
    int index = 0;                ///< Which component of that type an override means ("Rigidbody#1" is 1).
    std::optional<bool> enabled;  ///< Behaviours only.
    std::vector<std::pair<std::string, std::unique_ptr<FieldValue>>>
        values;  ///< Field name and value, in order.
};

/// Values set on an object inside a nested prefab instance.
struct OverrideSpec {
    std::string path;  ///< From the nested instance's root.
    ObjectProps props;
    std::vector<ComponentSpec> components;
};

/// One object of the tree, or an instance of another prefab with its changes.
struct PrefabNode {
    ObjectProps props;
    std::vector<ComponentSpec> components;  ///< For a nested instance: components added to its root.
    std::vector<PrefabNode> children;       ///< For a nested instance: children added to its root.
    std::shared_ptr<const Prefab> nested;   ///< The prefab this node instantiates, if any.
    std::vector<OverrideSpec> overrides;    ///< Changes inside the nested instance.
};

/// A loaded prefab: immutable, shared by every instance and by the prefabs nesting it.
class Prefab {
public:
    /// The key it was loaded under ("prefabs/Enemy").
    const std::string& key() const { return _key; }
    /// The file it came from, for messages.
    const std::string& file() const { return _file; }
    /// The root object's name.
    const std::string& name() const { return _name; }
    /// The tree.
    const PrefabNode& root() const { return _root; }
    /// Number of objects one instance has, nested prefabs included.
    uint64_t objectCount() const { return _objectCount; }
    /// The registry its types come from.
    const TypeRegistry& registry() const { return *_registry; }

    /// Reads a prefab from parsed JSON; null with errors (file, object path, field) when anything is wrong.
    static std::shared_ptr<const Prefab> Read(const nlohmann::json& json, std::string key, std::string file,
                                              ParseContext& ctx, const DataLimits& limits);

private:
    std::string _key, _file, _name;
    PrefabNode _root;
    uint64_t _objectCount = 0;
    const TypeRegistry* _registry = nullptr;
};

}  // namespace Engine
