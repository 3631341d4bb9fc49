// Reading a prefab: every key, type and field is checked against the registry, nested prefabs are loaded
// through the asset resolver, and references by path are checked against the finished tree.
#include "engine/assets/Prefab.h"

#include <fmt/format.h>

#include <algorithm>

namespace Engine {

namespace {

// Node keys; "comment" is free text for authors.
constexpr const char* kNodeKeys[] = {"name",       "tag",      "layer",  "active",    "transform",
                                     "components", "children", "prefab", "overrides", "comment"};
// The node keys that fit an object which already exists: no new children, nested prefab or further
// overrides. A name is left out too, and ReadOverrides has its own message for it.
constexpr const char* kOverrideKeys[] = {"tag", "layer", "active", "transform", "components", "comment"};

template <size_t N>
bool OneOf(const std::string& key, const char* const (&keys)[N]) {
    return std::any_of(std::begin(keys), std::end(keys), [&key](const char* k) { return key == k; });
}

// A sum that would wrap stays at the maximum, so a huge count cannot turn into a small one that
// passes the limit. For example, UINT64_MAX - 1 plus 3 gives UINT64_MAX.
uint64_t SaturatingAdd(uint64_t a, uint64_t b) {
    return a > UINT64_MAX - b ? UINT64_MAX : a + b;
}

// Reads the JSON of one prefab into a PrefabNode tree and collects the references that field
// parsers note on the way. After most errors it carries on, so one pass can report several
// problems. The place of an error comes from objectPath, component and field in _ctx, which the
// methods set before parsing and restore or clear afterwards.
class Reader {
public:
    Reader(ParseContext& ctx, const DataLimits& limits) : _ctx(ctx), _limits(limits) {
        _ctx.onReference = [this](NotedReference r) { _refs.push_back(std::move(r)); };
    }
    // The callback captures this, so it has to be unhooked before the reader goes away.
    ~Reader() { _ctx.onReference = nullptr; }

    bool ReadNode(const nlohmann::json& j, PrefabNode& node, const std::string& path,
                  const std::string& defaultName);
    void CheckReferences(const PrefabNode& root);

private:
    bool ReadProps(const nlohmann::json& j, ObjectProps& props, bool allowName);
    bool ReadTransform(const nlohmann::json& j, TransformSpec& t);
    bool ReadComponent(const nlohmann::json& j, ComponentSpec& spec);
    bool ReadComponentFields(const nlohmann::json& j, ComponentSpec& spec, bool skipType);
    bool ReadOverrides(const nlohmann::json& j, PrefabNode& node);

