// Building a scope from a table of bindings in a fixed order: new instances made from templates, existing
// objects, and components found in a scene (inactive ones included). Every service exists before any of
// them is given its own services, so services that need each other can both be served.
#pragma once

#include <string>
#include <vector>

#include "engine/assets/Instantiate.h"

namespace Engine {

/// How one service comes to be.
enum class BindingKind {
    NewFromTemplate,  ///< A new instance of a template prefab (or, for service objects, a new object).
    Existing,         ///< A component on an existing object.
    FoundInScene,     ///< The first component of the type in the scene's tree, inactive objects included.
};

/// One row of a scope's binding table.
struct ServiceBinding {
    std::string typeName;  ///< Registered type name ("LevelManager").
    BindingKind kind = BindingKind::NewFromTemplate;
    std::shared_ptr<const Prefab> templatePrefab;  ///< For NewFromTemplate with a component service.
    GameObject* existing = nullptr;                ///< For Existing.
};

/// Where a scope's bindings look and put things.
struct ScopeBuildSite {
    GameObject* sceneRoot = nullptr;         ///< Tree searched by FoundInScene.
    Transform* templateParent = nullptr;     ///< Parent of template instances (null: the world's top level).
    const TypeRegistry* registry = nullptr;  ///< Null uses the global registry.
};

/// Binds every row in order into scope. Service components go to extraComponents first (binding order), then
/// the other components of template instances; service objects are given their services here, once all are
/// bound. False with a message naming the binding when one cannot be made.
bool BuildScope(ServiceContainer& scope, const std::vector<ServiceBinding>& bindings,
                const ScopeBuildSite& site, std::vector<Component*>& extraComponents, std::string& error);

/// A scope installer whose scope comes from one binding table; the scope lives as long as the component.
class TableScopeInstaller : public Behaviour, public ScopeInstaller {
public:
    ~TableScopeInstaller() override;
    const ServiceContainer* Scope() const override { return _scope.get(); }

protected:
    /// Builds the scope from bindings and makes it current; on failure no scope is kept.
    bool InstallTable(std::string scopeName, const ServiceContainer* parent,
                      const std::vector<ServiceBinding>& bindings, const ScopeBuildSite& site,
                      std::vector<Component*>& extraComponents, std::string& error);

private:
    std::unique_ptr<ServiceContainer> _scope;
};

}  // namespace Engine
