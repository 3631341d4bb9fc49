// The audio service through the real frame loop with the game's own sounds: music levels that follow the game
// state as tweens on real time, the music switch gating every level change and every effect, switching
// music off and on again, and each effect replaying its source from the start.
#include <functional>

#include "engine/services/Haptics.h"
#include "engine/services/PreferenceStore.h"
#include "engine/ui/Button.h"
#include "game/core/GameStateManager.h"
#include "game/presentation/AudioSourceManager.h"
#include "game/presentation/ButtonVibration.h"
#include "game/presentation/PresentationRegistration.h"
#include "tests/engine/services/TestDataDir.h"
#include "tests/game/presentation/PresentationTestKit.h"

using namespace Engine;
using DEV::Scripts::Core::GameStateManager;
using DEV::Scripts::Presentation::AudioSourceManager;
using DEV::Scripts::Presentation::ButtonVibration;
using Korvel::GameState;

namespace PresentationTest {

/// The audio scene: the manager on the root, one source per sound under it.
inline std::string AudioScene() {
    // Each row holds the manager's field name, the child object's name and the clip's name. The
    // child names are also the keys that Source() and kEffects look up, so renaming one here means
    // renaming it there.
    static const char* const kSources[][3] = {
        {"_mainMenu", "Music", "music"},
        {"_win", "Win", "win"},
        {"_lose", "Lose", "lose"},
        {"_enemyBlow", "EnemyBlow", "hit"},
        {"_playerKillEnemy", "Kill", "kill"},
        {"_playerKillEnemyWithSlowMo", "KillSlowMo", "kill_slowmo"},
        {"_explosion", "Explosion", "explosion"},
        {"_coinCollected", "Coin", "coin"},
        {"_gemCollected", "Gem", "gem"},
        {"_keyCollected", "Key", "key"},
        {"_boxDestroy", "Box", "box"},
        {"_buttonClick", "Click", "click"},
        {"_landInCounter", "LandInCounter", "land_in_counter"},
        {"_chestOpen", "Chest", "chest"},
        {"_skinBought", "SkinBought", "skin_bought"},
        {"_skinNotEnoughMoney", "NotEnoughMoney", "not_enough_money"},
    };
    std::string fields, children;
    // Every field entry starts with a comma because it follows the "type" entry, while a child
    // gets one only after the first. The first row gives , "_mainMenu": {"ref": "Music"} and a
    // child named Music.
    for (const auto& s : kSources) {
        fields += std::string(", \"") + s[0] + "\": {\"ref\": \"" + s[1] + "\"}";
        // The music row is the only looping source. All of them have playOnAwake off, so a source
        // found playing was started by a call and not by the scene.
        const bool music = std::string(s[0]) == "_mainMenu";
        children += std::string(children.empty() ? "" : ", ") + "{\"name\": \"" + s[1] +
                    "\", \"components\": [{\"type\": \"AudioSource\", \"clip\": \"" + s[2] +
                    "\", \"playOnAwake\": false, \"loop\": " + (music ? "true" : "false") + "}]}";
    }
    return "{\"name\": \"Audio\", \"components\": [{\"type\": \"AudioSourceManager\"" + fields +
           "}], \"children\": [" + children + "]}";
}

/// A scene with the real state machine and the audio service wired to it, and the game's sounds loaded.
class AudioFixture : public SceneFixture {
protected:
    // Runs once for each suite built on this fixture, the button suite included. The bank outlives
    // a suite, so the check for names keeps the second one from loading the folder again.
    static void SetUpTestSuite() {
        if (SoundBank::Names().empty()) SoundBank::LoadFolder(std::string(JB_DATA_DIR) + "/sounds");
    }
    void SetUp() override {
        SceneFixture::SetUp();
        // The scene text refers to components by type name, so the types are registered before
        // Build reads it.
        DEV::Scripts::Presentation::RegisterPresentationTypes(registry);
        registry.Component<Button>("Button");
        // The shared store is closed before the data directory is replaced, and again in TearDown
        // before the directory goes, so that no store stays open across the change and carries
        // values from one test to the next.
        PreferenceStore::CloseShared();
        data = std::make_unique<JbTest::TestDataDir>();
        // A missing key counts as off, so without this line the effects would stay silent in each
        // test that expects a sound.
        PlayerPrefs::SetInt("isMusicEnabled", 1);
        GameObject* stateObject = GameObject::Create("GameState");
        state = stateObject->AddComponent<GameStateManager>();
        scope.Bind(state);
        root = Build("scenes/Audio", AudioScene());
        ASSERT_TRUE(root);
        audio = root->GetComponent<AudioSourceManager>();
        music = Find<AudioSource>(root, "Music");
        ASSERT_TRUE(audio && music);
        // The state machine plays the music levels; the screens and the save are not part of these tests.
        state->Construct(nullptr, nullptr, nullptr, audio, nullptr);
    }
    void TearDown() override {
        PreferenceStore::CloseShared();
        data.reset();
        SceneFixture::TearDown();
    }
    AudioSource* Source(const std::string& name) { return Find<AudioSource>(root, name); }

