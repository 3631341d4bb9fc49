// The camera service through the real frame loop on a scene built from data: set-ups by priority, leaving
// and entering the meta and shop set-ups, the reset, shakes on game time and the kill-cam with its slow
// motion, its hold, its cooldown and the refusal of a second kill-cam while one is under way.
#include <stdexcept>

#include "game/presentation/CameraController.h"
#include "tests/game/presentation/PresentationTestKit.h"

using namespace Engine;
using DEV::Scripts::CameraService::CameraController;
using Korvel::CameraType;

namespace PresentationTest {
namespace {

// Builds one scene from JSON, drives its CameraController directly or through a raised event, and
// checks the result on the scene's own cameras, noise and clock. Priorities, targets and shake
// gain are read straight after a call, while whatever the brain or a timed routine produces needs
// the loop to be stepped first. Run counts real seconds, so tests that change the time scale have
// to convert to game time. Time is static state shared by all tests, and the base fixture's
// TearDown puts its scale and fixed step back.
constexpr const char* kScene = R"({"name": "GameScene",
  "components": [{"type": "CameraController",
    "_mainMenuCamera": {"ref": "MainMenuCam"}, "_gameplayCamera": {"ref": "GameplayCam"},
    "_arenaLobbyCamera": {"ref": "ArenaLobbyCam"}, "_metaCamera": {"ref": "MetaCam"},
    "_levelCompleteCamera": {"ref": "LevelCompleteCam"}, "_levelFailCamera": {"ref": "LevelFailCam"},
    "_shopCameraVc": {"ref": "ShopCamVc"}, "_shopCamera": {"ref": "ShopCamera"}}],
  "children": [
    {"name": "Main Camera", "tag": "MainCamera", "components": [{"type": "Camera"}, {"type": "CameraBrain"}]},
    {"name": "ShopCamera", "active": false, "components": [{"type": "Camera"}]},
    {"name": "MainMenuCam", "transform": {"position": [0, 5, -10]}, "components": [{"type": "VirtualCamera"}]},
    {"name": "GameplayCam", "transform": {"position": [0, 8, -6]},
     "components": [{"type": "VirtualCamera"}, {"type": "CameraNoise"}]},
    {"name": "ArenaLobbyCam", "components": [{"type": "VirtualCamera"}]},
    {"name": "MetaCam", "components": [{"type": "VirtualCamera"}]},
    {"name": "LevelCompleteCam", "components": [{"type": "VirtualCamera"}]},
    {"name": "LevelFailCam", "components": [{"type": "VirtualCamera"}]},
    {"name": "ShopCamVc", "components": [{"type": "VirtualCamera"}]}]})";

// The order has to follow the numeric values of CameraType, because Cam() and the loops below use
// the enum value as the index. Gameplay, for example, must be entry 1.
const char* const kCameraNames[] = {"MainMenuCam",      "GameplayCam",  "MetaCam",      "ShopCamVc",
                                    "LevelCompleteCam", "LevelFailCam", "ArenaLobbyCam"};

// The pointers are borrowed from the built scene and nothing here deletes them. They must not be
// used once TearDown has reset the world.
class CameraControllerTest : public SceneFixture {
protected:
    // The base set-up comes first because it creates the asset database and the world that Build
    // relies on. The camera types must be registered before Build, since the JSON names
    // CameraController as a component type.
    void SetUp() override {
        SceneFixture::SetUp();
        RegisterCameraTypes(registry);
        scene = Build("scenes/Game", kScene);
        ASSERT_TRUE(scene);
        controller = scene->GetComponent<CameraController>();
        mainCamera = Find<Camera>(scene, "Main Camera");
        brain = Find<CameraBrain>(scene, "Main Camera");
        // Kept as an object rather than a component because the tests look at its active flag. The
        // scene data starts it inactive.
        shopCamera = scene->transform()->Find("ShopCamera")->gameObject();
        for (int i = 0; i < 7; ++i)
            cams[i] = Find<VirtualCamera>(scene, kCameraNames[i]);
        noise = Find<CameraNoise>(scene, "GameplayCam");
        // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests can use these
        // pointers without checking them again.
        ASSERT_TRUE(controller && mainCamera && brain && noise);
    }
    // Reads the fixture's own table and not the controller, so a check against it stays
    // independent of what the controller answers.
    VirtualCamera* Cam(CameraType t) const { return cams[static_cast<int>(t)]; }
    float GameplayFov() const { return Cam(CameraType::Gameplay)->lens().fieldOfView; }

