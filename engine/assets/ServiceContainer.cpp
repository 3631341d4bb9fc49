// Scope bindings, lookups along the parent chain, and the stack of live scopes.
#include "engine/assets/ServiceContainer.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace Engine {

namespace {
// Keeps a list of live scopes, whose last entry is the current one, and resolves services by
// walking from a scope through its parents. The list holds plain pointers, so a scope enters on
// Activate and removes itself when destroyed. Each scope stores bindings by type, with an owner id
// that guards against dead components.
std::vector<ServiceContainer*>& LiveScopes() {
    static std::vector<ServiceContainer*> scopes;
    return scopes;
}
}  // namespace

ServiceContainer::ServiceContainer(std::string name, const ServiceContainer* parent)
    : _name(std::move(name)), _parent(parent) {}

ServiceContainer::~ServiceContainer() {
    std::erase(LiveScopes(), this);
}

const ServiceContainer* ServiceContainer::Current() {
    auto& scopes = LiveScopes();
    return scopes.empty() ? nullptr : scopes.back();
}

void ServiceContainer::Activate() {
    auto& scopes = LiveScopes();
    // Removing first keeps one entry per scope: with A then B live, activating A gives B, A, and
    // destroying A makes B current again.
    std::erase(scopes, this);
    scopes.push_back(this);
}

bool ServiceContainer::BindAs(std::type_index type, std::string typeName, void* service, ObjectId owner) {
    if (!service) {
        Log::Error("{}: cannot bind an empty {}", _name, typeName);
        return false;
    }
    // Only this scope's bindings are compared, so a child may bind a type its parent also has and
    // thereby hide the parent's.
    for (const Binding& b : _bindings) {
        if (b.type == type) {
            Log::Error("{}: {} is bound twice; the first binding stays", _name, typeName);
            return false;
        }
    }
    _bindings.push_back(Binding{type, std::move(typeName), service, owner});
    return true;
}

bool ServiceContainer::BindRegistered(const TypeInfo& type, void* self, ObjectId owner,
                                      const TypeRegistry& registry) {
    if (!BindAs(type.type, type.name, self, owner)) return false;
    // Each interface gets its own cast pointer, as its address may differ from self. An interface
    // already bound keeps its first service, and the call still returns true.
    for (const InterfaceInfo& i : type.interfaces)
        BindAs(i.type, registry.NameOf(i.type), i.cast(self), owner);
    return true;
}

void* ServiceContainer::FindService(std::type_index type) const {
    for (const ServiceContainer* s = this; s; s = s->_parent) {
        for (const Binding& b : s->_bindings) {
            if (b.type != type) continue;
            // A destroyed owner ends the search with null; the parents are not asked, even if they
            // bind the same type. Bindings with an empty owner skip this check.
            if (b.owner && !Object::IsAlive(b.owner)) return nullptr;
            return b.service;
        }
    }
    return nullptr;
}

std::string ServiceContainer::DescribeSearch() const {
    std::string out = "the " + _name;
    for (const ServiceContainer* s = _parent; s; s = s->_parent)
        out += " or the " + s->_name;
    return out;
}

std::vector<std::string> ServiceContainer::BoundTypeNames() const {
    std::vector<std::string> out;
    // Interfaces bound through BindRegistered appear too, right after their service's own name.
    for (const Binding& b : _bindings)
        out.push_back(b.typeName);
    return out;
}

}  // namespace Engine
