// The gameplay HUD drawn by the real renderer under Xvfb over the first level of the real game: a running
// combo and a damage flash of the vignette. The capture (JB_TEST_TMP/screens/hud_combo.png) is what
// docs/screenshots/hud_combo.png shows; the test checks the colours that make it what it is.
#include <filesystem>

#include "engine/physics/PhysicsWorld.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screenshot.h"
#include "engine/render/Window.h"
#include "engine/ui/CanvasSystem.h"
#include "game/ui/gameplay/ComboText.h"
#include "game/ui/gameplay/GameplayScreen.h"
#include "game/ui/gameplay/Vignette.h"
#include "tests/engine/render/RenderTestSupport.h"
#include "tests/game/ui/UIFacadeScene.h"

namespace screenstest {
namespace {

using DEV::Scripts::UI::GameplayScreenOf;

class GameplayHudDrawTest : public UIFacadeFightScene {
protected:
    void SetUp() override {
        UIFacadeFightScene::SetUp();
        JB_SKIP_WITHOUT_DISPLAY();
        std::string error;
        window = RenderTest::OpenTestWindow(&error);
        ASSERT_TRUE(window) << error;
        render = std::make_unique<RenderSystem>(window.get());
        ASSERT_FALSE(render->isNull());
        for (EngineSystem* system :
             std::initializer_list<EngineSystem*>{window.get(), &canvases, render.get()})
            loop.AddSystem(system);
    }
    void TearDown() override {
        if (render) {
            for (EngineSystem* system :
                 std::initializer_list<EngineSystem*>{render.get(), &canvases, window.get()})
                loop.RemoveSystem(system);
        }
        UIFacadeFightScene::TearDown();
        render.reset();
        window.reset();
    }

    std::unique_ptr<Window> window;
    std::unique_ptr<RenderSystem> render;
    CanvasSystem canvases;
};

TEST_F(GameplayHudDrawTest, ACombinationAndADamageFlashOverTheFirstLevel) {
    BootWith("prefabs/services/LevelManager", "test/screens/ContentLoader_Game");
    Tap(OpenSpot());
    ASSERT_EQ(State(), GameState::Gameplay);
    auto* hud = GameplayScreenOf(facade);
    ASSERT_TRUE(hud);
    // Early in play, while the camera still frames the fighter: three quick kills and a hit.
    hud->Vignette()->PlayDamageEffect();
    for (int kill = 0; kill < 3; ++kill) {
        hud->ComboText()->Show();
        loop.RunFrames(2);
    }
    RunSeconds(0.2);  // the combo has popped in, the flash is near its height

    const std::filesystem::path dir = RenderTest::TempDir("screens");
    const std::string path = (dir / "hud_combo.png").string();
    render->RequestScreenshot(path);
    loop.RunFrames(1);
    std::vector<uint8_t> rgba;
    int w = 0, h = 0;
    std::string error;
    ASSERT_TRUE(ReadPng(path, rgba, w, h, &error)) << error;
    auto at = [&](int x, int y) {  // screen pixel, origin bottom-left
        const size_t i =
            (static_cast<size_t>(h - 1 - y) * static_cast<size_t>(w) + static_cast<size_t>(x)) * 4;
        return std::array<int, 3>{rgba[i], rgba[i + 1], rgba[i + 2]};
    };
    // The screen's edges glow red.
    const auto corner = at(6, h / 2);
    EXPECT_GT(corner[0], 170);
    EXPECT_GT(corner[0], corner[1] + 60);
    EXPECT_GT(corner[0], corner[2] + 60);
    // The combo label is yellow where its text is: somewhere along its row.
    const Vector2 label = CentreOf("Gameplay/Combo/Content/Label");
    int yellow = 0;
    for (int x = 0; x < w; ++x) {
        const auto c = at(x, static_cast<int>(label.y));
        if (c[0] > 200 && c[1] > 160 && c[2] < 120) ++yellow;
    }
    EXPECT_GT(yellow, 10) << "no yellow label pixels on the combo's row";
}

}  // namespace
}  // namespace screenstest