    GameObject* scene = nullptr;
    CameraController* controller = nullptr;
    Camera* mainCamera = nullptr;
    CameraBrain* brain = nullptr;
    GameObject* shopCamera = nullptr;
    VirtualCamera* cams[7] = {};
    CameraNoise* noise = nullptr;
};

TEST_F(CameraControllerTest, EachSetUpGetsTheTopPriorityAndTheBrainMakesItLive) {
    // Each set-up is chosen in turn on the same controller, so every pass after the first also
    // proves that the previous choice was lowered again.
    for (int chosen = 0; chosen < 7; ++chosen) {
        const auto type = static_cast<CameraType>(chosen);
        controller->SetCameraActive(type);
        // The brain picks its live camera while a frame runs, so the check on it below needs this
        // step. The priorities are already set by then.
        loop->RunFrames(1);
        // With chosen at 2, cams[2] must hold 10 and the other six must hold 1.
        for (int i = 0; i < 7; ++i)
            EXPECT_EQ(cams[i]->priority(), i == chosen ? 10 : 1) << kCameraNames[i] << " with " << chosen;
        EXPECT_EQ(brain->activeVirtualCamera(), cams[chosen]);
        EXPECT_EQ(controller->CurrentCameraType(), type);
        EXPECT_EQ(controller->GetCameraByType(type), cams[chosen]);
    }
    EXPECT_EQ(controller->MetaCamera(), Cam(CameraType::Meta));
}

// Value 7 is one past the last set-up, 6. Gameplay is made active first so that there is a
// priority of 10 to lose and a current type to keep. Together the checks fix the order inside the
// call: lower all, fail, and record the new type only on success.
TEST_F(CameraControllerTest, AnUnknownSetUpLowersEveryCameraThenFailsNamingTheArgument) {
    controller->SetCameraActive(CameraType::Gameplay);
    try {
        controller->SetCameraActive(static_cast<CameraType>(7));
        FAIL() << "no error";
    } catch (const std::out_of_range& e) {
        EXPECT_NE(std::string(e.what()).find("cameraType"), std::string::npos);
    }
    for (VirtualCamera* c : cams)
        EXPECT_EQ(c->priority(), 1);
    // After the failed call the recorded type still says Gameplay although that camera has dropped
    // to 1, so the type alone does not tell which camera has the top priority.
    EXPECT_EQ(controller->CurrentCameraType(), CameraType::Gameplay);
    // The other selectors ignore unknown values.
    EXPECT_EQ(controller->GetCameraByType(static_cast<CameraType>(-1)), nullptr);
    // These two calls return nothing to compare. An exception from either would fail the test, so
    // getting past them is the main proof that the value is ignored.
    controller->SetCameraByType(static_cast<CameraType>(9), cams[0]);
    controller->SetCameraTarget(static_cast<CameraType>(9), scene->transform(), scene->transform());
    EXPECT_EQ(controller->GetCameraByType(CameraType::MainMenu), cams[0]);
}

// The steps form one continuous walk and not separate cases: each starts from the state the one
// before it left behind, so changing their order changes which transitions are covered.
TEST_F(CameraControllerTest, LeavingMetaAndShopUndoesWhatEnteringThemDid) {
    struct Step {
        CameraType to;
        bool orthographic;
        bool shopShown;
    };
    // Besides plain entering and leaving, the list goes straight from Meta to Shop and back, where
    // one effect must be undone as the other is applied. It also enters Meta and Shop twice in a
    // row, where the effect has to survive being chosen again.
    const Step steps[] = {
        {CameraType::Meta, true, false},      {CameraType::MainMenu, false, false},
        {CameraType::Shop, false, true},      {CameraType::MainMenu, false, false},
        {CameraType::Meta, true, false},      {CameraType::Shop, false, true},
        {CameraType::Meta, true, false},      {CameraType::Meta, true, false},
        {CameraType::Gameplay, false, false}, {CameraType::Shop, false, true},
        {CameraType::Shop, false, true},      {CameraType::LevelFail, false, false},
    };
    for (const Step& s : steps) {
        controller->SetCameraActive(s.to);
        loop->RunFrames(1);
        EXPECT_EQ(mainCamera->orthographic(), s.orthographic) << static_cast<int>(s.to);
        EXPECT_EQ(shopCamera->activeSelf(), s.shopShown) << static_cast<int>(s.to);
    }
}

