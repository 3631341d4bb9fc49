// Rage mode drawn by the real renderer under Xvfb on the real game scene and its first level: five kills, the
// first-use lesson, the tap on the real button and the fighter in its cape and glow, captured (under
// JB_TEST_TMP/rage) as docs/screenshots/rage_mode.png shows it. The test checks that rage turns the fighter's
// surroundings red and orange.
#include <filesystem>

#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screenshot.h"
#include "engine/render/Window.h"
#include "engine/ui/CanvasSystem.h"
#include "game/gameplay/enemy/EnemyInitializer.h"
#include "game/gameplay/player/PlayerEffectsController.h"
#include "tests/engine/render/RenderTestSupport.h"
#include "tests/game/gameplay/rage/RageTestKit.h"

namespace ragetest {
namespace {

using DEV::Scripts::Gameplay::Characters::Enemy::EnemyInitializer;
using DEV::Scripts::Gameplay::Characters::Player::PlayerEffectsController;

struct Capture {
    std::vector<uint8_t> rgba;
    int w = 0, h = 0;
    /// Pixels within `radius` of a screen point (origin bottom-left) that read as rage red or orange.
    int RagePixelsAround(Vector2 centre, int radius) const {
        int count = 0;
        for (int y = static_cast<int>(centre.y) - radius; y <= static_cast<int>(centre.y) + radius; ++y)
            for (int x = static_cast<int>(centre.x) - radius; x <= static_cast<int>(centre.x) + radius; ++x) {
                if (x < 0 || y < 0 || x >= w || y >= h) continue;
                const size_t i = (static_cast<size_t>(h - 1 - y) * w + x) * 4;
                const int r = rgba[i], g = rgba[i + 1], b = rgba[i + 2];
                if (r > 170 && r > g + 60 && r > b + 80) ++count;
            }
        return count;
    }
};

class RageDraw : public screenstest::UIFacadeFightScene {
protected:
    void SetUp() override {
        UIFacadeFightScene::SetUp();
        JB_SKIP_WITHOUT_DISPLAY();
        std::string error;
        window = RenderTest::OpenTestWindow(&error);
        ASSERT_TRUE(window) << error;
        render = std::make_unique<RenderSystem>(window.get());
        loop.AddSystem(window.get());
        loop.AddSystem(&canvases);
        loop.AddSystem(render.get());
        dir = RenderTest::TempDir("rage");
    }
    void TearDown() override {
        if (render) {
            loop.RemoveSystem(render.get());
            loop.RemoveSystem(&canvases);
            loop.RemoveSystem(window.get());
        }
        UIFacadeFightScene::TearDown();
        render.reset();
        window.reset();
    }
    Capture Shoot(const std::string& name) {
        Capture shot;
        const std::string path = (dir / name).string();
        render->RequestScreenshot(path);
        loop.RunFrames(1);
        std::string error;
        EXPECT_TRUE(ReadPng(path, shot.rgba, shot.w, shot.h, &error)) << error;
        return shot;
    }

    std::unique_ptr<Window> window;
    std::unique_ptr<RenderSystem> render;
    CanvasSystem canvases;
    std::filesystem::path dir;
};

TEST_F(RageDraw, RageWrapsTheFighterInItsCapeAndGlow) {
    BootWith("prefabs/services/LevelManager", "test/screens/ContentLoader_Game");
    auto* controller = World::Current()->FindObjectOfType<RageModeController>(true);
    ASSERT_TRUE(controller) << "the game scene carries the rage controller";
    PlayerEffectsController* fx = controller->Effects();
    ASSERT_TRUE(fx) << "the first level's fighter was found";
    RageModeButton* button = controller->Button();
    ASSERT_TRUE(button) << "the controller took the gameplay screen's button";
    Tap(OpenSpot());
    ASSERT_EQ(State(), GameState::Gameplay);
    RunSeconds(1.0);  // the gameplay camera has taken over
    Camera* cam = Camera::main();
    ASSERT_TRUE(cam);
    Transform* chest = fx->transform()->Find("Body/Hip/Spine/Chest");
    ASSERT_TRUE(chest);
    const Vector3 at = cam->WorldToScreenPoint(chest->position());
    const Vector2 fighter{at.x, at.y};
    const Capture plain = Shoot("rage_plain.png");
    // The first level counts its one enemy's death: the stand-in kills below would end it at the first.
    Destroy(World::Current()->FindObjectOfType<EnemyInitializer>());
    loop.RunFrames(1);

    for (int kill = 0; kill < 5; ++kill) {
        EventManager::Raise(EventName::EnemyDeath);
        RunSeconds(0.4);
    }
    ASSERT_TRUE(button->IsTutorActive()) << "the first fill teaches the tap";
    RunSeconds(0.6);
    Shoot("rage_tutorial.png");
    auto* rt = dynamic_cast<RectTransform*>(button->transform());
    Vector3 c[4];
    rt->GetWorldCorners(c);
    Tap({(c[0].x + c[2].x) * 0.5f, (c[0].y + c[2].y) * 0.5f});
    ASSERT_TRUE(controller->IsRageModeActive());
    RunSeconds(0.8);  // the glow has built up
    const Capture rage = Shoot("rage_mode.png");
    const int radius = 90;
    EXPECT_GT(rage.RagePixelsAround(fighter, radius), plain.RagePixelsAround(fighter, radius) + 400)
        << "around " << fighter.x << "," << fighter.y;
}

}  // namespace
}  // namespace ragetest
