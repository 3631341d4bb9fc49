// The interface drawn by the real renderer under Xvfb and captured: the title screen with its progress bar,
// the main menu over the first level of the real game scene, and the curtains closing and closed over a level
// load. The captures (written under JB_TEST_TMP/screens) are what docs/screenshots/screens_*.png show; the
// test checks the colours that make each of them what it is.
#include <array>
#include <filesystem>

#include "engine/assets/AsyncOperation.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screenshot.h"
#include "engine/render/Window.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/Image.h"
#include "game/ui/loading/GameLoadingScreen.h"
#include "game/ui/loading/LevelTransitionScreen.h"
#include "tests/engine/render/RenderTestSupport.h"
#include "tests/game/ui/UIFacadeScene.h"

namespace screenstest {
namespace {

using DEV::Scripts::UI::GameLoadingScreen;

struct Shot {
    std::vector<uint8_t> rgba;
    int w = 0, h = 0;
    /// The colour at a screen pixel (origin bottom-left).
    std::array<int, 3> At(Vector2 p) const {
        const size_t i = (static_cast<size_t>(h - 1 - static_cast<int>(p.y)) * w + static_cast<int>(p.x)) * 4;
        return {rgba[i], rgba[i + 1], rgba[i + 2]};
    }
};

class UIFacadeDrawTest : public UIFacadeScene {
protected:
    void SetUp() override {
        UIFacadeScene::SetUp();
        JB_SKIP_WITHOUT_DISPLAY();
        std::string error;
        window = RenderTest::OpenTestWindow(&error);
        ASSERT_TRUE(window) << error;
        render = std::make_unique<RenderSystem>(window.get());
        ASSERT_FALSE(render->isNull());
        loop.AddSystem(window.get());
        loop.AddSystem(&canvases);
        loop.AddSystem(render.get());
        dir = RenderTest::TempDir("screens");
    }
    void TearDown() override {
        if (render) {
            loop.RemoveSystem(render.get());
            loop.RemoveSystem(&canvases);
            loop.RemoveSystem(window.get());
        }
        UIFacadeScene::TearDown();
        render.reset();
        window.reset();
    }
    Shot Capture(const std::string& name) {
        Shot shot;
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

TEST_F(UIFacadeDrawTest, TitleScreenShowsTheLogoAndTheLoadsProgress) {
    InstantiateParams params;
    GameObject* overlay = Spawn("prefabs/ui/LoadingCanvas", nullptr, params);
    ASSERT_TRUE(overlay);
    auto* canvasOfLoads = overlay->GetComponent<LoadingCanvas>();
    auto handle = std::make_shared<AsyncState>();
    handle->Advance(0.62f);
    canvasOfLoads->Show();
    canvasOfLoads->SetAsyncOperationHandle(handle);
    RunSeconds(0.75);  // the fade is in; the caption counts its second dot
    const Shot title = Capture("screens_title.png");
    ASSERT_EQ(title.w, Screen::width());
    auto* fill = canvasOfLoads->GameLoadingScreen()->ProgressBarFilling();
    Vector3 c[4];
    fill->rectTransform()->GetWorldCorners(c);
    const float y = (c[0].y + c[2].y) * 0.5f;
    const float x62 = c[0].x + (c[2].x - c[0].x) * 0.62f;
    // Yellow up to 62 % of the bar, the bar's dark blue after it, the brand blue around it.
    const auto filled = title.At({x62 - 20, y});
    const auto empty = title.At({x62 + 20, y});
    EXPECT_GT(filled[0], 200);
    EXPECT_GT(filled[1], 170);
    EXPECT_LT(filled[2], 120);
    EXPECT_LT(empty[0], 80);
    EXPECT_GT(empty[2], 80);
    const auto corner = title.At({20, 900});
    EXPECT_LT(corner[0], 120);
    EXPECT_GT(corner[2], 180);
}

TEST_F(UIFacadeDrawTest, MainMenuOverTheFirstLevelAndTheCurtainsOfTheNextLoad) {
    BootWith("prefabs/services/LevelManager", "test/screens/ContentLoader_Game");
    RunSeconds(1.0);
    const Shot menu = Capture("screens_main_menu.png");
    // The level header is white text over the scene; the three buttons keep their colours.
    EXPECT_GT(menu.At(CentreOf("MainMenu/Shop") + Vector2{-60, 25})[2], 180);   // blue shop button
    EXPECT_GT(menu.At(CentreOf("MainMenu/Arena") + Vector2{-60, 25})[0], 200);  // orange arena button
    EXPECT_LT(menu.At(CentreOf("MainMenu/Arena") + Vector2{-60, 25})[2], 120);
    EXPECT_GT(menu.At(CentreOf("MainMenu/Progress/NextZone"))[1], 60);  // the zone picture

    Tap(OpenSpot());
    StateManager()->SetGameState(GameState::LevelComplete);  // as the last enemy's death does
    ASSERT_TRUE(RunUntil([this] { return Shown("LevelComplete"); }, 400));
    RunSeconds(0.6);
    Capture("screens_level_complete.png");
    Tap(CentreOf("LevelComplete/Panel/Continue"));
    // Frame by frame from the press: the curtains close over 30 frames (0.5 s); this test's loads are
    // instant, so they start to open on the frame after.
    loop.RunFrames(14);
    Capture("screens_curtains_closing.png");
    loop.RunFrames(14);
    const Shot closed = Capture("screens_curtains_closed.png");
    // Red above the seam, yellow below it, the decoration's disc in the middle.
    const auto upper = closed.At({40, 800});
    const auto lower = closed.At({40, 150});
    EXPECT_GT(upper[0], 180);
    EXPECT_LT(upper[1], 110);
    EXPECT_GT(lower[0], 200);
    EXPECT_GT(lower[1], 140);
    EXPECT_LT(lower[2], 80);
}

}  // namespace
}  // namespace screenstest