TEST_F(CameraControllerTest, ResetTouchesOnlyTheGameplayAndMainMenuPriorities) {
    controller->SetCameraActive(CameraType::LevelComplete);
    // No frame runs before the checks, so the reset must take effect inside Raise itself.
    Korvel::EventManager::Raise(Korvel::EventName::Reset);
    EXPECT_EQ(Cam(CameraType::Gameplay)->priority(), 1);
    EXPECT_EQ(Cam(CameraType::MainMenu)->priority(), 10);
    // The reset leaves LevelComplete alone, so two cameras now share priority 10. The brain is
    // therefore not asked here which one is live.
    EXPECT_EQ(Cam(CameraType::LevelComplete)->priority(), 10);
    EXPECT_EQ(controller->CurrentCameraType(), CameraType::LevelComplete);

    // Choosing Gameplay lowers all the others to 1, which clears the tie. The next reset then
    // swaps Gameplay to 1 and MainMenu to 10, leaving one clear winner for the brain, while the
    // recorded type stays Gameplay.
    controller->SetCameraActive(CameraType::Gameplay);
    Korvel::EventManager::Raise(Korvel::EventName::Reset);
    loop->RunFrames(1);
    EXPECT_EQ(brain->activeVirtualCamera(), Cam(CameraType::MainMenu));
    EXPECT_EQ(controller->CurrentCameraType(), CameraType::Gameplay);
}

// A null argument means "leave this target as it is" and does not clear it.
TEST_F(CameraControllerTest, TargetsChangeOnlyWhereGiven) {
    GameObject* hero = GameObject::Create("Hero");
    GameObject* boss = GameObject::Create("Boss");
    controller->SetCameraTarget(CameraType::Gameplay, hero->transform(), boss->transform());
    // Follow stays on the hero from the first call, while look-at moves from the boss to the hero.
    controller->SetCameraTarget(CameraType::Gameplay, nullptr, hero->transform());
    EXPECT_EQ(Cam(CameraType::Gameplay)->follow(), hero->transform());
    EXPECT_EQ(Cam(CameraType::Gameplay)->lookAt(), hero->transform());
    // The mirror case: follow moves to the boss and look-at keeps the hero.
    controller->SetCameraTarget(CameraType::Gameplay, boss->transform(), nullptr);
    EXPECT_EQ(Cam(CameraType::Gameplay)->follow(), boss->transform());
    EXPECT_EQ(Cam(CameraType::Gameplay)->lookAt(), hero->transform());
    EXPECT_EQ(Cam(CameraType::MainMenu)->follow(), nullptr);
}

TEST_F(CameraControllerTest, ANewShakeReplacesTheRunningOneAndTheGainEndsAtZero) {
    loop->RunFrames(1);
    // The first argument is the length in seconds, the second the gain. The gain applies at once,
    // before any frame.
    controller->SetCameraShake(1.0f, 5.0f);
    EXPECT_FLOAT_EQ(noise->amplitudeGain(), 5.0f);
    Run(0.3);
    EXPECT_FLOAT_EQ(noise->amplitudeGain(), 5.0f);
    // At this point 0.3 s of the first shake have passed and 0.7 s are left. The new shake must
    // drop that remainder and count its own 0.2 s from here.
    controller->SetCameraShake(0.2f, 2.0f);
    EXPECT_FLOAT_EQ(noise->amplitudeGain(), 2.0f);
    Run(0.15);
    EXPECT_FLOAT_EQ(noise->amplitudeGain(), 2.0f);
    Run(0.1);  // past the new 0.2 s, long before the replaced 1 s would have ended
    EXPECT_FLOAT_EQ(noise->amplitudeGain(), 0.0f);
    // Carries the clock to 1.55 s, past the 1 s mark where the first shake would have ended, to
    // show that nothing of it acts later.
    Run(1.0);
    EXPECT_FLOAT_EQ(noise->amplitudeGain(), 0.0f);
}

// At half speed a shake of 0.3 s needs 0.6 real seconds. It must still run after 0.55 and be over
// after 0.65, which is 0.325 s of game time.
TEST_F(CameraControllerTest, AShakeLastsGameTime) {
    Time::SetTimeScale(0.5f);
    controller->SetCameraShake(0.3f, 5.0f);
    Run(0.55);  // 0.275 s of game time
    EXPECT_FLOAT_EQ(noise->amplitudeGain(), 5.0f);
    Run(0.1);
    EXPECT_FLOAT_EQ(noise->amplitudeGain(), 0.0f);
}

