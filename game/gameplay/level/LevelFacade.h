// The root of every level: what kind of level it is, which environment it asks for, the fighter inside it,
// where its in-game advert surfaces hang, and the fighters of an arena level.
#pragma once

#include <vector>

#include "engine/core/AssetRef.h"
#include "engine/core/Component.h"
#include "game/core/EnvironmentData.h"
#include "game/core/GameState.h"

namespace Engine {
class TypeRegistry;
}

namespace DEV::Scripts::Gameplay::Characters::Player {
class PlayerMovementController;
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
    /// The parent of the level's in-game advert surfaces; may be null.
    Engine::GameObject* AdsPlacementParent() const { return _adsPlacementParent; }
    /// The fighter inside this level; null when the level was authored without one.
    Characters::Player::PlayerMovementController* PlayerMovementController() const;

    /// The hips of every fighter of an arena level (opponents first, the player last); entries read null once
    /// their fighter is gone.
    std::vector<Engine::Handle<Engine::Transform>> ArenaCharacters;

    /// Becomes Instance.
    void Awake() override;
    static void RegisterType(Engine::TypeRegistry& registry);

private:
    Korvel::LevelType _levelType = Korvel::LevelType::Base;
    Engine::AssetRef<Core::EnvironmentData> _customEnvironment;
    Engine::GameObject* _adsPlacementParent = nullptr;
    Engine::Handle<Characters::Player::PlayerMovementController> _playerMovementController;
};

}  // namespace DEV::Scripts::Gameplay::Level
