// A small interface scene for tests: a world, a screen canvas with an input receiver and helpers to add
// images, buttons and pointer events.
#pragma once

#include <gtest/gtest.h>

#include <cstring>

#include "engine/anim/Tween.h"
#include "engine/core/Screen.h"
#include "engine/core/World.h"
#include "engine/render/UiDrawList.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace uitest {

using namespace Engine;

/// Whether two frames' interface lists are the same, byte for byte and command for command.
inline bool SameDrawList(const UiDrawList& a, const UiDrawList& b) {
    auto sameBytes = [](const void* x, const void* y, size_t n) {
        return n == 0 || std::memcmp(x, y, n) == 0;
    };
    if (a.vertices.size() != b.vertices.size() || a.indices.size() != b.indices.size() ||
        a.commands.size() != b.commands.size())
        return false;
    if (!sameBytes(a.vertices.data(), b.vertices.data(), a.vertices.size() * sizeof(UiVertex)) ||
        !sameBytes(a.indices.data(), b.indices.data(), a.indices.size() * sizeof(uint32_t)))
        return false;
    for (size_t i = 0; i < a.commands.size(); ++i) {
        const UiDrawCommand &x = a.commands[i], &y = b.commands[i];
        if (x.texture != y.texture || x.indexOffset != y.indexOffset || x.indexCount != y.indexCount ||
            x.clipped != y.clipped || x.alphaOnlyTexture != y.alphaOnlyTexture ||
            (x.clipped && !(x.clip == y.clip)))
            return false;
    }
    return true;
}

class UiFixture : public ::testing::Test {
protected:
    void SetUp() override {
        Screen::SetSize(540, 960);
        Tweens::KillAll();
        canvasObject = CreateUiObject("Canvas");
        canvas = canvasObject->AddComponent<Canvas>();
        raycaster = canvasObject->AddComponent<GraphicRaycaster>();
        root = static_cast<RectTransform*>(canvasObject->transform());
        Canvas::UpdateCanvases();
    }
    void TearDown() override {
        Tweens::KillAll();
        Screen::SetSize(540, 960);
    }

    /// An image under parent at anchors, pivot, size and anchored position (canvas units).
    Image* AddImage(Transform* parent, const std::string& name, Vector2 anchor, Vector2 size,
                    Vector2 pos = {}, Vector2 pivot = {0.5f, 0.5f}) {
        GameObject* go = CreateUiObject(name, parent);
        auto* rt = static_cast<RectTransform*>(go->transform());
        rt->SetAnchors(anchor, anchor);
        rt->SetPivot(pivot);
        rt->SetSizeDelta(size);
        rt->SetAnchoredPosition(pos);
        return go->AddComponent<Image>();
    }
    /// A button with an image, counting its clicks.
    Button* AddButton(Transform* parent, const std::string& name, Vector2 size, Vector2 pos, int* clicks) {
        Image* img = AddImage(parent, name, {0.5f, 0.5f}, size, pos);
        auto* b = img->gameObject()->AddComponent<Button>();
        if (clicks) b->onClick.AddListener([clicks] { ++*clicks; });
        return b;
    }
    /// Screen pixels of a canvas point measured from the canvas centre (540x960 screen, scale 0.5).
    static Vector2 ScreenAt(Vector2 fromCentre) {
        return {270 + fromCentre.x * 0.5f, 480 + fromCentre.y * 0.5f};
    }
    void Send(int pointer, PointerPhase phase, Vector2 screen) {
        events.ProcessPointer({pointer, phase, screen});
    }
    void Tap(int pointer, Vector2 screen) {
        Send(pointer, PointerPhase::Down, screen);
        Send(pointer, PointerPhase::Up, screen);
    }

    World world;
    EventSystem events;
    GameObject* canvasObject = nullptr;
    Canvas* canvas = nullptr;
    GraphicRaycaster* raycaster = nullptr;
    RectTransform* root = nullptr;
};

}  // namespace uitest
