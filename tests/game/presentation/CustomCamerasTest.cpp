// A level's own cameras: replacements, the shared point and single targets applied in order, the main-menu
// set-up opened before the first frame, the kill-cam on a replacement camera, and the scene's camera serving
// again once the level that replaced it is gone. Billboards face the camera's way.
#include "game/presentation/BillboardUI.h"
#include "game/presentation/CameraController.h"
#include "game/presentation/CustomVirtualCameras.h"
#include "tests/game/presentation/PresentationTestKit.h"

using namespace Engine;
using DEV::Scripts::CameraService::BillboardUI;
using DEV::Scripts::CameraService::CameraController;
using Korvel::CameraType;

namespace PresentationTest {
namespace {

// Sets up a scene with its own cameras, then builds levels whose CustomVirtualCameras component
// swaps or re-aims them through the controller. Replacement and aiming happen while the level is
// built, whereas the switch to the main menu waits for the first frame, so the tests check before
// and after stepping the loop. The scene has no meta or arena lobby camera, so a point meant for
// all set-ups must also cope with empty ones. Tests that want the gameplay view have to select it
// again after that first frame.
constexpr const char* kScene = R"({"name": "GameScene",
  "components": [{"type": "CameraController",
    "_mainMenuCamera": {"ref": "MainMenuCam"}, "_gameplayCamera": {"ref": "GameplayCam"},
    "_levelCompleteCamera": {"ref": "LevelCompleteCam"}, "_levelFailCamera": {"ref": "LevelFailCam"},
    "_shopCameraVc": {"ref": "ShopCamVc"}, "_zoomCooldown": 1.5}],
  "children": [
    {"name": "Main Camera", "tag": "MainCamera", "components": [{"type": "Camera"}, {"type": "CameraBrain"}]},
    {"name": "MainMenuCam", "components": [{"type": "VirtualCamera"}]},
    {"name": "GameplayCam", "components": [{"type": "VirtualCamera"}, {"type": "CameraNoise"}]},
    {"name": "LevelCompleteCam", "components": [{"type": "VirtualCamera"}]},
    {"name": "LevelFailCam", "components": [{"type": "VirtualCamera"}]},
    {"name": "ShopCamVc", "components": [{"type": "VirtualCamera"}]}]})";

// A level that brings its own gameplay camera, one point for every set-up, and a main-menu look-at of its
// own.
constexpr const char* kLevel = R"({"name": "Level",
  "components": [{"type": "CustomVirtualCameras",
    "_customPointForAll": {"ref": "Arena"},
    "_customGameplayCamera": {"ref": "LevelGameplayCam"},
    "_customMainMenuCameraLookAt": {"ref": "Throne"},
    "_customLevelFailCameraFollow": {"ref": "Throne"}}],
  "children": [
    {"name": "Arena", "transform": {"position": [0, 0, 20]}},
    {"name": "Throne", "transform": {"position": [3, 1, 25]}},
    {"name": "LevelGameplayCam", "components": [{"type": "VirtualCamera", "fieldOfView": 50, "priority": 3},
                                                {"type": "CameraNoise"}]}]})";

// Holds the scene's original gameplay and main-menu cameras, so that tests can tell them from
// whatever the controller currently returns for those set-ups.
class CustomCamerasTest : public SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        RegisterCameraTypes(registry);
        scene = Build("scenes/Game", kScene);
        ASSERT_TRUE(scene);
        controller = scene->GetComponent<CameraController>();
        brain = Find<CameraBrain>(scene, "Main Camera");
        sceneGameplay = Find<VirtualCamera>(scene, "GameplayCam");
        sceneMainMenu = Find<VirtualCamera>(scene, "MainMenuCam");
        // Build hands this scope to the objects it creates as their services. The level data names
        // no controller, so the binding must be in place before a level is built.
        scope.Bind(controller);
        // Starting in Gameplay makes a later change to MainMenu visible, and gives a replacement
        // gameplay camera an active standing to take over.
        controller->SetCameraActive(CameraType::Gameplay);
        loop->RunFrames(1);
    }
    GameObject* scene = nullptr;
    CameraController* controller = nullptr;
    CameraBrain* brain = nullptr;
    VirtualCamera* sceneGameplay = nullptr;
    VirtualCamera* sceneMainMenu = nullptr;
};

