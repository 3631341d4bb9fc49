// The sandbox drawn by the real GL ES 3 backend under Xvfb, captured to PNG and checked pixel by pixel: the
// sky gradient, lit faces, particles after a burst, and a per-renderer override that leaves its twin alone.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "engine/core/FrameLoop.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/SandboxScene.h"
#include "engine/render/Screenshot.h"
#include "engine/render/UiDrawList.h"
#include "engine/render/Window.h"
#include "tests/engine/render/RenderTestSupport.h"

using namespace Engine;
using RenderTest::Image;

namespace {

// Gives each test a real window, a GL renderer and the loaded sandbox scene, driven by one frame
// loop. Pictures are checked through PNG files, so a test covers the whole way from the scene to
// the saved pixels.
class GpuSandboxTest : public ::testing::Test {
protected:
    void SetUp() override {
        JB_SKIP_WITHOUT_DISPLAY();
        Time::ResetClock();
        RenderSettings::Reset();
        std::string error;
        window = RenderTest::OpenTestWindow(&error, 270, 480);
        ASSERT_TRUE(window) << error;
        render = std::make_unique<RenderSystem>(window.get());
        // A null renderer would draw nothing, so stopping here gives a clearer failure than wrong
        // pixels later.
        ASSERT_FALSE(render->isNull()) << "the GL backend did not start";
        loop.AddSystem(window.get());
        loop.AddSystem(render.get());
        std::vector<std::string> errors;
        roots = SandboxScene::Load(std::string(JB_DATA_DIR) + "/scenes/sandbox.json", &errors);
        ASSERT_TRUE(errors.empty()) << errors.front();
    }
    // GoogleTest calls this even when SetUp skipped or failed, so the window and renderer may
    // still be empty. The scene goes first, while the renderer exists, and the renderer goes
    // before the window whose pointer it was given. The loop still holds both pointers and must
    // not run again afterwards.
    void TearDown() override {
        world.Clear();
        render.reset();
        window.reset();
        RenderSettings::Reset();
    }

    // Runs frames, asks for a screenshot of the last one and reads it back from the PNG.
    Image Capture(int frames, const std::string& name) {
        // The request has to be in place before the last frame runs: Capture(18) runs 17 frames,
        // asks, then runs one more, and Capture(1) runs none beforehand.
        loop.RunFrames(frames - 1);
        const std::string path = RenderTest::TempDir("render") + "/" + name;
        render->RequestScreenshot(path);
        loop.RunFrames(1);
        Image img;
        std::string error;
        // An ASSERT cannot be used in a function that returns a value, so after a failed read the
        // caller gets whatever the image holds and must check its size itself.
        EXPECT_TRUE(ReadPng(path, img.rgba, img.width, img.height, &error)) << error;
        return img;
    }

    // Null both when no object has the name and when the object lacks the component, so callers
    // check before use.
    template <typename T>
    T* Find(const std::string& name) {
        GameObject* go = world.Find(name);
        return go ? go->GetComponent<T>() : nullptr;
    }

