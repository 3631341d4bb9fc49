// Game moments mapped to haptic presets.
#include "game/presentation/VibrationService.h"

#include "engine/core/Log.h"
#include "engine/services/Haptics.h"

namespace DEV::Scripts::Presentation {

using Engine::HapticPreset;
using Engine::Haptics;

// Turns each game moment into one Haptics::Play call with a fixed preset, so callers name the
// moment and the choice of feel stays in one place. The methods are static, hold no state and do
// not depend on one another, so they can be called in any order.
void VibrationService::ButtonClick() {
    Haptics::Play(HapticPreset::Selection);
    // Logged without asking whether haptics are on, so the line does not prove that the device
    // vibrated.
    Engine::Log::Info("Button click vibration");
}
void VibrationService::AddInCounter() {
    Haptics::Play(HapticPreset::Selection);
}
void VibrationService::CollectSomething() {
    Haptics::Play(HapticPreset::Selection);
}
void VibrationService::BoxDestroy() {
    Haptics::Play(HapticPreset::SoftImpact);
}
void VibrationService::EnemyDead() {
    Haptics::Play(HapticPreset::SoftImpact);
}
void VibrationService::BuySkin() {
    Haptics::Play(HapticPreset::Success);
}
void VibrationService::OpenChestScreen() {
    Haptics::Play(HapticPreset::Success);
}
void VibrationService::LevelComplete() {
    Haptics::Play(HapticPreset::Success);
}
void VibrationService::LevelFail() {
    Haptics::Play(HapticPreset::Failure);
}
void VibrationService::EndGameClick() {
    Haptics::Play(HapticPreset::LightImpact);
}
void VibrationService::ApplyDamage() {
    Haptics::Play(HapticPreset::HeavyImpact);
}
void VibrationService::SlowMoEffect() {
    Haptics::Play(HapticPreset::Success);
}
// Uses the same preset as ApplyDamage, but the two are set separately, so changing one leaves the
// other alone.
void VibrationService::KeepMedKit() {
    Haptics::Play(HapticPreset::HeavyImpact);
}

}  // namespace DEV::Scripts::Presentation
