// The root of every level: what kind of level it is and which environment it asks for.
#pragma once

#include "engine/core/AssetRef.h"
#include "engine/core/Component.h"
#include "game/core/EnvironmentData.h"
#include "game/core/GameState.h"

namespace Engine {
class TypeRegistry;
}

namespace DEV::Scripts::Gameplay::Level {

/// The component on a level's root object.
class LevelFacade : public Engine::Behaviour {
public:
    /// The level root created last, or null once it is gone.
    static LevelFacade* Instance();
    /// Base, Arena or Bonus.
    Korvel::LevelType LevelType() const { return _levelType; }
    /// The environment this level asks for instead of the default; may be empty.
    const Engine::AssetRef<Core::EnvironmentData>& CustomEnvironment() const { return _customEnvironment; }

    void Awake() override;
    static void RegisterType(Engine::TypeRegistry& registry);

private:
    Korvel::LevelType _levelType = Korvel::LevelType::Base;
    Engine::AssetRef<Core::EnvironmentData> _customEnvironment;
};

}  // namespace DEV::Scripts::Gameplay::Level
