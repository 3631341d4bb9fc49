// The sample screen of data/ui loaded as the game loads screens: every widget wired from data, the popup
// opened by its button with its fade and scale and closed again; under Xvfb it is drawn by the real renderer
// and captured (the captures are what docs/screenshots/ui_sample_*.png show).
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <filesystem>

#include "engine/anim/Tween.h"
#include "engine/anim/TweenSystem.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/AssetsRegistration.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/Prefab.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screenshot.h"
#include "engine/render/Window.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/ui/framework/BaseMenuScreen.h"
#include "game/ui/framework/FrameworkRegistration.h"
#include "game/ui/framework/Popup.h"
#include "game/ui/framework/UIScale.h"
#include "tests/engine/render/RenderTestSupport.h"

using namespace Engine;
using namespace DEV::Scripts::UI;

namespace {

class SampleScreenTest : public ::testing::Test {
protected:
    void SetUp() override {
        Time::ResetClock();
        Tweens::KillAll();
        Screen::SetSize(540, 960);
        RegisterAssetTypes(registry);
        RegisterFrameworkTypes(registry);
        database = std::make_unique<AssetDatabase>(JB_DATA_DIR, &registry);
        std::string error;
        prefab = database->Load<Prefab>("ui/sample_screen", error);
        ASSERT_TRUE(prefab) << error;
        Input::Reset();
        loop.AddSystem(&input);
        loop.AddSystem(&events);
        loop.AddSystem(&tweens);
    }
    void TearDown() override {
        world.Clear();
        Tweens::KillAll();
        Time::ResetClock();
    }
    GameObject* Spawn() {
        InstantiateParams params;
        params.registry = &registry;
        InstantiateResult r = TryInstantiate(*prefab, nullptr, params);
        EXPECT_TRUE(r.root) << r.error;
        return r.root;
    }
    template <typename T>
    T* Get(GameObject* root, const char* path) {
        Transform* t = root->transform()->Find(path);
        return t ? t->gameObject()->GetComponent<T>() : nullptr;
    }
    // Screen pixel of a rectangle's centre.
    static Vector2 CentreOf(RectTransform* rt) {
        Vector3 c[4];
        rt->GetWorldCorners(c);
        return {(c[0].x + c[2].x) * 0.5f, (c[0].y + c[2].y) * 0.5f};
    }
    void Click(Vector2 at) {
        Input::InjectPointer({1, PointerPhase::Down, at});
        loop.RunFrames(1);
        Input::InjectPointer({1, PointerPhase::Up, at});
        loop.RunFrames(1);
    }

