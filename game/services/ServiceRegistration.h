// Registration of the services' component types (adverts, analytics, the SDK's screens) and the reward
// popups and currency pieces that call them.
#pragma once

namespace Engine {
class TypeRegistry;
}

namespace DEV::Scripts::Services {

/// Registers every component type of the services with its fields, methods and Construct.
void RegisterServiceTypes(Engine::TypeRegistry& registry);

}  // namespace DEV::Scripts::Services
