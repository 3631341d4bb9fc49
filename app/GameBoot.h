// The game's start-up on top of the platform: registered types, the data folder, the simulation and
// interface systems, the project scope and the first scene. Shared by the executable and the flow tests.
#pragma once

#include <memory>
#include <string>

namespace Engine {
class FrameLoop;
class GameObject;
}  // namespace Engine

namespace Jointblade {

/// Settings of a boot.
struct GameBootDef {
    std::string dataRoot;  ///< Folder of the game's data (empty: the build's data/).
    std::string projectContext = "prefabs/ProjectContext";  ///< Prefab holding the project scope.
    std::string firstScene = "scenes/Boot";                 ///< Scene holding the SDK bootstrap.
    /// Run background loads at once on the main thread: headless runs on the virtual clock then see every
    /// load end in the frame it starts, whatever the machine's speed.
    bool synchronousLoads = false;
    /// Interface language code; empty takes the system's language when shipped, else English.
    std::string language;
};

/// Owns the game-side systems and the project scope for the life of a run.
class GameBoot {
public:
    explicit GameBoot(Engine::FrameLoop& loop, const GameBootDef& def = {});
    ~GameBoot();
    GameBoot(const GameBoot&) = delete;
    GameBoot& operator=(const GameBoot&) = delete;

    /// Builds the project scope and starts loading the first scene; false (logged) when the data is missing.
    bool Start();
    /// The object holding the project scope, or null.
    Engine::GameObject* projectContext() const;

private:
    struct Systems;
    Engine::FrameLoop& _loop;
    GameBootDef _def;
    std::unique_ptr<Systems> _systems;
};

}  // namespace Jointblade
