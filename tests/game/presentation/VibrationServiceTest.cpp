// Each game moment plays its own haptic preset, the button-click moment also writes its debug line, and the
// global haptics switch (which the settings panel drives) silences them all.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Log.h"
#include "engine/services/Haptics.h"
#include "game/presentation/VibrationService.h"

using DEV::Scripts::Presentation::VibrationService;
using Engine::HapticPreset;
using Engine::Haptics;

namespace {

// Replaces the haptics output with a recorder, calls the VibrationService moments and compares
// what was recorded with the table of expected presets. The enabled switch and the output are
// global, so SetUp sets both and TearDown restores them. The output callback captures the fixture,
// so it must be removed before the fixture is destroyed.
class VibrationServiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Log::SetConsole(false);
        Haptics::SetEnabled(true);
        Haptics::SetOutput([this](HapticPreset p) { played.push_back(p); });
    }
    void TearDown() override {
        Haptics::SetOutput(nullptr);
        Haptics::SetEnabled(true);
    }
    std::vector<HapticPreset> played;
};

// Pairs each moment with its preset, and both loops below run over it, so a row added here is
// tested for its preset and for silence.
const std::pair<void (*)(), HapticPreset> kMoments[] = {
    {&VibrationService::ButtonClick, HapticPreset::Selection},
    {&VibrationService::AddInCounter, HapticPreset::Selection},
    {&VibrationService::CollectSomething, HapticPreset::Selection},
    {&VibrationService::BoxDestroy, HapticPreset::SoftImpact},
    {&VibrationService::EnemyDead, HapticPreset::SoftImpact},
    {&VibrationService::BuySkin, HapticPreset::Success},
    {&VibrationService::OpenChestScreen, HapticPreset::Success},
    {&VibrationService::LevelComplete, HapticPreset::Success},
    {&VibrationService::LevelFail, HapticPreset::Failure},
    {&VibrationService::EndGameClick, HapticPreset::LightImpact},
    {&VibrationService::ApplyDamage, HapticPreset::HeavyImpact},
    {&VibrationService::SlowMoEffect, HapticPreset::Success},
    {&VibrationService::KeepMedKit, HapticPreset::HeavyImpact},
};

TEST_F(VibrationServiceTest, EachMomentPlaysItsPresetOnce) {
    for (const auto& [moment, preset] : kMoments) {
        // Clearing before each call makes the comparison exact: a missing, repeated or additional
        // preset fails it.
        played.clear();
        moment();
        EXPECT_EQ(played, std::vector<HapticPreset>{preset}) << Haptics::Name(preset);
    }
}

TEST_F(VibrationServiceTest, TheButtonClickMomentAlsoWritesItsDebugLine) {
    // The capture has to exist before the call whose line it should collect.
    Engine::LogCapture log;
    VibrationService::ButtonClick();
    EXPECT_TRUE(log.Has("Button click vibration"));
    VibrationService::AddInCounter();
    // The count is still 1 after a second moment that plays the same preset, so the line belongs
    // to the button click and not to the preset.
    EXPECT_EQ(log.Lines().size(), 1u);
}

TEST_F(VibrationServiceTest, TheGlobalSwitchSilencesEveryMoment) {
    Haptics::SetEnabled(false);
    for (const auto& [moment, preset] : kMoments)
        moment();
    EXPECT_TRUE(played.empty());
}

}  // namespace
