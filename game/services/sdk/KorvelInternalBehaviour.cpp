// Bootstrap checks and the start-up routine. A misplaced or settings-less bootstrap is an error of the game's
// data: it is reported as an error line and the game does not start (nothing is thrown through the loop).
#include "game/services/sdk/KorvelInternalBehaviour.h"

#include <fmt/format.h>

#include "engine/assets/SceneManager.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "game/core/ContentLoader.h"
#include "game/services/sdk/KorvelSettings.h"
#include "game/services/sdk/SdkSettings.h"

namespace Korvel::Internal {

namespace {
Engine::Handle<KorvelInternalBehaviour> gInstance;
}

KorvelInternalBehaviour* KorvelInternalBehaviour::Instance() {
    return gInstance.Get();
}

void KorvelInternalBehaviour::Construct(DEV::Scripts::Core::ContentLoader* contentLoader) {
    _contentLoader = contentLoader;
}

void KorvelInternalBehaviour::Awake() {
    if (transform()->parent()) {
        Engine::Log::Error("[Korvel SDK] The SDK object must be at the root level of the scene");
        return;
    }
    _korvelSettings = KorvelSettings::Load();
    if (!_korvelSettings) {
        Engine::Log::Error("[Korvel SDK] Cannot find Korvel settings file.");
        return;
    }
    if (gInstance) {
        Engine::Destroy(gameObject());
        return;
    }
    gInstance = this;
    Engine::SceneManager::DontDestroyOnLoad(gameObject());
    StartRoutine(LoadGame());
}

Engine::Routine KorvelInternalBehaviour::InitNotifications() {
    // Notification texts ship with the game, but nothing is scheduled on this platform.
    co_await Engine::NextFrame();
}

Engine::Routine KorvelInternalBehaviour::LoadGame() {
    Scripts::Settings::Load(*_korvelSettings);
    co_await InitNotifications();
    Engine::Log::Info("{}", fmt::format("<color=#{0:02X}{1:02X}{2:02X}>{3}</color>", 0, 255, 0,
                                        "[Korvel SDK] KorvelSDK initialized!"));
    if (_contentLoader)
        _contentLoader->LoadGameScene();
    else
        Engine::Log::Error("[Korvel SDK] No content loader was given to the SDK bootstrap");
}

void KorvelInternalBehaviour::RegisterType(Engine::TypeRegistry& registry) {
    registry.Component<KorvelInternalBehaviour>("KorvelInternalBehaviour")
        .Construct(&KorvelInternalBehaviour::Construct);
}

}  // namespace Korvel::Internal
