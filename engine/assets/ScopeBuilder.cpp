// Scope building in two passes: make or find every service, then serve the service objects.
#include "engine/assets/ScopeBuilder.h"

#include <fmt/format.h>

namespace Engine {

// Turns binding rows into services in two passes. The first makes or finds each service and binds
// it at once, stopping at the first row that fails; the second injects the service objects, when
// the whole table is bound. Components are not injected here but handed back through
// extraComponents. TableScopeInstaller wraps this, owning the scope and activating it only after a
// successful build.
bool BuildScope(ServiceContainer& scope, const std::vector<ServiceBinding>& bindings,
                const ScopeBuildSite& site, std::vector<Component*>& extraComponents, std::string& error) {
    const TypeRegistry& registry = site.registry ? *site.registry : TypeRegistry::Global();
    struct Made {
        const TypeInfo* type;
        void* self;
    };
    // Service objects waiting for the second pass; the raw pointers stay valid because the scope
    // owns the instances.
    std::vector<Made> objects;
    std::vector<Component*> others;
    for (const ServiceBinding& b : bindings) {
        const TypeInfo* type = registry.Find(b.typeName);
        // Fills error and returns false, so a failing row can leave with one return statement.
        auto fail = [&](const std::string& why) {
            error = fmt::format("The {} cannot bind {}: {}", scope.name(), b.typeName, why);
            return false;
        };
        if (!type) return fail("the type is not registered");
        Component* found = nullptr;
        switch (b.kind) {
            case BindingKind::NewFromTemplate: {
                // A service type without a template becomes a plain object. It has no owning
                // component, so it is bound with an empty ObjectId, and the continue skips the
                // component binding after the switch.
                if (type->kind == TypeKind::Service && !b.templatePrefab) {
                    if (!type->createRecord) return fail("the service cannot be made without arguments");
                    std::shared_ptr<void> instance = type->createRecord();
                    // The local shared_ptr ends with this block, while the binding and the objects
                    // list keep only raw pointers; the scope's ownership keeps the instance alive.
                    scope.Own(instance);
                    scope.BindRegistered(*type, instance.get(), ObjectId{}, registry);
                    objects.push_back({type, instance.get()});
                    continue;
                }
                if (!b.templatePrefab) return fail("no template is set");
                std::vector<Component*> built;
                InstantiateParams params;
                // Injection is held back because services from later rows are not bound yet; the
                // new components are collected in built instead.
                params.inject = false;
                params.built = &built;
                InstantiateResult r = TryInstantiate(*b.templatePrefab, site.templateParent, params);
                if (!r.root) return fail(r.error);
                // The template's root is tried first, then its whole tree, where the first match
                // wins.
                if (type->findOn) found = type->findOn(r.root);
                if (!found && type->findIn) {
                    std::vector<Component*> all;
                    type->findIn(r.root, all);
                    if (!all.empty()) found = all.front();
                }
                if (!found)
                    return fail(
                        fmt::format("the template '{}' has no {}", b.templatePrefab->key(), b.typeName));
                // The service itself is left out here because it is added to extraComponents
                // below; otherwise it would be listed twice.
                for (Component* c : built)
                    if (c != found) others.push_back(c);
                break;
            }
            case BindingKind::Existing:
                if (!b.existing) return fail("the existing object is not set");
                if (type->findOn) found = type->findOn(b.existing);
                if (!found) return fail(fmt::format("'{}' has no {}", b.existing->name(), b.typeName));
                break;
            case BindingKind::FoundInScene: {
                std::vector<Component*> all;
                // Without a scene root the list stays empty, so the row fails just as when nothing
                // matches.
                if (site.sceneRoot && type->findIn) type->findIn(site.sceneRoot, all);
                if (all.empty()) return fail("no such component in the scene");
                found = all.front();
                break;
            }
        }
        // Binding under the component's id lets lookups notice when the component has been
        // destroyed.
        if (!scope.BindRegistered(*type, type->asService(found), found->Id(), registry))
            return fail("it is bound twice");
        extraComponents.push_back(found);
    }
    // If row one's template holds services A and X but binds A, and row two finds B, the order is
    // A, B, X.
    extraComponents.insert(extraComponents.end(), others.begin(), others.end());
    // Two service objects that need each other both resolve, since both were bound in the first
    // pass.
    for (const Made& m : objects)
        if (!registry.InjectObject(*m.type, m.self, m.type->name, &scope, error)) return false;
    return true;
}

TableScopeInstaller::~TableScopeInstaller() = default;

bool TableScopeInstaller::InstallTable(std::string scopeName, const ServiceContainer* parent,
                                       const std::vector<ServiceBinding>& bindings,
                                       const ScopeBuildSite& site, std::vector<Component*>& extraComponents,
                                       std::string& error) {
    // The parent is kept as a plain pointer, so it must outlive this scope.
    _scope = std::make_unique<ServiceContainer>(std::move(scopeName), parent);
    if (!BuildScope(*_scope, bindings, site, extraComponents, error)) {
        // After a failure Scope() returns null.
        _scope.reset();
        return false;
    }
    // Activation comes last, so Current() never returns a scope that is still being filled.
    _scope->Activate();
    return true;
}

}  // namespace Engine