    TypeRegistry registry;
    std::unique_ptr<AssetDatabase> database;
    std::shared_ptr<const Prefab> prefab;
    World world;
    FrameLoop loop{world};
    InputSystem input;
    EventSystem events;
    TweenSystem tweens;
};

TEST_F(SampleScreenTest, WidgetsComeWiredFromDataAndThePopupOpensAndCloses) {
    GameObject* root = Spawn();
    ASSERT_TRUE(root);
    loop.RunFrames(1);  // Start: the popup resets
    auto* slider = Get<Slider>(root, "Panel/Volume");
    ASSERT_TRUE(slider);
    EXPECT_FLOAT_EQ(slider->value(), 0.6f);
    EXPECT_TRUE(slider->fillRect());
    auto* timer = Get<Image>(root, "Panel/Timer/Fill");
    ASSERT_TRUE(timer);
    EXPECT_EQ(timer->type(), ImageType::Filled);
    EXPECT_EQ(timer->fillMethod(), FillMethod::Radial360);
    EXPECT_FLOAT_EQ(timer->fillAmount(), 0.65f);
    auto* title = Get<Text>(root, "Panel/Title");
    ASSERT_TRUE(title);
    EXPECT_NE(title->text().find("<size=110>"), std::string::npos);
    EXPECT_TRUE(Get<BaseMenuScreen>(root, "")->Opened());

    auto* dim = Get<CanvasGroup>(root, "Popup/Dim");
    auto* window = Get<UIScale>(root, "Popup/Window");
    ASSERT_TRUE(dim && window);
    EXPECT_FALSE(dim->blocksRaycasts());
    EXPECT_FLOAT_EQ(dim->alpha(), 0.0f);
    EXPECT_FALSE(window->IsActive());

    // The popup's own button opens it: the dim fades in and the window scales in on real time.
    Click(CentreOf(static_cast<RectTransform*>(root->transform()->Find("Panel/Buttons/OpenPopup"))));
    loop.RunFrames(30);
    EXPECT_TRUE(dim->blocksRaycasts());
    EXPECT_FLOAT_EQ(dim->alpha(), 1.0f);
    EXPECT_TRUE(window->IsActive());
    EXPECT_NEAR(window->transform()->localScale().x, 1.0f, 1e-4f);

    // While it shows, the dim takes the pointer: the slider beneath does not move.
    const Vector2 sliderLeft = CentreOf(slider->fillRect()) - Vector2{60, 0};
    Click(sliderLeft);
    EXPECT_FLOAT_EQ(slider->value(), 0.6f);

    Click(CentreOf(static_cast<RectTransform*>(root->transform()->Find("Popup/Window/Close"))));
    loop.RunFrames(30);
    EXPECT_FALSE(dim->blocksRaycasts());
    EXPECT_FLOAT_EQ(dim->alpha(), 0.0f);
    EXPECT_NEAR(window->transform()->localScale().x, 0.0f, 1e-4f);
    Click(sliderLeft);  // closed: the slider takes the press again
    EXPECT_LT(slider->value(), 0.6f);
}

TEST_F(SampleScreenTest, DrawnUnderXvfb) {
    JB_SKIP_WITHOUT_DISPLAY();
    std::string error;
    auto win = RenderTest::OpenTestWindow(&error);
    ASSERT_TRUE(win) << error;
    RenderSystem render(win.get());
    ASSERT_FALSE(render.isNull());
    CanvasSystem canvases;
    loop.AddSystem(win.get());
    loop.AddSystem(&canvases);
    loop.AddSystem(&render);
    GameObject* root = Spawn();
    ASSERT_TRUE(root);
    const std::filesystem::path dir = RenderTest::TempDir("ui");
    struct Shot {
        std::vector<uint8_t> rgba;
        int w = 0, h = 0;
        std::array<int, 3> At(Vector2 p) const {  // p in screen pixels, origin bottom-left
            const size_t i =
                (static_cast<size_t>(h - 1 - static_cast<int>(p.y)) * w + static_cast<int>(p.x)) * 4;
            return {rgba[i], rgba[i + 1], rgba[i + 2]};
        }
    };
    auto capture = [&](const std::string& name) {
        Shot shot;
        const std::string path = (dir / name).string();
        render.RequestScreenshot(path);
        loop.RunFrames(1);
        std::string readError;
        EXPECT_TRUE(ReadPng(path, shot.rgba, shot.w, shot.h, &readError)) << readError;
        return shot;
    };
    auto centre = [&](const char* path) {
        return CentreOf(static_cast<RectTransform*>(root->transform()->Find(path)));
    };
    loop.RunFrames(30);
    const Shot closed = capture("ui_sample_screen.png");
    ASSERT_EQ(closed.w, Screen::width());
    // The radial timer is orange at the top-right (filled from the top, clockwise) and bare at the top-left.
    const Vector2 timer = centre("Panel/Timer");
    const auto filled = closed.At(timer + Vector2{50, 50});
    const auto empty = closed.At(timer + Vector2{-50, 50});
    EXPECT_GT(filled[0], 200);
    EXPECT_LT(filled[2], 120);
    EXPECT_GT(empty[2], 180);
    // The slider's fill is blue left of its value and bare to the right.
    const Vector2 volume = centre("Panel/Volume");
    EXPECT_GT(closed.At(volume - Vector2{120, 0})[2], 200);
    EXPECT_LT(closed.At(volume - Vector2{120, 0})[0], 120);
    EXPECT_GT(closed.At(volume + Vector2{150, 0})[0], 180);

    Click(centre("Panel/Buttons/OpenPopup"));
    loop.RunFrames(40);
    const Shot open = capture("ui_sample_popup.png");
    // The popup window is white in the middle; the dim darkens the panel above it.
    const auto middle = open.At({static_cast<float>(open.w) / 2, static_cast<float>(open.h) / 2 + 40});
    EXPECT_GT(middle[0], 230);
    EXPECT_GT(middle[2], 230);
    EXPECT_LT(open.At(timer + Vector2{50, 250})[0], closed.At(timer + Vector2{50, 250})[0] - 60);
    loop.RemoveSystem(&render);
    loop.RemoveSystem(&canvases);
    loop.RemoveSystem(win.get());
}

}  // namespace
