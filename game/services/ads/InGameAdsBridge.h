// The thin component for the in-game advertising surfaces (billboards in levels): it keeps the privacy
// consent and the camera the surfaces are seen through, and tells surfaces whether they may show adverts.
#pragma once

#include "engine/core/Component.h"

namespace Engine {
class Camera;
class TypeRegistry;
}  // namespace Engine

namespace DEV::Scripts::Services {

/// Bridge to the in-game advertising service.
class InGameAdsBridge : public Engine::Behaviour {
public:
    /// The live bridge, or null.
    static InGameAdsBridge* instance();
    /// Passes the privacy-law consent on.
    void SetConsentValue(bool value);
    /// Starts the service.
    void Init();
    /// The camera that renders the level's advert surfaces.
    void ChangeMainCamera(Engine::Camera* newCamera);
    /// Whether Init has run.
    bool Initialized() const { return _initialized; }
    /// The consent given (-1 never given, 0 denied, 1 accepted).
    int ConsentValue() const { return _consent; }
    /// The camera given last.
    Engine::Camera* MainCamera() const;

    void Awake() override;
    void OnDestroy() override;
    static void RegisterType(Engine::TypeRegistry& registry);

private:
    bool _initialized = false;
    int _consent = -1;
    Engine::Handle<Engine::Camera> _camera;
};

}  // namespace DEV::Scripts::Services