    std::unique_ptr<JbTest::TestDataDir> data;
    GameStateManager* state = nullptr;
    GameObject* root = nullptr;
    AudioSourceManager* audio = nullptr;
    AudioSource* music = nullptr;
};

namespace {

/// Where a fade stands halfway through: fades use the tween library's default easing (out-quad).
float Halfway(float from, float to) {
    // Out-quad at half time is 1 - (1 - 0.5)^2 = 0.75 of the way. A fade from 0.3 to 0.15
    // therefore stands at 0.3 - 0.15 * 0.75 = 0.1875, not at the midpoint 0.225.
    return from + (to - from) * 0.75f;
}

/// Every effect with the source it plays.
const std::pair<void (AudioSourceManager::*)(), const char*> kEffects[] = {
    {&AudioSourceManager::WinSound, "Win"},
    {&AudioSourceManager::LoseSound, "Lose"},
    {&AudioSourceManager::EnemyBlow, "EnemyBlow"},
    {&AudioSourceManager::EnemyDeath, "Kill"},
    {&AudioSourceManager::EnemyDeathWithSlowMo, "KillSlowMo"},
    {&AudioSourceManager::Explode, "Explosion"},
    {&AudioSourceManager::CoinCollectedSound, "Coin"},
    {&AudioSourceManager::GemCollectedSound, "Gem"},
    {&AudioSourceManager::KeyCollectedSound, "Key"},
    {&AudioSourceManager::BoxDestroy, "Box"},
    {&AudioSourceManager::ButtonClickSound, "Click"},
    {&AudioSourceManager::LandInCounterSound, "LandInCounter"},
    {&AudioSourceManager::OpenChestSound, "Chest"},
    {&AudioSourceManager::SkinBoughtSound, "SkinBought"},
    {&AudioSourceManager::NotEnoughMoneySound, "NotEnoughMoney"},
};

using AudioSourceManagerTest = AudioFixture;

TEST_F(AudioSourceManagerTest, TheMusicStartsPausedAndTheSoundsAreTheGames) {
    EXPECT_TRUE(music->isPaused());
    EXPECT_FLOAT_EQ(music->time(), 0.0f);
    loop->RunFrames(30);
    EXPECT_TRUE(music->isPaused());  // a resume continues from the start rather than playing on its own
    EXPECT_FLOAT_EQ(music->time(), 0.0f);
    for (const auto& [op, name] : kEffects) {
        ASSERT_TRUE(Source(name)->clip()) << name;
        EXPECT_FALSE(Source(name)->isPlaying()) << name;
    }
}

TEST_F(AudioSourceManagerTest, TheMusicLevelFollowsTheGameStateOverOneRealSecond) {
    audio->MainMusicEnable();
    EXPECT_TRUE(music->isPlaying());
    struct Step {
        GameState state;
        float volume;
    };
    // (Entering LevelComplete or LevelFailed needs the save; neither sets a music level.)
    const Step steps[] = {{GameState::MainMenu, 0.3f},
                          {GameState::Gameplay, 0.15f},
                          {GameState::MainMenu, 0.3f},
                          {GameState::Shop, 0.15f},
                          {GameState::LevelLoading, 0.15f}};
    // Each fade starts from the level the step before ended on, so the expected halfway value is
    // worked out from that. From Shop to LevelLoading both ends are 0.15 and the volume has to
    // hold still.
    float before = music->volume();
    for (const Step& s : steps) {
        state->SetGameState(s.state);
        Run(0.5);
        EXPECT_NEAR(music->volume(), Halfway(before, s.volume), 0.02f) << static_cast<int>(s.state);
        // Together with the half second above this makes 1.05 s, just past the end of the
        // one-second fade, which is why the level can be compared exactly here but needs a
        // tolerance at the halfway point.
        Run(0.55);
        EXPECT_FLOAT_EQ(music->volume(), s.volume) << static_cast<int>(s.state);
        before = s.volume;
    }
}

TEST_F(AudioSourceManagerTest, FadesRunOnRealTimeAndTheLaterFadeWins) {
    Time::SetTimeScale(0.0f);  // a popup that stops the game
    state->SetGameState(GameState::MainMenu);
    Run(0.5);
    // Cuts in while the first fade is at about 1 - 0.7 * 0.75 = 0.475. The new fade must go on
    // from there without a jump, and half a second later stand near 0.475 - 0.325 * 0.75 = 0.231.
    state->SetGameState(GameState::Gameplay);
    const float from = music->volume();
    EXPECT_NEAR(from, Halfway(1.0f, 0.3f), 0.02f);
    Run(0.5);
    EXPECT_NEAR(music->volume(), Halfway(from, 0.15f), 0.02f);
    Run(0.6);
    EXPECT_FLOAT_EQ(music->volume(), 0.15f);
    // Waits well past the time when either fade would have ended, so a replaced fade that still
    // wrote its own target of 0.3 would show up here.
    Run(1.0);
    EXPECT_FLOAT_EQ(music->volume(), 0.15f);
}

TEST_F(AudioSourceManagerTest, WithTheSwitchOffNoEffectPlaysAndStatesLeaveTheMusicAlone) {
    state->SetGameState(GameState::MainMenu);
    Run(1.1);
    ASSERT_FLOAT_EQ(music->volume(), 0.3f);
    // Only the stored value changes; MainMusicDisable is not called, since it would set the volume
    // to 0 and hide whether the later calls are gated.
    PlayerPrefs::SetInt("isMusicEnabled", 0);
    for (const auto& [op, name] : kEffects)
        (audio->*op)();
    for (GameState s : {GameState::Gameplay, GameState::Shop, GameState::MainMenu})
        state->SetGameState(s);
    audio->PlayMainMenuSound();
    // With the switch on, this call would fade the music to 0. As it comes last, a volume still at
    // 0.3 after 1.1 s, longer than a fade, shows that it was ignored.
    audio->StopMainMenuSound();
    loop->RunFrames(3);
    for (const auto& [op, name] : kEffects)
        EXPECT_FALSE(Source(name)->isPlaying()) << name;
    Run(1.1);
    EXPECT_FLOAT_EQ(music->volume(), 0.3f);
}

TEST_F(AudioSourceManagerTest, EachEffectPlaysItsOwnSourceFromTheStart) {
    for (const auto& [op, name] : kEffects) {
        AudioSource* src = Source(name);
        (audio->*op)();
        EXPECT_TRUE(src->isPlaying()) << name;
        loop->RunFrames(1);
        // Moving the position away from 0 makes the replay visible: if the second call merely let
        // the source play on, the time would stay at the middle of the clip.
        src->SetTime(src->clip()->length() / 2);  // half-way through, however short the sound
        ASSERT_TRUE(src->isPlaying()) << name;
        (audio->*op)();
        EXPECT_FLOAT_EQ(src->time(), 0.0f) << name;
        for (const auto& [otherOp, other] : kEffects) {
            // Compares addresses, not text. Both names are read from kEffects, so the pointers
            // match when the two loops stand on the same row.
            if (other != name) {
                EXPECT_FALSE(Source(other)->isPlaying()) << name << " played " << other;
            }
        }
        // Silences this source before the next round, which expects every source but its own to be
        // quiet.
        src->Stop();
    }
    EXPECT_FALSE(music->isPlaying());
}

TEST_F(AudioSourceManagerTest, AnyNonZeroSwitchValueIsOn) {
    const std::pair<std::function<void()>, bool> cases[] = {
        {[] { PlayerPrefs::SetInt("isMusicEnabled", 2); }, true},
        {[] { PlayerPrefs::SetInt("isMusicEnabled", -1); }, true},
        {[] { PlayerPrefs::SetInt("isMusicEnabled", 0); }, false},
        {[] { PlayerPrefs::DeleteKey("isMusicEnabled"); }, false},
    };
    AudioSource* coin = Source("Coin");
    for (const auto& [store, on] : cases) {
        store();
        // Clears what the previous case left playing. Otherwise the coin started for -1 could
        // still be heard in the case for 0 and look like a sound that passed the switch.
        coin->Stop();
        audio->CoinCollectedSound();
        EXPECT_EQ(coin->isPlaying(), on);
        EXPECT_EQ(AudioSourceManager::IsMusicEnabled(), on);
    }
}

TEST_F(AudioSourceManagerTest, SwitchingMusicOnInGameplayKeepsTheVolumeItHadUntilTheNextState) {
    audio->MainMusicEnable();
    state->SetGameState(GameState::Gameplay);
    Run(1.1);
    ASSERT_FLOAT_EQ(music->volume(), 0.15f);

    PlayerPrefs::SetInt("isMusicEnabled", 0);
    audio->MainMusicDisable();
    EXPECT_FLOAT_EQ(music->volume(), 0.0f);  // at once
    EXPECT_TRUE(music->isPaused());
    Run(0.5);
    const float heldAt = music->time();

    PlayerPrefs::SetInt("isMusicEnabled", 1);
    audio->MainMusicEnable();
    EXPECT_TRUE(music->isPlaying());
    // Longer than a one-second fade, so a volume still at 0 means that enabling resumed the source
    // without starting a fade. The level returns with the state change below.
    Run(1.5);
    EXPECT_FLOAT_EQ(music->volume(), 0.0f);
    EXPECT_GT(music->time(), heldAt);  // resumed, not restarted
    state->SetGameState(GameState::MainMenu);
    Run(1.1);
    EXPECT_FLOAT_EQ(music->volume(), 0.3f);
}

TEST_F(AudioSourceManagerTest, SwitchingMusicOnInTheMenuOrShopRestoresThatLevel) {
    // No state change follows the enable in this test, unlike in gameplay, where the volume waits
    // for one. The level has to be back 1.1 s after the enable itself.
    for (const auto& [s, level] : {std::pair{GameState::MainMenu, 0.3f}, std::pair{GameState::Shop, 0.15f}}) {
        state->SetGameState(s);
        audio->MainMusicDisable();
        audio->MainMusicEnable();
        EXPECT_TRUE(music->isPlaying());
        Run(1.1);
        EXPECT_FLOAT_EQ(music->volume(), level);
    }
}

TEST_F(AudioSourceManagerTest, TheMainMenuSoundFadesInFromSilenceAndOut) {
    // A starting level other than 0 makes the drop to silence visible; the fade to 0.3 then has to
    // begin from 0 and not from 0.8.
    music->SetVolume(0.8f);
    audio->PlayMainMenuSound();
    EXPECT_FLOAT_EQ(music->volume(), 0.0f);
    EXPECT_TRUE(music->isPlaying());
    Run(0.5);
    EXPECT_NEAR(music->volume(), Halfway(0.0f, 0.3f), 0.02f);
    Run(0.6);
    EXPECT_FLOAT_EQ(music->volume(), 0.3f);

    audio->StopMainMenuSound();
    // The source pauses at once, yet its volume still fades to 0 over the following second, so a
    // paused source does not mean a finished fade.
    EXPECT_TRUE(music->isPaused());
    Run(1.1);
    EXPECT_FLOAT_EQ(music->volume(), 0.0f);
}

/// A button built from data with its click feedback, and a spy on the haptics output.
class ButtonVibrationTest : public AudioFixture {
protected:
    void SetUp() override {
        AudioFixture::SetUp();
        // The button's feedback plays its click through this audio service, so the service is
        // bound after the base set-up has made it and before the button is built.
        scope.Bind(audio);
        Haptics::SetEnabled(true);
        // Each entry records whether the click was already sounding when the haptic fired, which
        // turns the order of the two into text that a test can compare. The lambda reads click
        // when it is called, so assigning it afterwards is fine as long as no haptic fires in
        // between.
        Haptics::SetOutput([this](HapticPreset p) {
            journal.push_back(std::string(Haptics::Name(p)) + (click->isPlaying() ? " after the click" : ""));
        });
        click = Source("Click");
        GameObject* go = Build("ui/PlayButton", R"({"name": "PlayButton", "components": [
            {"type": "Button"}, {"type": "ButtonVibration", "_hapticTypes": "HeavyImpact"}]})");
        ASSERT_TRUE(go);
        button = go->GetComponent<Button>();
        feedback = go->GetComponent<ButtonVibration>();
    }
    void TearDown() override {
        // The output lambda captures this fixture and the haptics state is static, so the lambda
        // is removed before the fixture goes away, and the switch is put back on for later tests.
        Haptics::SetOutput(nullptr);
        Haptics::SetEnabled(true);
        AudioFixture::TearDown();
    }
    // Calls the button's click handler directly, with no pointer position or hit test, so whatever
    // blocks a click in these tests lies in the button or its listeners.
    void Click() {
        PointerEventData e;
        button->OnPointerClick(e);
    }
    std::vector<std::string> journal;
    AudioSource* click = nullptr;
    Button* button = nullptr;
    ButtonVibration* feedback = nullptr;
};

