// Whole layers handed over again: a canvas layer is reused untouched while its canvas hears of no change,
// and only the items of the rectangles it heard of are drawn again in place. Each case draws a scene until
// everything is kept, changes one thing, and expects the frame to be exactly the one drawn when every layer
// is made to walk all its items (a hierarchy change forces that), and to differ from the frame before.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/render/Camera.h"
#include "engine/render/UiTextureStore.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/Font.h"
#include "engine/ui/Text.h"

namespace uitest {
namespace {

class LayerReuseTest : public UiFixture {
public:
    void SetUp() override {
        UiFixture::SetUp();
        // A face of its own, so clearing its atlas disturbs no other test.
        font = Font::Load(std::string(JB_DATA_DIR) + "/fonts/DejaVuSans.ttf");
        ASSERT_TRUE(font);
        GameObject* cam = GameObject::Create("Camera");
        cam->SetTag("MainCamera");
        cam->transform()->SetPosition({0, 1, -10});
        camera = cam->AddComponent<Camera>();

        label = AddText(root, "Label", {0, 400}, "AB");
        handle = AddImage(root, "Handle", {0.5f, 0.5f}, {120, 120}, {0, -400});
        row = AddImage(root, "Row", {0.5f, 0.5f}, {900, 60}, {0, 200})->rectTransform();
        for (int i = 0; i < 20; ++i)
            AddImage(row, "Cell" + std::to_string(i), {0.5f, 0.5f}, {40, 40}, {-430.0f + 45.0f * i, 0});
        stretch = static_cast<RectTransform*>(CreateUiObject("Stretch", root)->transform());
        stretch->SetSizeDelta({200, 100});
        Image* fill = AddImage(stretch, "Fill", {0, 0}, {0, 0});
        fill->rectTransform()->SetAnchors({0, 0}, {1, 1});
        fill->rectTransform()->SetSizeDelta({0, 0});
        GameObject* inner = CreateUiObject("Inner", root);
        inner->AddComponent<Canvas>();
        pip = AddImage(inner->transform(), "Pip", {0.5f, 0.5f}, {30, 30}, {200, -200});
        spare = GameObject::Create("Spare", root);

        GameObject* other = CreateUiObject("Other");
        other->AddComponent<Canvas>()->sortingOrder = 1;
        big = AddText(other->transform(), "Big", {0, -200}, "x");

        bar = CreateUiObject("Bar");
        bar->AddComponent<Canvas>()->renderMode = RenderMode::WorldSpace;
        static_cast<RectTransform*>(bar->transform())->SetSizeDelta({2, 0.25f});
        bar->transform()->SetPosition({1, 2, 0});
        AddImage(bar->transform(), "Health", {0.5f, 0.5f}, {2, 0.25f})->SetColor({1, 0, 0, 1});
    }

    Text* AddText(Transform* parent, const std::string& name, Vector2 pos, const std::string& text) {
        GameObject* go = CreateUiObject(name, parent);
        auto* rt = static_cast<RectTransform*>(go->transform());
        rt->SetSizeDelta({400, 100});
        rt->SetAnchoredPosition(pos);
        Text* t = go->AddComponent<Text>();
        t->SetFont(font);
        t->SetText(text);
        return t;
    }

    UiDrawList Draw() {
        UiDrawList list;
        CanvasSystem::Build(list);
        return list;
    }
    /// The frame as it is drawn when every layer walks all its items.
    UiDrawList DrawEverything() {
        spare->transform()->SetAsFirstSibling();  // a hierarchy change: no layer is reused whole
        return Draw();
    }

