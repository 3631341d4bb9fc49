// Once-at-start set-up of the game scene: the frame-rate target and the event bus's table.
#pragma once

#include "engine/core/Component.h"

namespace Engine {
class TypeRegistry;
}

namespace DEV::Scripts::Core {

class ContentLoader;

/// Scene component whose Init runs once when its scene starts.
class GameInitializer : public Engine::Behaviour {
public:
    void Construct(ContentLoader* contentLoader) { _contentLoader = contentLoader; }
    /// Targets 60 frames per second and creates the event bus's table.
    void Init();
    /// Target frame rate asked for by the game (the window honours it).
    static int TargetFrameRate();

    void Start() override { Init(); }
    static void RegisterType(Engine::TypeRegistry& registry);

private:
    ContentLoader* _contentLoader = nullptr;
};

}  // namespace DEV::Scripts::Core