TEST_F(ButtonVibrationTest, AClickPlaysTheClickSoundThenTheButtonsPreset) {
    EXPECT_EQ(feedback->HapticTypes(), HapticPreset::HeavyImpact);
    // One listener means the feedback hooked itself up exactly once; a second would add another
    // journal entry for the same click.
    EXPECT_EQ(button->onClick.size(), 1u);
    Click();
    EXPECT_EQ(journal, std::vector<std::string>{"HeavyImpact after the click"});
    EXPECT_TRUE(click->isPlaying());
}

TEST_F(ButtonVibrationTest, EachHalfOfTheFeedbackFollowsItsOwnSwitch) {
    PlayerPrefs::SetInt("isMusicEnabled", 0);
    Click();
    // The entry lacks the "after the click" ending because the sound was gated, while the haptic
    // still fired.
    EXPECT_EQ(journal, std::vector<std::string>{"HeavyImpact"});
    EXPECT_FALSE(click->isPlaying());

    // The first half left the click silent and the journal is emptied here, so what is checked
    // below can come only from the second click.
    journal.clear();
    PlayerPrefs::SetInt("isMusicEnabled", 1);
    Haptics::SetEnabled(false);
    Click();
    EXPECT_TRUE(journal.empty());
    EXPECT_TRUE(click->isPlaying());
}

TEST_F(ButtonVibrationTest, ANonInteractableButtonGivesNoFeedback) {
    button->SetInteractable(false);
    Click();
    EXPECT_TRUE(journal.empty());
    EXPECT_FALSE(click->isPlaying());
}

}  // namespace
}  // namespace PresentationTest