// Nothing up to the first RunFrames call steps the loop, so all the checks before it describe what
// building the level did on its own.
TEST_F(CustomCamerasTest, ALevelReplacesAndReAimsCamerasThenOpensTheMainMenuSetUp) {
    GameObject* level = Build("levels/Level", kLevel);
    ASSERT_TRUE(level);
    Transform* arena = level->transform()->Find("Arena");
    Transform* throne = level->transform()->Find("Throne");
    auto* levelGameplay = Find<VirtualCamera>(level, "LevelGameplayCam");

    // The level data gives its camera priority 3, so the 10 expected below can only come from
    // taking over the active set-up.
    EXPECT_EQ(controller->GetCameraByType(CameraType::Gameplay), levelGameplay);
    // The replacement takes the set-up's standing; the camera it replaced drops out of the running.
    EXPECT_EQ(levelGameplay->priority(), 10);
    EXPECT_EQ(sceneGameplay->priority(), 1);
    // The shared point first, then the single targets over it.
    EXPECT_EQ(levelGameplay->follow(), arena);
    EXPECT_EQ(levelGameplay->lookAt(), arena);
    EXPECT_EQ(sceneMainMenu->follow(), arena);
    // Only the look-at has a target of its own here, so follow stays on the arena. LevelFail below
    // is the reverse: its follow is replaced and its look-at keeps the arena.
    EXPECT_EQ(sceneMainMenu->lookAt(), throne);
    EXPECT_EQ(controller->GetCameraByType(CameraType::Shop)->lookAt(), arena);
    EXPECT_EQ(controller->GetCameraByType(CameraType::LevelFail)->follow(), throne);
    EXPECT_EQ(controller->GetCameraByType(CameraType::LevelFail)->lookAt(), arena);
    EXPECT_EQ(controller->CurrentCameraType(), CameraType::Gameplay);  // not before the first frame

    loop->RunFrames(1);
    EXPECT_EQ(controller->CurrentCameraType(), CameraType::MainMenu);
    EXPECT_EQ(brain->activeVirtualCamera(), sceneMainMenu);
    // Selecting the set-up again must raise the replacement and not the scene's camera, which the
    // brain then confirms.
    controller->SetCameraActive(CameraType::Gameplay);
    loop->RunFrames(1);
    EXPECT_EQ(brain->activeVirtualCamera(), levelGameplay);
}

TEST_F(CustomCamerasTest, KillCamAndShakeActOnTheReplacementCamera) {
    GameObject* level = Build("levels/Level", kLevel);
    auto* levelGameplay = Find<VirtualCamera>(level, "LevelGameplayCam");
    auto* levelNoise = levelGameplay->GetComponent<CameraNoise>();
    auto* sceneNoise = sceneGameplay->GetComponent<CameraNoise>();
    // Cleared so that the later check for zero shows that the shake did not reach this noise,
    // whatever gain it started with.
    sceneNoise->SetAmplitudeGain(0);
    // Lets the level make its switch to the main menu now. Were Gameplay selected before this
    // frame, the switch would override it.
    loop->RunFrames(1);
    controller->SetCameraActive(CameraType::Gameplay);

    controller->SetCameraShake(0.2f, 5.0f);
    EXPECT_FLOAT_EQ(levelNoise->amplitudeGain(), 5.0f);
    EXPECT_FLOAT_EQ(sceneNoise->amplitudeGain(), 0.0f);
    controller->StartCameraZoom();
    // The shake is counted in game time, so its 0.2 s last about 0.67 real seconds at a scale of
    // 0.3. One real second is enough for it to end, while the zoom is still in force.
    Run(1.0);
    EXPECT_LT(levelGameplay->lens().fieldOfView, 50.0f);
    EXPECT_FLOAT_EQ(levelNoise->amplitudeGain(), 0.0f);
    // Takes the clock to 2.1 s, past the end of the two-second kill-cam.
    Run(1.1);
    // Back to the level camera's own lens, not the scene camera's.
    EXPECT_FLOAT_EQ(levelGameplay->lens().fieldOfView, 50.0f);
    EXPECT_FLOAT_EQ(sceneGameplay->lens().fieldOfView, 60.0f);
}