    std::shared_ptr<Font> font;
    Camera* camera = nullptr;
    Text* label = nullptr;
    Text* big = nullptr;
    Image* handle = nullptr;
    Image* pip = nullptr;
    RectTransform* row = nullptr;
    RectTransform* stretch = nullptr;
    GameObject* spare = nullptr;
    GameObject* bar = nullptr;
};

struct Case {
    const char* name;
    std::function<void(LayerReuseTest&)> change;
    /// The change is made while another layer draws, after this one was: it shows one frame later, as it
    /// did when every layer walked its items each frame.
    bool nextFrame = false;
};

/// One change of each kind a layer can see, on each kind of layer.
std::vector<Case> Changes() {
    return {
        {"one rectangle moved",
         [](LayerReuseTest& t) {
             t.handle->rectTransform()->SetAnchoredPosition({50, -380});
         }},
        {"one element tinted",
         [](LayerReuseTest& t) {
             t.handle->SetTint({0.5f, 0.5f, 0.5f, 1});
         }},
        {"one element recoloured",
         [](LayerReuseTest& t) {
             t.handle->SetColor({0, 1, 0, 1});
         }},
        {"more rectangles moved than are named",
         [](LayerReuseTest& t) {
             t.row->SetAnchoredPosition({0, 150});
         }},
        {"a label lengthened", [](LayerReuseTest& t) { t.label->SetText("ABCDEF"); }},
        {"a label's glyphs swapped", [](LayerReuseTest& t) { t.label->SetText("CD"); }},
        {"a stretched element's parent resized in place",
         [](LayerReuseTest& t) {
             t.stretch->SetSizeDelta({300, 150});
         }},
        {"an element on a nested canvas moved",
         [](LayerReuseTest& t) {
             t.pip->rectTransform()->SetAnchoredPosition({220, -180});
         }},
        {"camera moved",
         [](LayerReuseTest& t) {
             t.camera->transform()->SetPosition({0.5f, 1, -8});
         }},
        {"screen resized", [](LayerReuseTest&) { Screen::SetSize(720, 1280); }},
        {"the glyph atlas cleared by a label on another canvas",
         [](LayerReuseTest& t) {
             // Huge glyphs overflow the atlas, which is cleared and filled again from the start.
             static_cast<RectTransform*>(t.big->transform())->SetSizeDelta({4000, 4000});
             t.big->SetFontSize(900);
             t.big->SetText("QWERTYUIOPSDFGHJKLZXCVNM");
         },
         true},
        {"one element faded out by its tint",
         [](LayerReuseTest& t) {
             t.handle->SetTint({1, 1, 1, 0});
         }},
    };
}

TEST_F(LayerReuseTest, AReusedLayerIsTheFrameEveryItemWouldDraw) {
    for (const Case& c : Changes()) {
        SCOPED_TRACE(c.name);
        Screen::SetSize(540, 960);
        Draw();
        const UiDrawList was = DrawEverything();
        Draw();
        ASSERT_TRUE(SameDrawList(Draw(), was));  // reused whole, nothing changed
        c.change(*this);
        UiDrawList now = Draw();
        if (c.nextFrame) now = Draw();
        EXPECT_FALSE(SameDrawList(now, was));
        EXPECT_TRUE(SameDrawList(now, DrawEverything()));
        // And the frame after is kept as it is.
        EXPECT_TRUE(SameDrawList(Draw(), now));
    }
}

TEST_F(LayerReuseTest, EachRenderHandsOverItsFramesListWithoutCopyingIt) {
    // The list goes to the renderer by exchange and an earlier list's room comes back to build in: what the
    // renderer takes is always the last frame's, whether or not it took the one before.
    CanvasSystem system;
    UiDrawList taken;
    for (int frame = 0; frame < 6; ++frame) {
        SCOPED_TRACE(frame);
        handle->rectTransform()->SetAnchoredPosition({10.0f * frame, -400});
        system.Render();
        if (frame == 3) {  // a frame the renderer missed
            handle->SetTint({0.5f, 0.5f, 0.5f, 1});
            system.Render();
        }
        UiTextureStore::TakeSubmitted(taken);
        EXPECT_TRUE(SameDrawList(taken, Draw()));
        EXPECT_FALSE(taken.commands.empty());
    }
    UiTextureStore::TakeSubmitted(taken);
    EXPECT_TRUE(taken.commands.empty());  // nothing handed over since
}

TEST_F(LayerReuseTest, AListComingBackKeepsOnlyTheLayersThatStillHold) {
    // The lists going round between the canvas system and the renderer come back holding frames two or
    // one before (when the renderer missed one): every change, on any layer, must still reach the list the
    // renderer takes, as a list built from nothing would have it, and so must the frames after it.
    CanvasSystem system;
    UiDrawList taken;
    int frame = 0;
    auto render = [&] {
        system.Render();
        if (++frame % 5 == 0) system.Render();  // now and then a frame the renderer misses
        UiTextureStore::TakeSubmitted(taken);
    };
    for (const Case& c : Changes()) {
        SCOPED_TRACE(c.name);
        for (int i = 0; i < 3; ++i)
            render();
        const UiDrawList was = Draw();
        c.change(*this);
        for (int i = 0; i < 4; ++i) {
            render();
            if (i == 0 && c.nextFrame) continue;
            EXPECT_TRUE(SameDrawList(taken, Draw()));
        }
        EXPECT_FALSE(SameDrawList(taken, was));
    }
}

}  // namespace
}  // namespace uitest
