// Building instances of prefabs and clones of live objects inside one construction batch, so every reference
// and every service is in place before the first Awake.
#include "engine/assets/Instantiate.h"

#include <fmt/format.h>

#include <unordered_set>

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace Engine {

namespace {

// Turns a prefab or a live object into a new tree of objects and injects services into its
// components. A prefab goes through PrefabBuilder, which creates objects and applies authored
// values node by node and then runs the deferred work in Finish; a live object goes through
// Cloner, which builds the copies first and copies fields second. Both paths end in
// FinishInstance, which lets a ScopeInstaller supply the services, injects, and destroys the tree
// on failure. The TryInstantiate functions hold a ConstructionScope around all of this and return
// the error, while the Instantiate functions log it and return null.
void ApplyPose(const TransformSpec& t, Transform* tr) {
    if (t.position) tr->SetLocalPosition(*t.position);
    if (t.rotation) tr->SetLocalRotation(*t.rotation);
    if (t.scale) tr->SetLocalScale(*t.scale);
}

// Unset values are left alone, so this can fill a new object as well as patch one that a nested
// prefab has already set up. The active flag is not applied here; Build sets it separately.
void ApplyProps(const ObjectProps& p, GameObject* go) {
    if (p.name) go->SetName(*p.name);
    if (p.tag) go->SetTag(*p.tag);
    if (p.layer) go->SetLayer(*p.layer);
    ApplyPose(p.transform, go->transform());
}

// Appends in depth-first order, an object's own components before its children's. Index 0 is
// skipped because that slot holds the transform, which is not injected.
void CollectComponents(GameObject* go, std::vector<Component*>& out) {
    const auto& comps = go->components();
    for (size_t i = 1; i < comps.size(); ++i)
        out.push_back(comps[i].get());
    for (Transform* child : go->transform()->children())
        CollectComponents(child->gameObject(), out);
}

// Builds one prefab, nested ones included, through a single ApplyContext. Finish must run after
// the outermost Build has returned, because deferred work may need objects that are built later.
class PrefabBuilder {
public:
    explicit PrefabBuilder(const TypeRegistry& registry) : _apply(registry) {}

    GameObject* Build(const Prefab& prefab, const PrefabNode& node, Transform* parent,
                      GameObject* referenceRoot, const std::string& path);
    void Finish() { _apply.RunDeferred(); }

private:
    void ApplyComponent(const Prefab& prefab, const ComponentSpec& spec, Component* c,
                        GameObject* referenceRoot, const std::string& path);
    ApplyContext _apply;
};

void PrefabBuilder::ApplyComponent(const Prefab& prefab, const ComponentSpec& spec, Component* c,
                                   GameObject* referenceRoot, const std::string& path) {
    if (spec.enabled)
        if (auto* b = dynamic_cast<Behaviour*>(c)) b->SetEnabled(*spec.enabled);
    // Set again on each call because nested builds share _apply and leave their own root in it.
    _apply.SetReferenceRoot(referenceRoot);
    const std::string prefix =
        fmt::format("{}: object '{}', component '{}', field '", prefab.file(), path, spec.type->name);
    for (const auto& [field, value] : spec.values) {
        _apply.location = prefix + field + "'";
        value->Apply(static_cast<void*>(c), _apply);
    }
}

// Creates the object of a node and, recursively, what lies beneath it. The order decides which
// value wins: a nested prefab is built in full first, then this node's properties, components,
// children and overrides go on top. A null referenceRoot makes the object created here the root
// for references.
GameObject* PrefabBuilder::Build(const Prefab& prefab, const PrefabNode& node, Transform* parent,
                                 GameObject* referenceRoot, const std::string& path) {
    GameObject* go = nullptr;
    if (node.nested) {
        // The nested prefab's own values resolve from its own root; this node's additions from ours.
        go = Build(*node.nested, node.nested->root(), parent, nullptr, path);
    } else {
        go = GameObject::Create(node.props.name.value_or("GameObject"), parent);
    }
    GameObject* root = referenceRoot ? referenceRoot : go;
    ApplyProps(node.props, go);
    for (const ComponentSpec& spec : node.components) {
        Component* c = spec.type->addTo(go);
        ApplyComponent(prefab, spec, c, root, path);
    }
    // Children of a nested prefab already exist here, so this node's own come after them, the same
    // order in which ChildNamed searches when the prefab is read.
    for (const PrefabNode& child : node.children)
        Build(prefab, child, go->transform(), root,
              path + "/" + child.props.name.value_or(child.nested ? child.nested->name() : "GameObject"));
    for (const OverrideSpec& ov : node.overrides) {
        GameObject* target = ApplyContext::FindByPath(go, ov.path);
        const std::string targetPath = ov.path.empty() ? path : path + "/" + ov.path;
        if (!target) {
            Log::Error("{}: object '{}': the nested instance has no object '{}'", prefab.file(), path,
                       ov.path);
            continue;
        }
        ApplyProps(ov.props, target);
        if (ov.props.active) target->SetActive(*ov.props.active);
        for (const ComponentSpec& spec : ov.components) {
            // Counts only components of the wanted type. With index 1 and the components
            // Transform, Rigidbody, Collider, Rigidbody, the first Rigidbody compares 0 with 1 and
            // raises seen to 1, and the second one matches.
            int seen = 0;
            Component* match = nullptr;
            for (const auto& c : target->components()) {
                const TypeInfo* t = prefab.registry().FindFor(*c);
                if (t == spec.type && seen++ == spec.index) {
                    match = c.get();
                    break;
                }
            }
            if (!match) {
                Log::Error("{}: object '{}': no {} #{} to override", prefab.file(), targetPath,
                           spec.type->name, spec.index);
                continue;
            }
            // Passes the outer root, so a reference in an override value resolves from the prefab
            // that wrote the override and not from the nested one.
            ApplyComponent(prefab, spec, match, root, targetPath);
        }
    }
    // Comes after the nested build has applied its own flag, so the outer prefab's choice wins.
    if (node.props.active) go->SetActive(*node.props.active);
    return go;
}

// ---- clones ----

class Cloner {
public:
    explicit Cloner(const TypeRegistry& registry) : _registry(registry), _clone(registry) {}

    // Builds the copy of src and its children and records which copy belongs to which original.
    // Registered fields wait for CopyFields, because a reference may point to an object further
    // along the tree that has no copy yet.
    GameObject* Copy(const GameObject& src, Transform* parent) {
        GameObject* go = GameObject::Create(src.name(), parent);
        go->SetTag(src.tag());
        go->SetLayer(src.layer());
        const Transform* st = src.transform();
        const TypeInfo* transformType = _registry.FindFor(*st);
        // A transform of a derived type replaces the plain one, so dt has to be fetched after this
        // line.
        if (transformType && typeid(*st) != typeid(Transform)) transformType->addTo(go);
        Transform* dt = go->transform();
        dt->SetLocalPositionAndRotation(st->localPosition(), st->localRotation());
        dt->SetLocalScale(st->localScale());
        _clone.Map(&src, go);
        _clone.Map(st, dt);
        if (transformType && typeid(*st) != typeid(Transform)) _pairs.push_back({transformType, st, dt});
        const auto& comps = src.components();
        for (size_t i = 1; i < comps.size(); ++i) {
            const Component* c = comps[i].get();
            const TypeInfo* info = _registry.FindFor(*c);
            if (!info || !info->addTo) {
                Log::Warning("Clone of '{}' leaves out {}: the type is not registered", src.name(),
                             TypeNameOf(typeid(*c)));
                continue;
            }
            Component* nc = info->addTo(go);
            if (auto* sb = dynamic_cast<const Behaviour*>(c))
                if (auto* db = dynamic_cast<Behaviour*>(nc)) db->SetEnabled(sb->enabled());
            _clone.Map(c, nc);
            _pairs.push_back({info, c, nc});
        }
        for (const Transform* child : st->children())
            Copy(*child->gameObject(), dt);
        if (!src.activeSelf()) go->SetActive(false);
        return go;
    }

    // Must run after the outermost Copy, when _clone knows all the copied objects, transforms and
    // components and can redirect references inside the tree.
    void CopyFields() {
        for (const Pair& p : _pairs)
            _registry.CopyFields(*p.type, static_cast<const void*>(p.src), static_cast<void*>(p.dst), _clone);
    }

private:
    struct Pair {
        const TypeInfo* type;
        const Component* src;
        Component* dst;
    };
    const TypeRegistry& _registry;
    CloneContext _clone;
    std::vector<Pair> _pairs;
};

// Shared tail of both ways to instantiate: scope installers, injection, and undoing a failed instance.
InstantiateResult FinishInstance(GameObject* root, const TypeRegistry& registry,
                                 const InstantiateParams& params) {
    InstantiateResult result;
    std::vector<Component*> components;
    CollectComponents(root, components);
    // Services given by the caller win over the current scope; an installer found below replaces
    // either with its own.
    const ServiceContainer* services = params.services ? params.services : ServiceContainer::Current();
    std::vector<Component*> injectFirst;
    std::string error;
    bool ok = true;
    for (Component* c : components) {
        auto* installer = dynamic_cast<ScopeInstaller*>(c);
        if (!installer) continue;
        // The installer receives the outer services and may fill injectFirst with components that
        // have to be constructed before the rest. Its scope is read only after success.
        if (!installer->InstallBindings(root, services, registry, injectFirst, error))
            ok = false;
        else
            services = installer->Scope();
        break;  // one scope per instance
    }
    if (ok && params.inject) {
        // This set serves twice: it drops duplicates within injectFirst, and it keeps components
        // handled there from being injected again in the loop over the tree.
        std::unordered_set<Component*> done;
        for (Component* c : injectFirst) {
            if (!Object::IsAlive(c->Id()) || !done.insert(c).second) continue;
            if (!registry.Inject(*c, services, error)) {
                ok = false;
                break;
            }
        }
        for (size_t i = 0; ok && i < components.size(); ++i) {
            if (done.count(components[i])) continue;
            if (!registry.Inject(*components[i], services, error)) ok = false;
        }
    }
    if (!ok) {
        // Objects made by the installer can stand in trees of their own, which destroying root
        // would leave behind, so those trees are destroyed from their top object.
        for (Component* c : injectFirst)
            if (Object::IsAlive(c->Id()) && c->gameObject()->transform()->root() != root->transform()->root())
                DestroyImmediate(c->gameObject()->transform()->root()->gameObject());
        DestroyImmediate(root);
        result.error = error;
        return result;
    }
    if (params.built) {
        params.built->insert(params.built->end(), injectFirst.begin(), injectFirst.end());
        params.built->insert(params.built->end(), components.begin(), components.end());
    }
    result.root = root;
    return result;
}

}  // namespace

// The batch opens before the first object exists and closes on return, so injection is finished
// before anything wakes, and a failed tree is destroyed before its Awake.
InstantiateResult TryInstantiate(const Prefab& prefab, Transform* parent, const InstantiateParams& params) {
    if (!World::Current()) return {nullptr, "no world to instantiate into"};
    ConstructionScope batch;
    PrefabBuilder builder(prefab.registry());
    GameObject* root = builder.Build(prefab, prefab.root(), parent, nullptr, prefab.name());
    builder.Finish();
    InstantiateResult r = FinishInstance(root, prefab.registry(), params);
    if (!r.root) r.error = fmt::format("Instantiating '{}' failed: {}", prefab.key(), r.error);
    return r;
}

InstantiateResult TryInstantiate(const GameObject& original, Transform* parent,
                                 const InstantiateParams& params) {
    if (!World::Current()) return {nullptr, "no world to instantiate into"};
    const TypeRegistry& registry = params.registry ? *params.registry : TypeRegistry::Global();
    ConstructionScope batch;
    Cloner cloner(registry);
    GameObject* root = cloner.Copy(original, parent);
    // Comes before FinishInstance so that injection finds components with their copied values
    // already in place.
    cloner.CopyFields();
    InstantiateResult r = FinishInstance(root, registry, params);
    if (!r.root) r.error = fmt::format("Cloning '{}' failed: {}", original.name(), r.error);
    return r;
}

GameObject* Instantiate(const Prefab& prefab, Transform* parent, const InstantiateParams& params) {
    InstantiateResult r = TryInstantiate(prefab, parent, params);
    if (!r.root) Log::Error("{}", r.error);
    return r.root;
}

GameObject* Instantiate(const GameObject& original, Transform* parent, const InstantiateParams& params) {
    InstantiateResult r = TryInstantiate(original, parent, params);
    if (!r.root) Log::Error("{}", r.error);
    return r.root;
}

GameObject* Instantiate(const Prefab& prefab, const Vector3& position, const Quaternion& rotation,
                        Transform* parent) {
    ConstructionScope batch;  // the pose is set before anything wakes
    GameObject* go = Instantiate(prefab, parent);
    if (go) go->transform()->SetPositionAndRotation(position, rotation);
    return go;
}

GameObject* Instantiate(const GameObject& original, const Vector3& position, const Quaternion& rotation,
                        Transform* parent) {
    // The outer batch keeps the clone asleep until its world pose is set. Without it, the batch
    // inside TryInstantiate would be the last to close, and Awake would run with the old pose.
    ConstructionScope batch;
    GameObject* go = Instantiate(original, parent);
    if (go) go->transform()->SetPositionAndRotation(position, rotation);
    return go;
}

// Destroyed components are skipped. Those injected before a failing one stay injected; nothing is
// rolled back here.
bool InjectAll(const std::vector<Component*>& components, const ServiceProvider* services, std::string& error,
               const TypeRegistry& registry) {
    for (Component* c : components)
        if (Object::IsAlive(c->Id()) && !registry.Inject(*c, services, error)) return false;
    return true;
}

}  // namespace Engine