// Covers falling back after a replacement dies: lookup, priority, shake and kill-cam must all
// return to the scene's camera.
TEST_F(CustomCamerasTest, TheScenesCameraServesAgainOnceTheReplacingLevelIsGone) {
    GameObject* level = Build("levels/Level", kLevel);
    loop->RunFrames(1);
    Destroy(level);
    // Gives the loop a frame to finish the destruction before the controller is asked for its
    // camera.
    loop->RunFrames(1);
    EXPECT_EQ(controller->GetCameraByType(CameraType::Gameplay), sceneGameplay);
    // The next level's main-menu opening puts the scene camera back in charge of its set-up.
    controller->SetCameraActive(CameraType::Gameplay);
    loop->RunFrames(1);
    EXPECT_EQ(brain->activeVirtualCamera(), sceneGameplay);
    controller->SetCameraShake(0.5f, 3.0f);
    EXPECT_FLOAT_EQ(sceneGameplay->GetComponent<CameraNoise>()->amplitudeGain(), 3.0f);
    controller->StartCameraZoom();
    Run(2.1);
    // The scene camera's lens is 60 degrees and the lost one's was 50, so a zoom origin left over
    // from the level would show up here.
    EXPECT_FLOAT_EQ(sceneGameplay->lens().fieldOfView, 60.0f);
}

// With no references in its data, the component must leave cameras and targets alone and still
// make its switch on the first frame.
TEST_F(CustomCamerasTest, AnEmptyLevelChangesNothingButOpensTheMainMenu) {
    Build("levels/Plain", R"({"name": "Plain", "components": [{"type": "CustomVirtualCameras"}]})");
    EXPECT_EQ(controller->GetCameraByType(CameraType::Gameplay), sceneGameplay);
    EXPECT_EQ(sceneGameplay->follow(), nullptr);
    loop->RunFrames(1);
    EXPECT_EQ(controller->CurrentCameraType(), CameraType::MainMenu);
}

TEST_F(CustomCamerasTest, BillboardsFaceTheCamerasWayNotItsPosition) {
    GameObject* label = GameObject::Create("HealthBar");
    // Placed off to the side of the camera, so that turning toward the camera's position would
    // give a different direction from copying the way it faces.
    label->transform()->SetPosition({4, 1, 3});
    auto* billboard = label->AddComponent<BillboardUI>();
    ASSERT_TRUE(billboard);
    for (const Vector3& euler : {Vector3(30, 45, 0), Vector3(10, -120, 0), Vector3(0, 0, 0)}) {
        // Turns the virtual camera and not the real one, so the rotation has to travel through the
        // brain to the main camera before the billboard can copy it.
        sceneGameplay->transform()->SetRotation(Quaternion::Euler(euler.x, euler.y, euler.z));
        // With two frames the billboard can catch up even if it updates before the brain within a
        // frame.
        loop->RunFrames(2);
        const Vector3 camForward = Camera::main()->transform()->forward();
        const Vector3 labelForward = label->transform()->forward();
        // The dot product of two unit vectors is 1 when they point the same way. The margin of
        // 0.001 allows an angle of about 2.6 degrees.
        EXPECT_NEAR(Vector3::Dot(camForward, labelForward), 1.0f, 1e-3f) << euler.x << "," << euler.y;
    }
}

}  // namespace
}  // namespace PresentationTest