    World world;
    FrameLoop loop{world};
    std::unique_ptr<Window> window;
    std::unique_ptr<RenderSystem> render;
    std::vector<GameObject*> roots;
};

int CountPink(const Image& img) {
    int n = 0;
    // Four bytes per pixel; the bound skips an incomplete last pixel and gives 0 for an empty
    // image.
    for (size_t i = 0; i + 3 < img.rgba.size(); i += 4) {
        const int r = img.rgba[i], g = img.rgba[i + 1], b = img.rgba[i + 2];
        // Pink has both red and blue well above green: (255, 120, 200) differs by 135 and 80 and
        // counts, while a plain red (220, 40, 40) has no blue excess and does not.
        if (r - g > 80 && b - g > 40) ++n;
    }
    return n;
}

TEST_F(GpuSandboxTest, SandboxFrameShowsSkyLitFacesParticlesAndOverride) {
    const Image img = Capture(18, "sandbox.png");
    ASSERT_EQ(img.width, 270);
    ASSERT_EQ(img.height, 480);
    Camera* cam = Camera::main();
    ASSERT_NE(cam, nullptr);

    // The sky's gradient at the top of the frame, as the sky material defines it along that pixel's view ray.
    {
        const auto& sky = RenderSettings::skybox();
        ASSERT_NE(sky, nullptr);
        // Two rows from the top of the 480, as y counts up from the bottom. The half added below
        // aims the ray through the pixel's centre.
        const float sx = 135, sy = 478;
        const Vector3 dir = cam->ScreenPointToRay({sx + 0.5f, sy + 0.5f, 0}).direction;
        EXPECT_GT(dir.y, 0.02f) << "the sandbox camera should see sky above the horizon";
        // The blend is 0 at the horizon and reaches 1 straight up or down; with an exponent of
        // 0.5, a height of 0.25 would give 0.5.
        const float t = std::pow(std::fabs(dir.y), sky->GetFloat(Shader::SkyExponentId()));
        const int far = dir.y >= 0 ? Shader::SkyTopColorId() : Shader::SkyBottomColorId();
        const Color want =
            Color::Lerp(sky->GetColor(Shader::SkyHorizonColorId()), sky->GetColor(far), t) * 255.0f;
        const Color got = img.AverageAt(sx, sy, 0);
        EXPECT_NEAR(got.r, want.r, 6);
        EXPECT_NEAR(got.g, want.g, 6);
        EXPECT_NEAR(got.b, want.b, 6);
    }

    // Two faces of one lit box: both red, in clearly different shades.
    auto* twinA = Find<MeshRenderer>("TwinA");
    auto* twinB = Find<MeshRenderer>("TwinB");
    ASSERT_TRUE(twinA && twinB);
    {
        const Transform* t = twinA->transform();
        // In the box's own space the faces lie 0.5 from the centre, so this is the middle of the
        // top face whatever the object's size or turn.
        const Vector3 top = t->TransformPoint({0, 0.5f, 0});
        const Vector3 toCamera = (cam->transform()->position() - t->position()).normalized();
        // The side face that looks most toward the camera.
        Vector3 best;
        // Below any dot product of two unit vectors, so the first direction is always taken and
        // best is never left unset.
        float bestDot = -2;
        for (const Vector3& n : {Vector3::right(), Vector3::left(), Vector3::forward(), Vector3::back()}) {
            const float d = Vector3::Dot(t->TransformDirection(n), toCamera);
            if (d > bestDot) bestDot = d, best = n;
        }
        const Vector3 side = t->TransformPoint(best * 0.5f + Vector3(0, -0.1f, 0));
        const Vector3 s1 = cam->WorldToScreenPoint(top), s2 = cam->WorldToScreenPoint(side);
        const Color c1 = img.AverageAt(s1.x, s1.y, 1), c2 = img.AverageAt(s2.x, s2.y, 1);
        for (const Color& c : {c1, c2}) {
            EXPECT_GT(c.r, c.g + 40) << "face is not the box's red";
            EXPECT_GT(c.r, c.b + 40) << "face is not the box's red";
        }
        EXPECT_GT(std::fabs(RenderTest::Luma(c1) - RenderTest::Luma(c2)), 12.0f) << "faces shaded alike";
    }

    // The twins share one red material; only TwinB's override makes it teal, and the material stays red.
    {
        // Comparing the pointers shows that the colours differ through the override and not
        // through a second material.
        ASSERT_EQ(twinA->sharedMaterial(), twinB->sharedMaterial());
        const Color shared = twinA->sharedMaterial()->color();
        EXPECT_GT(shared.r, 0.8f);
        const Vector3 a = cam->WorldToScreenPoint(twinA->transform()->TransformPoint({0, 0.5f, 0}));
        const Vector3 b = cam->WorldToScreenPoint(twinB->transform()->TransformPoint({0, 0.5f, 0}));
        const Color ca = img.AverageAt(a.x, a.y, 1), cb = img.AverageAt(b.x, b.y, 1);
        EXPECT_GT(ca.r, ca.g + 40);
        EXPECT_GT(cb.g, cb.r + 40) << "override not drawn";
        EXPECT_GT(cb.b, cb.r + 30) << "override not drawn";
    }

    // The burst's pink particles are on screen; clearing them removes every pink pixel.
    {
        const int pink = CountPink(img);
        // Also keeps the later comparison meaningful: 41 pink pixels allow up to 3 afterwards,
        // whereas with fewer than 10 the integer division would give 0 and no count could be below
        // it.
        EXPECT_GT(pink, 40);
        auto* burst = Find<ParticleSystem>("Burst");
        ASSERT_NE(burst, nullptr);
        EXPECT_GT(burst->particleCount(), 0);
        burst->Stop(true, true);
        // Captured one frame later, so the particles are the main difference between the two
        // pictures.
        const Image after = Capture(1, "sandbox-no-particles.png");
        EXPECT_LT(CountPink(after), pink / 10);
    }
}

TEST_F(GpuSandboxTest, UiListIsDrawnOverTheSceneClippedAndTinted) {
    loop.RunFrames(2);
    // A white-texture quad clipped to its left half, and a glyph-style coverage texture tinted green.
    const uint8_t coverage[4 * 4] = {255, 0, 0, 255, 255, 0, 0, 255, 255, 0, 0, 255, 255, 0, 0, 255};
    const TextureId atlas = UiTextures::Create(2, 2, coverage);
    auto quad = [](UiDrawList& l, float x0, float y0, float x1, float y1, uint32_t color) {
        // Taken before the corners are added, so each quad's indices point at its own vertices:
        // the second quad starts at 4 and gets 4, 5, 6, 4, 6, 7.
        const auto base = static_cast<uint32_t>(l.vertices.size());
        l.vertices.push_back({x0, y0, 0, 0, color});
        l.vertices.push_back({x1, y0, 1, 0, color});
        l.vertices.push_back({x1, y1, 1, 1, color});
        l.vertices.push_back({x0, y1, 0, 1, color});
        for (uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u})
            l.indices.push_back(base + i);
    };
    UiDrawList list;
    quad(list, 20, 20, 120, 120, Color(0.1f, 0.2f, 0.9f, 1).ToRGBA8());
    // Draws the first six indices. The clip starts at x 20 and is 50 wide, so of a quad reaching
    // to 120 only the part up to 70 may appear.
    list.commands.push_back({0, 0, 6, true, Rect(20, 20, 50, 100), false});
    quad(list, 150, 20, 250, 120, Color(0.1f, 0.9f, 0.2f, 1).ToRGBA8());
    // Starts at index 6, where the second quad's indices begin, and has clipping off, so its rect
    // is left empty.
    list.commands.push_back({atlas, 6, 6, false, {}, true});
    UiTextures::Submit(list);
    const std::string path = RenderTest::TempDir("render") + "/ui.png";
    // Must come before Render and Present, which are called directly here instead of through the
    // loop; the file is read straight after them.
    render->RequestScreenshot(path);
    render->Render();
    render->Present();
    Image img;
    ASSERT_TRUE(ReadPng(path, img.rgba, img.width, img.height));
    // Both points lie inside the first quad, but only x 40 is within the clip; x 100 must show the
    // scene behind.
    const Color inside = img.AverageAt(40, 70, 1), clipped = img.AverageAt(100, 70, 1);
    EXPECT_NEAR(inside.b, 0.9f * 255, 4);
    EXPECT_NEAR(inside.r, 0.1f * 255, 4);
    EXPECT_GT(std::fabs(clipped.b - inside.b) + std::fabs(clipped.r - inside.r), 30) << "scissor not applied";
    const Color glyph = img.AverageAt(200, 70, 1);
    EXPECT_NEAR(glyph.g, 0.9f * 255, 4);
    EXPECT_NEAR(glyph.r, 0.1f * 255, 4);
    // One for each command submitted, so neither was dropped or merged.
    EXPECT_EQ(render->stats().uiCommands, 2);
    UiTextures::Release(atlas);
}

}  // namespace
