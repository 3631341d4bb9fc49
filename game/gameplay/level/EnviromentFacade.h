// The root of every environment asset: it names the environment's main light.
#pragma once

#include "engine/core/Component.h"

namespace Engine {
class Light;
class TypeRegistry;
}  // namespace Engine

namespace DEV::Scripts::Gameplay::Level {

/// The component on an environment's root object.
class EnviromentFacade : public Engine::Behaviour {
public:
    /// The environment's main directional light; may be null.
    Engine::Light* BaseDirectionalLight() const { return _baseDirectionalLight; }

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    Engine::Light* _baseDirectionalLight = nullptr;
};

}  // namespace DEV::Scripts::Gameplay::Level