TEST_F(CameraControllerTest, KillCamZoomsHoldsSnapsBackAndSlowsTheGameForTwoRealSeconds) {
    controller->SetCameraActive(CameraType::Gameplay);
    loop->RunFrames(2);
    ASSERT_FLOAT_EQ(controller->OriginFieldOfView(), 60.0f);
    // Both counters are read just before the kill-cam starts, so the differences at the end cover
    // only the 2.05 real seconds run below.
    const double gameStart = Time::time();
    const uint64_t stepsStart = loop->totalFixedSteps();

    controller->StartCameraZoom();
    EXPECT_TRUE(controller->IsZoomed());
    EXPECT_FALSE(controller->IsZoomEnable());
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.3f);
    // The fixed step shrinks with the time scale, 0.02 * 0.3 = 0.006, which keeps the number of
    // fixed steps per real second at 50 during slow motion.
    EXPECT_FLOAT_EQ(Time::fixedDeltaTime(), 0.006f);
    EXPECT_TRUE(controller->ZoomCoroutine());
    EXPECT_TRUE(controller->SlowMotionCoroutine());

    // Zooming in: the field of view falls steadily toward 45 degrees over the first real second.
    float last = GameplayFov();
    // Four runs of 0.25 s cover the zoom-in second. Comparing each with the one before catches a
    // zoom that jumps or stalls, which a single check at the end would miss.
    for (int i = 0; i < 4; ++i) {
        Run(0.25);
        EXPECT_LT(GameplayFov(), last);
        last = GameplayFov();
    }
    // The view closes in on 45 degrees without reaching it in this second, so the hold that
    // follows is compared with the value reached and not with 45.
    EXPECT_GT(last, 45.0f);
    EXPECT_LT(last, 50.0f);
    // The brain gives the zoomed lens to the real camera.
    EXPECT_NEAR(mainCamera->fieldOfView(), last, 0.5f);
    // Holding: no change for the second real second.
    Run(0.9);
    EXPECT_FLOAT_EQ(GameplayFov(), last);
    EXPECT_TRUE(controller->IsZoomed());
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.3f);

    // Two real seconds after the kill the view snaps back and the game runs at full speed again.
    Run(0.15);
    EXPECT_FLOAT_EQ(GameplayFov(), 60.0f);
    EXPECT_FALSE(controller->IsZoomed());
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
    EXPECT_FLOAT_EQ(Time::fixedDeltaTime(), 0.02f);
    // 2 real seconds at 0.3 are 0.6 s of game time stepped at 0.006 s, then 0.05 s at full speed.
    EXPECT_NEAR(Time::time() - gameStart, 0.65, 0.03);
    // 0.6 / 0.006 gives 100 steps and 0.05 / 0.02 gives 2.5 more. The margin of 4 allows for whole
    // frames and whole steps.
    EXPECT_NEAR(static_cast<double>(loop->totalFixedSteps() - stepsStart), 102.5, 4);
}

// Timeline in real seconds: first kill at 0, refused call at 0.5, snap-back at 2.0, refused call
// at 9.05, accepted call at 9.65.
TEST_F(CameraControllerTest, ASecondKillCamDuringTheZoomOrTheCooldownDoesNothing) {
    controller->SetCameraActive(CameraType::Gameplay);
    loop->RunFrames(1);
    controller->StartCameraZoom();
    // The handles are kept to compare identity: an unchanged handle shows that a refused call
    // started no new routine.
    const RoutineHandle zoom = controller->ZoomCoroutine();
    const RoutineHandle slow = controller->SlowMotionCoroutine();

    Run(0.5);
    const float midZoom = GameplayFov();
    controller->StartCameraZoom();  // during the zoom
    EXPECT_EQ(controller->ZoomCoroutine(), zoom);
    EXPECT_EQ(controller->SlowMotionCoroutine(), slow);
    EXPECT_FLOAT_EQ(GameplayFov(), midZoom);
    // The slow motion is not lengthened: it still ends two real seconds after the first kill.
    Run(1.55);
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
    EXPECT_FALSE(controller->IsZoomed());

    // The cooldown is 7.5 s of game time after the snap-back.
    Run(7.0);
    // About 7.05 s of the 7.5 s cooldown have passed. Game time equals real time here because the
    // scale has been back at 1 since the snap-back.
    controller->StartCameraZoom();
    EXPECT_FALSE(controller->IsZoomed());
    EXPECT_FALSE(controller->IsZoomEnable());
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
    EXPECT_FLOAT_EQ(GameplayFov(), 60.0f);
    EXPECT_EQ(controller->ZoomCoroutine(), zoom);

    // Brings the cooldown to about 7.65 s, just past its end. The new handle below then proves
    // that a fresh zoom started.
    Run(0.6);
    EXPECT_TRUE(controller->IsZoomEnable());
    controller->StartCameraZoom();
    EXPECT_TRUE(controller->IsZoomed());
    EXPECT_NE(controller->ZoomCoroutine(), zoom);
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.3f);
}

