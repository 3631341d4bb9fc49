// In-game advertising start-up and camera.
#include "game/services/ads/InGameAdsBridge.h"

#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Camera.h"

namespace DEV::Scripts::Services {

namespace {
// One live bridge is shared through a handle that Awake claims and OnDestroy gives up. The setters
// only record the consent and the camera for callers to read back, and Init raises the flag behind
// Initialized().
Engine::Handle<InGameAdsBridge> gInstance;
}

InGameAdsBridge* InGameAdsBridge::instance() {
    return gInstance.Get();
}
void InGameAdsBridge::Awake() {
    // A second bridge waking while the first lives leaves the handle alone, so the first keeps its
    // role.
    if (!gInstance) gInstance = this;
}
void InGameAdsBridge::OnDestroy() {
    // Destroying a duplicate must not unregister the live bridge, hence the comparison.
    if (gInstance.Get() == this) gInstance = nullptr;
}
void InGameAdsBridge::SetConsentValue(bool value) {
    _consent = value ? 1 : 0;
}
void InGameAdsBridge::Init() {
    _initialized = true;
    Engine::Log::Info("In-game advertising started");
}
Engine::Camera* InGameAdsBridge::MainCamera() const {
    return _camera.Get();
}
void InGameAdsBridge::ChangeMainCamera(Engine::Camera* newCamera) {
    _camera = newCamera;
}

void InGameAdsBridge::RegisterType(Engine::TypeRegistry& registry) {
    registry.Component<InGameAdsBridge>("InGameAdsBridge");
}

}  // namespace DEV::Scripts::Services