    ParseContext& _ctx;
    const DataLimits& _limits;
    std::vector<NotedReference> _refs;
};

// ---- static view of a tree, nested prefabs expanded, for checking paths before anything is built ----

const std::string& NameOf(const PrefabNode& n) {
    static const std::string unnamed = "GameObject";
    if (n.props.name) return *n.props.name;
    return n.nested ? NameOf(n.nested->root()) : unnamed;
}

// Lists nested components first because Build adds them first, so positions here match those in
// the instance. If the nested root has one Rigidbody and this node adds another, the nested one is
// number 0 and the added one number 1.
void ComponentsOf(const PrefabNode& n, std::vector<const TypeInfo*>& out) {
    if (n.nested) ComponentsOf(n.nested->root(), out);
    for (const ComponentSpec& c : n.components)
        out.push_back(c.type);
}

// The child named part, searching nested roots' children first (they come first in the instance too).
const PrefabNode* ChildNamed(const PrefabNode& n, std::string_view part) {
    if (n.nested)
        if (const PrefabNode* c = ChildNamed(n.nested->root(), part)) return c;
    for (const PrefabNode& c : n.children)
        if (NameOf(c) == part) return &c;
    return nullptr;
}

// Walks the path one name at a time without building anything. For "Body/Wheel" it takes the child
// "Body", then "Wheel" below that; an empty path or "." means the root itself. Among siblings with
// the same name the first wins, and a missing name ends the walk with null.
const PrefabNode* FindStatic(const PrefabNode& root, std::string_view path) {
    if (path.empty() || path == ".") return &root;
    const PrefabNode* cur = &root;
    while (!path.empty() && cur) {
        const size_t slash = path.find('/');
        cur = ChildNamed(*cur, path.substr(0, slash));
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    return cur;
}

uint64_t CountObjects(const PrefabNode& n) {
    // A nested root and this node become a single object, so the nested count already covers this
    // node. A nested prefab of 5 objects with 2 plain children added here gives 7.
    uint64_t count = n.nested ? n.nested->objectCount() : 1;
    for (const PrefabNode& c : n.children)
        count = SaturatingAdd(count, CountObjects(c));
    return count;
}

// Stores the parts that are present and valid, leaving the others unset so that building keeps
// whatever the object already has. A bad part does not stop the loop, and the caller's field name
// is put back on both ways out.
bool Reader::ReadTransform(const nlohmann::json& j, TransformSpec& t) {
    const std::string saved = _ctx.field;
    bool ok = true;
    if (!j.is_object()) {
        _ctx.field = "transform";
        _ctx.Error(
            fmt::format("expected an object with position, rotation and scale, got {}", JsonKindOf(j)));
        _ctx.field = saved;
        return false;
    }
    for (auto it = j.begin(); it != j.end(); ++it) {
        _ctx.field = "transform." + it.key();
        if (it.key() == "position") {
            Vector3 v;
            if (FieldCodec<Vector3>::Parse(*it, v, _ctx))
                t.position = v;
            else
                ok = false;
        } else if (it.key() == "rotation") {
            Quaternion q;
            if (FieldCodec<Quaternion>::Parse(*it, q, _ctx))
                t.rotation = q;
            else
                ok = false;
        } else if (it.key() == "scale") {
            Vector3 v;
            if (FieldCodec<Vector3>::Parse(*it, v, _ctx))
                t.scale = v;
            else
                ok = false;
        } else {
            _ctx.Error("unknown transform value (position, rotation, scale)");
            ok = false;
        }
    }
    _ctx.field = saved;
    return ok;
}

// Reads the values shared by nodes and overrides. Overrides pass false for allowName, because
// objects inside a nested prefab are found by name and have to keep it.
bool Reader::ReadProps(const nlohmann::json& j, ObjectProps& props, bool allowName) {
    bool ok = true;
    const std::string saved = _ctx.field;
    auto str = [&](const char* key, std::optional<std::string>& out) {
        auto it = j.find(key);
        if (it == j.end()) return;
        _ctx.field = key;
        std::string v;
        if (FieldCodec<std::string>::Parse(*it, v, _ctx))
            out = std::move(v);
        else
            ok = false;
    };
    if (allowName) str("name", props.name);
    str("tag", props.tag);
    if (auto it = j.find("layer"); it != j.end()) {
        _ctx.field = "layer";
        int layer = 0;
        if (!FieldCodec<int>::Parse(*it, layer, _ctx)) {
            ok = false;
        } else if (layer < 0 || layer > 31) {
            _ctx.Error(fmt::format("layer {} is outside 0..31", layer));
            ok = false;
        } else {
            props.layer = layer;
        }
    }
    if (auto it = j.find("active"); it != j.end()) {
        _ctx.field = "active";
        bool a = true;
        if (FieldCodec<bool>::Parse(*it, a, _ctx))
            props.active = a;
        else
            ok = false;
    }
    _ctx.field = saved;
    // ReadTransform stands before "&& ok" so that it runs, and reports its errors, even when an
    // earlier value was bad.
    if (auto it = j.find("transform"); it != j.end()) ok = ReadTransform(*it, props.transform) && ok;
    return ok;
}

// Needs spec.type to be set. Component lists pass true for skipType since their objects carry a
// "type" key; in overrides the type is the key outside the object, so "type" is treated there like
// any other field.
bool Reader::ReadComponentFields(const nlohmann::json& j, ComponentSpec& spec, bool skipType) {
    bool ok = true;
    for (auto it = j.begin(); it != j.end() && !_ctx.tooManyErrors(); ++it) {
        if (skipType && it.key() == "type") continue;
        _ctx.field = it.key();
        // Handled ahead of the registry lookup, so this key means the component's enabled flag for
        // all types.
        if (it.key() == "enabled") {
            bool e = true;
            if (FieldCodec<bool>::Parse(*it, e, _ctx))
                spec.enabled = e;
            else
                ok = false;
            continue;
        }
        const FieldInfo* f = _ctx.registry().FindField(*spec.type, it.key());
        if (!f) {
            _ctx.Error(fmt::format("unknown field of {}", spec.type->name));
            ok = false;
            continue;
        }
        auto value = f->parse(*it, _ctx);
        if (!value) {
            ok = false;
            continue;
        }
        // nlohmann keeps object keys sorted by default, so values are stored and later applied in
        // key order, not in the order of the file.
        spec.values.emplace_back(it.key(), std::move(value));
    }
    _ctx.field.clear();
    return ok;
}

bool Reader::ReadComponent(const nlohmann::json& j, ComponentSpec& spec) {
    _ctx.component.clear();
    _ctx.field.clear();
    // Checked in this order because reading a missing key from a const JSON object with [] is
    // undefined behavior in nlohmann.
    if (!j.is_object() || !j.contains("type") || !j["type"].is_string()) {
        _ctx.Error("a component must be an object with a \"type\" text");
        return false;
    }
    const std::string& typeName = j["type"].get_ref<const std::string&>();
    _ctx.component = typeName;
    spec.type = _ctx.registry().Find(typeName);
    bool ok = true;
    if (!spec.type) {
        _ctx.Error("unknown component type");
        ok = false;
    } else if (spec.type->kind != TypeKind::Component || !spec.type->addTo) {
        _ctx.Error(spec.type->kind == TypeKind::Component ? "this component type cannot be created from data"
                                                          : "this type is not a component");
        ok = false;
    }
    if (ok) ok = ReadComponentFields(j, spec, true);
    _ctx.component.clear();
    return ok;
}

// Needs node.nested to be set, which ReadNode checks first. Paths are looked up in the nested
// prefab alone, so children that this node adds cannot be override targets.
bool Reader::ReadOverrides(const nlohmann::json& j, PrefabNode& node) {
    _ctx.field = "overrides";
    if (!j.is_object()) {
        _ctx.Error(fmt::format("expected an object of paths, got {}", JsonKindOf(j)));
        _ctx.field.clear();
        return false;
    }
    _ctx.field.clear();
    bool ok = true;
    const std::string base = _ctx.objectPath;
    for (auto it = j.begin(); it != j.end() && !_ctx.tooManyErrors(); ++it) {
        OverrideSpec ov;
        ov.path = it.key();
        // Makes errors name the overridden object: base "Car" and path "Body/Wheel" give
        // "Car/Body/Wheel". The old path is restored after the loop.
        _ctx.objectPath = ov.path.empty() ? base : base + "/" + ov.path;
        const PrefabNode* target = FindStatic(node.nested->root(), ov.path);
        if (!target) {
            _ctx.Error(fmt::format("override path '{}' names no object of prefab '{}'", ov.path,
                                   node.nested->key()));
            ok = false;
            continue;
        }
        if (!it->is_object()) {
            _ctx.Error(fmt::format("an override must be an object, got {}", JsonKindOf(*it)));
            ok = false;
            continue;
        }
        for (auto k = it->begin(); k != it->end(); ++k) {
            if (!OneOf(k.key(), kOverrideKeys)) {
                _ctx.field = k.key();
                _ctx.Error(k.key() == "name" ? "objects inside a nested prefab keep their names"
                                             : "unknown override key");
                _ctx.field.clear();
                ok = false;
            }
        }
        ok = ReadProps(*it, ov.props, false) && ok;
        if (auto comps = it->find("components"); comps != it->end()) {
            if (!comps->is_object()) {
                _ctx.field = "components";
                _ctx.Error(
                    "override components must be an object keyed by type (\"Rigidbody\" or \"Rigidbody#1\")");
                _ctx.field.clear();
                ok = false;
            } else {
                // Components that the outer node adds are not in this list. Build places them
                // after the nested ones, so the indexes checked here still hold in the instance.
                std::vector<const TypeInfo*> present;
                ComponentsOf(*target, present);
                for (auto c = comps->begin(); c != comps->end(); ++c) {
                    ComponentSpec spec;
                    std::string typeName = c.key();
                    // Splits off the index: "Rigidbody#1" gives the type "Rigidbody" and index 1,
                    // the second component of that type. Without a "#" the index keeps its
                    // default.
                    if (const size_t hash = typeName.find('#'); hash != std::string::npos) {
                        spec.index = std::atoi(typeName.c_str() + hash + 1);
                        typeName.resize(hash);
                    }
                    _ctx.component = typeName;
                    spec.type = _ctx.registry().Find(typeName);
                    const long have = spec.type ? std::count(present.begin(), present.end(), spec.type) : 0;
                    if (!spec.type) {
                        _ctx.Error("unknown component type");
                        ok = false;
                    } else if (!c->is_object()) {
                        _ctx.Error("override values must be an object of fields");
                        ok = false;
                    } else if (spec.index < 0 || spec.index >= have) {
                        _ctx.Error(fmt::format("the object has {} component(s) of this type", have));
                        ok = false;
                    } else if (ReadComponentFields(*c, spec, false)) {
                        ov.components.push_back(std::move(spec));
                    } else {
                        ok = false;
                    }
                    _ctx.component.clear();
                }
            }
        }
        node.overrides.push_back(std::move(ov));
    }
    _ctx.objectPath = base;
    return ok;
}

// Reads a node and its subtree. The nested prefab comes first because the overrides are checked
// against it, and a node whose nested prefab cannot be loaded is given up at once. The path
// argument serves error messages; lookups go by NameOf.
bool Reader::ReadNode(const nlohmann::json& j, PrefabNode& node, const std::string& path,
                      const std::string& defaultName) {
    _ctx.objectPath = path;
    _ctx.component.clear();
    _ctx.field.clear();
    if (!j.is_object()) {
        _ctx.Error(fmt::format("an object must be a JSON object, got {}", JsonKindOf(j)));
        return false;
    }
    bool ok = true;
    for (auto it = j.begin(); it != j.end(); ++it) {
        if (!OneOf(it.key(), kNodeKeys)) {
            _ctx.field = it.key();
            _ctx.Error("unknown object key");
            _ctx.field.clear();
            ok = false;
        }
    }
    if (auto p = j.find("prefab"); p != j.end()) {
        _ctx.field = "prefab";
        std::string key;
        if (detail::ParseAssetKey(*p, key, _ctx)) {
            std::string error;
            // The cast below relies on the resolver returning a Prefab when asked for
            // typeid(Prefab).
            auto asset = _ctx.assets() ? _ctx.assets()->ResolveAsset(typeid(Prefab), key, error) : nullptr;
            if (!_ctx.assets()) error = "no asset loader to read nested prefabs";
            if (asset)
                node.nested = std::static_pointer_cast<const Prefab>(asset);
            else
                _ctx.Error(fmt::format("nested prefab '{}': {}", key, error));
        }
        _ctx.field.clear();
        if (!node.nested) return false;  // nothing below can be checked without it
    }
    ok = ReadProps(j, node.props, true) && ok;
    // A nested node without a name stays unnamed, so NameOf and the build use the name of the
    // nested root.
    if (!node.nested && !node.props.name) node.props.name = defaultName;
    if (auto c = j.find("components"); c != j.end()) {
        if (!c->is_array()) {
            _ctx.field = "components";
            _ctx.Error("expected a list of components");
            _ctx.field.clear();
            ok = false;
        } else {
            // Sized up front and filled in place; the loop can stop early on too many errors,
            // which leaves the remaining entries without a type.
            node.components.resize(c->size());
            for (size_t i = 0; i < c->size() && !_ctx.tooManyErrors(); ++i)
                ok = ReadComponent((*c)[i], node.components[i]) && ok;
            // Removes entries that were rejected or not reached, because ComponentsOf and the
            // builder use the type without checking it.
            std::erase_if(node.components, [](const ComponentSpec& s) { return !s.type || !s.type->addTo; });
        }
    }
    if (auto o = j.find("overrides"); o != j.end()) {
        if (!node.nested) {
            _ctx.field = "overrides";
            _ctx.Error("overrides need a nested \"prefab\"");
            _ctx.field.clear();
            ok = false;
        } else {
            ok = ReadOverrides(*o, node) && ok;
        }
    }
    if (auto c = j.find("children"); c != j.end()) {
        if (!c->is_array()) {
            _ctx.field = "children";
            _ctx.Error("expected a list of objects");
            _ctx.field.clear();
            ok = false;
        } else {
            node.children.resize(c->size());
            for (size_t i = 0; i < c->size() && !_ctx.tooManyErrors(); ++i) {
                const nlohmann::json& cj = (*c)[i];
                std::string childName = "GameObject";
                // The name is read ahead of the child itself so that errors in the child already
                // show its path.
                if (cj.is_object() && cj.contains("name") && cj["name"].is_string()) childName = cj["name"];
                ok = ReadNode(cj, node.children[i], path + "/" + childName, "GameObject") && ok;
            }
        }
    }
    _ctx.objectPath = path;
    return ok;
}

// Runs when the tree is complete, since a reference may name an object that appears later in the
// file. Paths start at this prefab's root, the same root that Build uses for values written in
// this prefab, including those in overrides.
void Reader::CheckReferences(const PrefabNode& root) {
    const TypeRegistry& reg = _ctx.registry();
    for (const NotedReference& r : _refs) {
        const PrefabNode* node = FindStatic(root, r.path);
        const DataError& e = r.where;
        std::string message;
        if (!node) {
            message = fmt::format("reference '{}' names no object of this prefab", r.path);
        } else if (r.target == typeid(GameObject) || r.target == typeid(Transform)) {
            continue;
        } else {
            const TypeInfo* target = reg.Find(r.target);
            if (!target) continue;  // an interface or unregistered base: only the instance can tell
            std::vector<const TypeInfo*> comps;
            ComponentsOf(*node, comps);
            // IsA also accepts a component of a derived type where the reference asks for its
            // base.
            if (std::any_of(comps.begin(), comps.end(),
                            [&](const TypeInfo* t) { return reg.IsA(*t, r.target); }))
                continue;
            if (target->isTransform)
                continue;  // checked by type when the transform is replaced at build time
            message = fmt::format("reference '{}': that object has no {}", r.path, target->name);
        }
        // Puts back the place where the reference was read, as the context has moved on since
        // then.
        _ctx.objectPath = e.objectPath;
        _ctx.component = e.component;
        _ctx.field = e.field;
        _ctx.Error(message);
    }
}

}  // namespace

// Returns a finished prefab or null, with the errors left in ctx. The prefab keeps a pointer to
// the registry of ctx, so that registry has to outlive it.
std::shared_ptr<const Prefab> Prefab::Read(const nlohmann::json& json, std::string key, std::string file,
                                           ParseContext& ctx, const DataLimits& limits) {
    auto prefab = std::make_shared<Prefab>();
    prefab->_key = std::move(key);
    prefab->_file = std::move(file);
    prefab->_registry = &ctx.registry();
    // The context may already hold errors from before, so success is judged by whether the count
    // has grown.
    const size_t errorsBefore = ctx.errorCount();
    // Takes the part after the last slash: "enemies/Boss" gives "Boss". Without a slash, rfind
    // returns npos, and adding 1 wraps to 0, which keeps the whole key.
    std::string stem = prefab->_key.substr(prefab->_key.rfind('/') + 1);
    std::string rootName = stem;
    if (json.is_object() && json.contains("name") && json["name"].is_string()) rootName = json["name"];
    {
        Reader reader(ctx, limits);
        reader.ReadNode(json, prefab->_root, rootName, stem);
        // Skipped after errors, because nodes or components missing from a partly read tree would
        // make good references look broken.
        if (ctx.errorCount() == errorsBefore) reader.CheckReferences(prefab->_root);
    }
    // Cleared so that the limit error below speaks of the prefab as a whole and not of the last
    // object read.
    ctx.objectPath.clear();
    ctx.component.clear();
    ctx.field.clear();
    if (ctx.errorCount() != errorsBefore) return nullptr;
    prefab->_name = NameOf(prefab->_root);
    prefab->_objectCount = CountObjects(prefab->_root);
    if (prefab->_objectCount > limits.maxObjects) {
        ctx.Error(fmt::format("expands to more than {} objects", limits.maxObjects));
        return nullptr;
    }
    return prefab;
}

}  // namespace Engine
