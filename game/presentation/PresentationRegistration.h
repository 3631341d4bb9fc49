// Registration of the camera, audio and haptics types for data.
#pragma once

namespace Engine {
class TypeRegistry;
}

namespace DEV::Scripts::Presentation {

/// Registers CameraController, CustomVirtualCameras, BillboardUI, AudioSourceManager, ButtonVibration and the
/// haptic preset names; safe to repeat.
void RegisterPresentationTypes(Engine::TypeRegistry& registry);

}  // namespace DEV::Scripts::Presentation
