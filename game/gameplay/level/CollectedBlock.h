// One block an enemy drops on death: it springs out, then flies into the fighter and pays hard currency.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "game/core/ServiceForward.h"

namespace Engine {
class TypeRegistry;
}

namespace DEV::Scripts::Gameplay::Level {

/// A flying block; its whole life is the Play routine.
class CollectedBlock : public Engine::Behaviour {
public:
    /// Hard currency one block pays on arrival.
    static constexpr double Reward = 20;

    /// Springs out, then flies into target (read every frame) and credits the save on arrival, then removes
    /// itself. Run on the owner of the drop, so a level unloaded mid-flight ends it without pay.
    Engine::Routine Play(Engine::Transform* target, Save::GameSaveManager* gameSaveManager);

    /// Registers the type for data.
    static void RegisterType(Engine::TypeRegistry& registry);
};

}  // namespace DEV::Scripts::Gameplay::Level
