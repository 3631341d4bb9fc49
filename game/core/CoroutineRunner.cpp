// The shared routine host's start-up rule: first one wins.
#include "game/core/CoroutineRunner.h"

#include "engine/assets/SceneManager.h"
#include "engine/core/GameObject.h"

namespace DEV::Scripts::Common::Infrastructure {

// Keeps one runner as the shared Instance: Awake claims the handle while it is empty, and a later
// runner destroys its own game object.
Engine::Handle<CoroutineRunner> CoroutineRunner::Instance;

void CoroutineRunner::Awake() {
    if (!Instance) {
        Instance = this;
        Engine::SceneManager::DontDestroyOnLoad(gameObject());
        return;
    }
    // The comparison spares the holder itself should Awake run on it again.
    if (Instance.Get() != this) Engine::Destroy(gameObject());
}

void CoroutineRunner::RegisterType(Engine::TypeRegistry& registry) {
    registry.Component<CoroutineRunner>("CoroutineRunner");
}

}  // namespace DEV::Scripts::Common::Infrastructure