TEST_F(CameraControllerTest, ResetZoomSnapsTheViewBackAtOnce) {
    controller->StartCameraZoom();
    Run(0.5);
    // Makes sure the view has really left 60 degrees, otherwise the check after the reset would
    // prove nothing.
    ASSERT_LT(GameplayFov(), 58.0f);
    // No frame follows, so the lens must be restored inside the call.
    controller->ResetZoom();
    EXPECT_FALSE(controller->IsZoomed());
    EXPECT_FLOAT_EQ(GameplayFov(), 60.0f);
}

TEST_F(CameraControllerTest, TheRageTutorialCanStopTheSlowMotionAndKeepItsOwnTimeScale) {
    controller->StartCameraZoom();
    Run(0.2);
    // The routine is stopped before the new scale is set. Left running, it would put the scale
    // back to 1 two real seconds after the kill, within the 3 seconds run below.
    controller->StopRoutine(controller->SlowMotionCoroutine());
    Time::SetTimeScale(0.1f);
    Time::SetFixedDeltaTime(0.002f);
    // At a scale of 0.1 these 3 real seconds add only 0.3 s of game time, so a zoom that counted
    // game time would still be under way at the last check.
    Run(3.0);
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.1f);
    EXPECT_FLOAT_EQ(Time::fixedDeltaTime(), 0.002f);
    EXPECT_FALSE(controller->IsZoomed());  // the zoom itself goes on and ends on real time
}

// A second controller with different values for all four tuning fields, so a value fixed in code
// instead of read from data would show. Half of _zoomDuration goes to zooming in and the rest to
// holding.
TEST_F(CameraControllerTest, TheKillCamFollowsItsAuthoredTuning) {
    GameObject* tuned = Build("scenes/Tuned", R"({"name": "Tuned",
      "components": [{"type": "CameraController", "_gameplayCamera": {"ref": "Cam"}, "_zoomDuration": 1.0,
                      "_zoomSpeed": 60, "_zoomFieldOfView": 30, "_zoomCooldown": 0.5}],
      "children": [{"name": "Cam", "components": [{"type": "VirtualCamera", "fieldOfView": 70}]}]})");
    ASSERT_TRUE(tuned);
    auto* tc = tuned->GetComponent<CameraController>();
    auto* cam = Find<VirtualCamera>(tuned, "Cam");
    // Read before any frame has run, so the origin is already taken from the authored 70 degrees
    // when the object is built.
    EXPECT_FLOAT_EQ(tc->OriginFieldOfView(), 70.0f);
    tc->StartCameraZoom();
    Run(0.5);  // a fast zoom (speed 60) is right on its target at the end of its half second
    EXPECT_NEAR(cam->lens().fieldOfView, 30.0f, 1.0f);
    Run(0.45);
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.3f);
    Run(0.1);  // the whole kill-cam lasts one real second
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
    EXPECT_FLOAT_EQ(cam->lens().fieldOfView, 70.0f);
    // The clock reaches 1.43 s, or 0.43 s into the cooldown of 0.5 s. The next run brings it to
    // 0.58 s.
    Run(0.38);  // the cooldown is half a second of game time after the snap-back
    EXPECT_FALSE(tc->IsZoomEnable());
    Run(0.15);
    EXPECT_TRUE(tc->IsZoomEnable());
}

// This controller has no cameras at all, so the call has to be refused before it needs one. The
// time scale is checked as well because the slow motion must not start without the zoom.
TEST_F(CameraControllerTest, AKillCamCanBeSwitchedOffInData) {
    GameObject* off = Build("scenes/Off", R"({"name": "Off",
      "components": [{"type": "CameraController", "_isZoomEnable": false}]})");
    ASSERT_TRUE(off);
    off->GetComponent<CameraController>()->StartCameraZoom();
    EXPECT_FALSE(off->GetComponent<CameraController>()->IsZoomed());
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
}

}  // namespace
}  // namespace PresentationTest
