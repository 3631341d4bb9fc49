// The tutorial levels on the game's own data through the real start-up and loop, headless: the fighter stands
// ready behind the main menu of each one, and the level's gameplay camera follows it with the stick's right
// on the screen's right.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/GameBoot.h"
#include "engine/assets/ServiceContainer.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/VirtualCamera.h"
#include "engine/services/AdMediation.h"
#include "engine/services/DataDir.h"
#include "game/core/ContentLoader.h"
#include "game/core/EventManager.h"
#include "game/core/GameStateManager.h"
#include "game/gameplay/level/LevelFacade.h"
#include "game/gameplay/player/PlayerMovementController.h"
#include "game/presentation/CameraController.h"
#include "game/save/GameSaveManager.h"
#include "tests/app/BootedGame.h"

using namespace DEV::Scripts;
using Engine::Vector3;
using Korvel::GameState;

namespace {

constexpr const char* kWeapon = "Body/Hip/Spine/Chest/UpperArm_R/LowerArm_R/Hand_R/Weapon";

class TutorialLevelsTest : public JbTest::BootedGame {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(Boot("tutorial"));
        ASSERT_TRUE(RunUntil([&] { return State() == GameState::MainMenu; }));
    }

    Gameplay::Characters::Player::PlayerMovementController* Fighter() {
        return _world.FindObjectOfType<Gameplay::Characters::Player::PlayerMovementController>(true);
    }
    Engine::Rigidbody* Weapon() {
        Engine::Transform* t = Fighter()->transform()->Find(kWeapon);
        return t ? t->gameObject()->GetComponent<Engine::Rigidbody>() : nullptr;
    }
    void Run(int frames) {
        for (int i = 0; i < frames; ++i)
            _loop.Tick(kFrame);
    }
    /// A finger at a share of the screen (0..1 from the bottom left).
    void Finger(Engine::PointerPhase phase, float x, float y) {
        Engine::Input::InjectPointer({1, phase, {Engine::Screen::width() * x, Engine::Screen::height() * y}});
        _loop.Tick(kFrame);
    }
    /// Where a world point shows on the real camera, 0..1 across and up the screen.
    static Vector3 OnScreen(const Vector3& world) {
        return Engine::Camera::main()->WorldToViewportPoint(world);
    }
};

TEST_F(TutorialLevelsTest, TheFighterStandsReadyBehindTheMainMenuOfEveryTutorialLevel) {
    auto* save = Engine::ServiceContainer::Current()->Resolve<Save::GameSaveManager>();
    ASSERT_NE(save, nullptr);
    for (const char* name : {"Tutorial_01", "Tutorial_02", "Tutorial_03"}) {
        ASSERT_NE(Loader()->LoadedLevel(), nullptr) << name;
        EXPECT_EQ(Loader()->LoadedLevel()->gameObject()->name(), name);
        ASSERT_NE(Fighter(), nullptr) << name;
        Engine::Transform* hip = Fighter()->RootBone();
        ASSERT_NE(hip, nullptr) << name;
        Engine::Transform* head = hip->Find("Spine/Chest/Head");
        ASSERT_NE(head, nullptr);
        const Vector3 spawn = hip->position();
        // Longer than anyone reads a menu: a fighter that only topples slowly must show it here.
        Run(20 * 60);
        EXPECT_EQ(States()->CurrentGameState(), GameState::MainMenu) << name;
        EXPECT_GT(hip->position().y, 0.75f) << name << ": the hip sank, the legs gave way";
        EXPECT_GT(Vector3::Dot(hip->up(), Vector3::up()), 0.95f) << name;
        EXPECT_GT(head->position().y, hip->position().y + 0.45f) << name << ": the torso folded over";
        EXPECT_LT((hip->position() - spawn).magnitude(), 1.0f) << name << ": wandered off its spawn";
        // Still on screen behind the menu, not cut by its edges.
        const Vector3 seen = OnScreen(hip->position());
        EXPECT_GT(seen.z, 0.0f) << name;
        EXPECT_GT(seen.x, 0.2f) << name;
        EXPECT_LT(seen.x, 0.8f) << name;
        save->IncreaseLevel(Korvel::LevelType::Base);
        Loader()->LoadNextLevel();
        const Engine::GameObject* before =
            Loader()->LoadedLevel() ? Loader()->LoadedLevel()->gameObject() : nullptr;
        ASSERT_TRUE(RunUntil([&] {
            return Loader()->LoadedLevel() && Loader()->LoadedLevel()->gameObject() != before &&
                   States()->CurrentGameState() == GameState::MainMenu;
        }));
    }
}

TEST_F(TutorialLevelsTest, TheGameplayCameraFollowsTheFighterAndTheStickMovesTheBladeTheWayTheFingerGoes) {
    Run(60);  // the title screen's fade
    auto* cameras = _world.FindObjectOfType<CameraService::CameraController>(true);
    ASSERT_NE(cameras, nullptr);
    Engine::VirtualCamera* gameplay = cameras->GetCameraByType(Korvel::CameraType::Gameplay);
    ASSERT_NE(gameplay, nullptr);
    EXPECT_TRUE(gameplay->transform()->IsChildOf(Loader()->LoadedLevel()->transform()))
        << "the level's own gameplay camera";
    Engine::Transform* hip = Fighter()->RootBone();
    EXPECT_EQ(gameplay->follow(), hip);

    Finger(Engine::PointerPhase::Down, 0.5f, 0.3f);
    ASSERT_EQ(States()->CurrentGameState(), GameState::Gameplay);
    Run(90);  // the blend onto the gameplay camera
    ASSERT_EQ(Engine::Camera::main()->transform()->position(), gameplay->transform()->position());

    struct Drag {
        float dx, dy;
    };
    for (const Drag& d : {Drag{0.15f, 0}, Drag{-0.15f, 0}, Drag{0, 0.12f}}) {
        const Vector3 from = OnScreen(Weapon()->worldCenterOfMass());
        Finger(Engine::PointerPhase::Move, 0.5f + d.dx, 0.3f + d.dy);
        Run(12);
        const Vector3 to = OnScreen(Weapon()->worldCenterOfMass());
        if (d.dx > 0) {
            EXPECT_GT(to.x, from.x + 0.02f) << "a drag to the right moves the blade right on screen";
        } else if (d.dx < 0) {
            EXPECT_LT(to.x, from.x - 0.02f) << "and to the left, left";
        } else {
            EXPECT_GT(to.y, from.y + 0.02f) << "a drag up moves it up";
        }
        Finger(Engine::PointerPhase::Move, 0.5f, 0.3f);
        Run(30);
    }

    // A long pull carries the fighter metres along the strip; the camera keeps it in the middle of the view.
    const Vector3 start = hip->position();
    Finger(Engine::PointerPhase::Move, 0.7f, 0.3f);
    Run(50);
    Finger(Engine::PointerPhase::Up, 0.7f, 0.3f);
    Run(90);
    EXPECT_GT(std::fabs(hip->position().x - start.x), 2.0f) << "the fighter travelled";
    const Vector3 seen = OnScreen(hip->position());
    EXPECT_GT(seen.x, 0.25f);
    EXPECT_LT(seen.x, 0.75f);
    EXPECT_GT(seen.y, 0.2f);
    EXPECT_LT(seen.y, 0.8f);
}

}  // namespace
