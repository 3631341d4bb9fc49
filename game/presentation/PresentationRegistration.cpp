// The presentation folder's registration function.
#include "game/presentation/PresentationRegistration.h"

#include "engine/core/TypeRegistry.h"
#include "engine/services/Haptics.h"
#include "game/presentation/AudioSourceManager.h"
#include "game/presentation/BillboardUI.h"
#include "game/presentation/ButtonVibration.h"
#include "game/presentation/CameraController.h"
#include "game/presentation/CustomVirtualCameras.h"

namespace DEV::Scripts::Presentation {

// Ties the names used in authored data to HapticPreset values, then lets each component class add
// itself to the same registry through its own static RegisterType. The strings are the data's side
// of the contract: renaming one breaks data that still holds the old text, and a new preset can be
// named in data only after it gets a pair here.
void RegisterPresentationTypes(Engine::TypeRegistry& registry) {
    using Engine::HapticPreset;
    // Buttons author their preset by name.
    registry.Enum<HapticPreset>("HapticPreset", {{"Selection", HapticPreset::Selection},
                                                 {"Success", HapticPreset::Success},
                                                 {"Warning", HapticPreset::Warning},
                                                 {"Failure", HapticPreset::Failure},
                                                 {"LightImpact", HapticPreset::LightImpact},
                                                 {"MediumImpact", HapticPreset::MediumImpact},
                                                 {"HeavyImpact", HapticPreset::HeavyImpact},
                                                 {"RigidImpact", HapticPreset::RigidImpact},
                                                 {"SoftImpact", HapticPreset::SoftImpact}});
    // The details of a type stay in its own RegisterType, so a new component of this folder needs
    // just one more call here.
    CameraService::CameraController::RegisterType(registry);
    CameraService::CustomVirtualCameras::RegisterType(registry);
    CameraService::BillboardUI::RegisterType(registry);
    AudioSourceManager::RegisterType(registry);
    ButtonVibration::RegisterType(registry);
}

}  // namespace DEV::Scripts::Presentation
