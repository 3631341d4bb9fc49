// The settings service: loading when created, every toggle written to the file, and the reset.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "game/save/SaveJson.h"
#include "game/save/SerializationManager.h"
#include "game/save/SettingsSaveManager.h"
#include "tests/engine/services/TestDataDir.h"

using namespace DEV::Scripts::Save;
using JbTest::ReadText;

namespace {

// Parses the file directly and bypasses the service, so a change held just in memory shows up as a
// difference.
SettingsSaveData OnDisk() {
    SettingsSaveData d;
    EXPECT_TRUE(SaveJson::FromJson(ReadText(SerializationManager::settingsSaveDataPath()), d));
    return d;
}

TEST(SettingsSaveManagerTest, CreationLoadsAndEveryToggleWritesTheFile) {
    Engine::Log::SetConsole(false);
    JbTest::TestDataDir dir;
    SettingsSaveData stored;
    // Music off differs from the defaults, so the equality after creation can come only from the
    // file.
    stored.MusicEnabled = false;
    ASSERT_TRUE(SerializationManager::SaveSettingsData(stored));

    // The file has to be written before this line, because creating the service loads it. The
    // static calls below work on the state loaded here.
    SettingsSaveManager service;
    EXPECT_EQ(SettingsSaveManager::SettingsSaveData(), stored);

    using Toggle = void (*)();
    // Pairs a toggle with the one member it must flip.
    struct Case {
        Toggle toggle;
        bool SettingsSaveData::*field;
    };
    const Case cases[] = {{&SettingsSaveManager::ToggleSound, &SettingsSaveData::SoundEnabled},
                          {&SettingsSaveManager::ToggleMusic, &SettingsSaveData::MusicEnabled},
                          {&SettingsSaveManager::ToggleVibrations, &SettingsSaveData::VibrationsEnabled}};
    for (const Case& c : cases) {
        // Taken as a copy, because the toggles change the service's own record.
        const SettingsSaveData before = SettingsSaveManager::SettingsSaveData();
        c.toggle();
        EXPECT_EQ(SettingsSaveManager::SettingsSaveData().*c.field, !(before.*c.field));
        EXPECT_EQ(OnDisk(), SettingsSaveManager::SettingsSaveData()) << "the first toggle is written";
        c.toggle();
        // Comparing the whole record also shows that the other two switches did not move.
        EXPECT_EQ(SettingsSaveManager::SettingsSaveData(), before);
        EXPECT_EQ(OnDisk(), before) << "the second toggle is written too";
    }

    // Music is still off from the stored file and sound is now off too, so the reset has two
    // members to restore.
    SettingsSaveManager::ToggleSound();
    SettingsSaveManager::Reset();
    EXPECT_EQ(SettingsSaveManager::SettingsSaveData(), SettingsSaveData{});
    EXPECT_EQ(ReadText(SerializationManager::settingsSaveDataPath()),
              R"({"SoundEnabled":true,"MusicEnabled":true,"VibrationsEnabled":false})");
}

}  // namespace
