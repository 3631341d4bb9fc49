// Service scopes for injection: one instance per service type, bound eagerly in a fixed order, searched
// before the parent scope. The newest live scope is the one instantiation injects from by default.
#pragma once

#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/core/TypeRegistry.h"

namespace Engine {

/// One scope of services. Bindings are looked up by exact type; a destroyed service reads as missing.
class ServiceContainer : public ServiceProvider {
public:
    /// A scope named for messages ("project scope"), asking parent for what it lacks.
    explicit ServiceContainer(std::string name, const ServiceContainer* parent = nullptr);
    ~ServiceContainer() override;
    ServiceContainer(const ServiceContainer&) = delete;
    ServiceContainer& operator=(const ServiceContainer&) = delete;

    /// The newest live scope (instantiation injects from it when not told otherwise), or null.
    static const ServiceContainer* Current();

    /// Binds a service under its own type; false (and nothing bound) when that type is already bound here.
    template <typename T>
    bool Bind(T* service) {
        return BindAs(typeid(T), TypeNameOf(typeid(T)), service, LiveIdOf(service));
    }
    /// Type-erased Bind; owner, when set, must be alive for the service to be found.
    bool BindAs(std::type_index type, std::string typeName, void* service, ObjectId owner);
    /// Binds an instance of a registered type (self points at exactly that type) under the type and every
    /// interface it declares.
    bool BindRegistered(const TypeInfo& type, void* self, ObjectId owner, const TypeRegistry& registry);
    /// Keeps a service object alive as long as the scope (services that are not components).
    void Own(std::shared_ptr<void> service) { _owned.push_back(std::move(service)); }
    /// The service of type T from this scope or its parents, or null.
    template <typename T>
    T* Resolve() const {
        return static_cast<T*>(FindService(typeid(T)));
    }
    /// Makes this the scope Current() returns (scopes do this once built).
    void Activate();

    /// Its name and the names of its parents.
    const std::string& name() const { return _name; }
    const ServiceContainer* parent() const { return _parent; }
    /// Type names of its bindings in binding order.
    std::vector<std::string> BoundTypeNames() const;

    void* FindService(std::type_index type) const override;
    std::string DescribeSearch() const override;

private:
    struct Binding {
        std::type_index type;
        std::string typeName;
        void* service;
        ObjectId owner;
    };
    template <typename T>
    static ObjectId LiveIdOf(T* service) {
        if constexpr (std::is_base_of_v<Object, T>)
            return service ? static_cast<Object*>(service)->Id() : ObjectId{};
        else
            return ObjectId{};
    }
    std::string _name;
    const ServiceContainer* _parent;
    std::vector<Binding> _bindings;
    std::vector<std::shared_ptr<void>> _owned;
};

/// A component that builds a scope when the tree holding it is instantiated, before anything in that tree is
/// injected: the tree's components (and any template instances it makes) are then injected from that scope.
class ScopeInstaller {
public:
    virtual ~ScopeInstaller() = default;
    /// Binds the scope's services. instanceRoot is the tree being built; services made from templates go into
    /// extraComponents so they are injected too. False with a message when a binding cannot be made.
    virtual bool InstallBindings(GameObject* instanceRoot, const ServiceContainer* parent,
                                 const TypeRegistry& registry, std::vector<Component*>& extraComponents,
                                 std::string& error) = 0;
    /// The scope built by InstallBindings.
    virtual const ServiceContainer* Scope() const = 0;
};

}  // namespace Engine
