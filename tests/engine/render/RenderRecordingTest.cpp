// The render system on the null GPU: what a frame records. Renderers sharing a mesh become one instanced
// batch, overrides reach the instance colour without touching the material, culling drops what is out of
// view, transparent draws are sorted far to near, and particles become billboards.
#include <gtest/gtest.h>

#include "engine/core/FrameLoop.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/UiDrawList.h"
#include "tests/engine/render/RenderTestSupport.h"

using namespace Engine;

namespace {

// Builds small scenes, runs the frame loop and reads back what was recorded, without looking at
// any pixels. SetUp ties the loop to the render system and prepares the scene, Box adds one
// renderer at a position, and RunFrames does the recording. Tests then compare the first view's
// batches and instances, and the per-frame stats, with counts worked out by hand. Scene changes
// show up only after another RunFrames.
class RenderRecordingTest : public ::testing::Test {
protected:
    void SetUp() override { RenderTest::StartRecordingScene(loop, render); }
    MeshRenderer* Box(Vector3 pos, std::shared_ptr<Material> mat, PrimitiveType type = PrimitiveType::Cube) {
        GameObject* go = GameObject::Create("Box");
        go->transform()->SetPosition(pos);
        auto* r = go->AddComponent<MeshRenderer>();
        r->SetPrimitive(type);
        r->SetSharedMaterial(std::move(mat));
        return r;
    }
    // Describes the last recorded frame, so run the loop before calling it.
    const ViewPacket& View() const { return render.lastFrame().views[0]; }

    // Declared before the loop, which is constructed from it. Members are destroyed in reverse
    // order, so the render system and the loop go before the world.
    World world;
    FrameLoop loop{world};
    RenderSystem render;
};

TEST_F(RenderRecordingTest, SharedMeshesBatchAndOverridesStayPerRenderer) {
    ASSERT_TRUE(render.isNull());
    auto red = Material::Create("Red");
    red->SetColor(Color::red());
    MeshRenderer* a = Box({-1, 0, 0}, red);
    MeshRenderer* b = Box({1, 0, 0}, red);
    Box({0, 1, 0}, red, PrimitiveType::Sphere);
    MaterialPropertyBlock block;
    block.SetColor("_BaseColor", Color::green());
    b->SetPropertyBlock(block);
    loop.RunFrames(1);

    ASSERT_EQ(render.lastFrame().viewCount, 1u);
    // Two cubes and one sphere give two batches; the override on b must not split the cube batch.
    EXPECT_EQ(View().opaque.size(), 2u) << "one batch per mesh";
    EXPECT_EQ(render.stats().renderers, 3);
    int greens = 0, reds = 0;
    for (const MeshInstance& i : View().instances) {
        // Each comparison adds 0 or 1. Only b is overridden, so a and the sphere stay red.
        greens += i.color[1] == 1.0f && i.color[0] == 0.0f;
        reds += i.color[0] == 1.0f && i.color[1] == 0.0f;
    }
    EXPECT_EQ(greens, 1);
    EXPECT_EQ(reds, 2);
    EXPECT_EQ(red->color(), Color::red()) << "the shared material is untouched";
    EXPECT_EQ(a->EffectiveColor(Shader::BaseColorId()), Color::red());
    EXPECT_EQ(b->EffectiveColor(Shader::BaseColorId()), Color::green());

    // A renderer's own material is a copy: changing it leaves the shared one alone.
    a->material()->SetColor(Color::blue());
    EXPECT_EQ(red->color(), Color::red());
    // Asking for a's own material also changes what its sharedMaterial() returns, so a and b no
    // longer match.
    EXPECT_NE(a->sharedMaterial(), b->sharedMaterial());
}

TEST_F(RenderRecordingTest, CullingLayersAndDisabledRenderersAreLeftOut) {
    auto mat = Material::Create();
    Box({0, 0, 0}, mat);
    Box({0, 0, -30}, mat);   // behind the camera
    Box({500, 0, 10}, mat);  // far off to the side
    MeshRenderer* hidden = Box({0, 2, 0}, mat);
    hidden->SetEnabled(false);
    MeshRenderer* layered = Box({0, -2, 0}, mat);
    layered->gameObject()->SetLayer(5);
    // Clears bit 5, the layer given to the last box, and leaves the other layers visible.
    Camera::main()->SetCullingMask(~(1u << 5));
    loop.RunFrames(1);
    EXPECT_EQ(render.stats().renderers, 1);
    // Only the box behind the camera and the one far to the side count as culled; the disabled and
    // the masked one are left out of this figure.
    EXPECT_EQ(render.stats().culled, 2);
    hidden->SetEnabled(true);
    loop.RunFrames(1);
    EXPECT_EQ(render.stats().renderers, 2);
}

TEST_F(RenderRecordingTest, TransparentDrawsSortFarToNearAndCastNoShadow) {
    auto glass = Material::Create("Glass");
    glass->SetTransparent(true);
    // The lambda is called on the spot to build the block. This cube still has to share a batch
    // with the one at z = 5, which has no override.
    Box({0, 0, 2}, glass)->SetPropertyBlock([] {
        MaterialPropertyBlock b;
        b.SetColor("_BaseColor", Color(0, 0, 1, 0.5f));
        return b;
    }());
    Box({0, 0, 8}, glass, PrimitiveType::Sphere);
    Box({0, 0, 5}, glass);
    loop.RunFrames(1);
    const auto& t = View().transparent;
    // Far sphere first, then the two cubes, which are neighbours in depth order and so share a batch.
    ASSERT_EQ(t.size(), 2u);
    EXPECT_EQ(t[0].instanceCount, 1u);
    EXPECT_EQ(t[1].instanceCount, 2u);
    std::vector<float> z;
    for (const MeshInstance& i : View().instances)
        z.push_back(i.model[14]);
    // Elements 12 to 14 of the model matrix hold the translation, so 14 is z. The boxes were
    // created at 2, 8, 5, so this order can only come from sorting.
    EXPECT_EQ(z, (std::vector<float>{8, 5, 2}));
    for (const MeshBatch& b : t)
        EXPECT_FALSE(b.castShadows);
}

TEST_F(RenderRecordingTest, SunSkyAndParticlesAreRecorded) {
    GameObject* sun = GameObject::Create("Sun");
    sun->transform()->SetEulerAngles({90, 0, 0});  // straight down
    sun->AddComponent<Light>()->SetIntensity(0.5f);
    auto sky = Material::Create("Sky", ShadingModel::Sky);
    sky->SetColor(Shader::SkyTopColorId(), Color::blue());
    RenderSettings::SetSkybox(sky);
    GameObject* fx = GameObject::Create("Fx");
    auto* ps = fx->AddComponent<ParticleSystem>();
    ps->main().playOnAwake = false;
    // The system never plays, so the particles come from this call alone and the count is exact.
    ps->Emit(12);
    loop.RunFrames(1);
    EXPECT_TRUE(View().hasSun);
    // toSun points against the light's direction: light going straight down gives +y.
    EXPECT_NEAR(View().toSun.y, 1.0f, 1e-5f);
    EXPECT_FLOAT_EQ(View().sunColor.r, 0.5f);
    EXPECT_TRUE(View().drawSky);
    EXPECT_EQ(View().skyTop, Color::blue());
    EXPECT_EQ(render.stats().particles, 12);
    ASSERT_EQ(View().particleBatches.size(), 1u);
    EXPECT_EQ(View().particleBatches[0].instanceCount, 12u);
}

TEST_F(RenderRecordingTest, HeadlessUiTexturesKeepTheirPixelsAndListsAreConsumedOnce) {
    const uint8_t px[4] = {1, 2, 3, 4};
    const TextureId id = UiTextures::Create(1, 1, px);
    EXPECT_NE(id, 0u);
    UiDrawList list;
    list.vertices.resize(3);
    list.indices = {0, 1, 2};
    list.commands.push_back({id, 0, 3, false, {}, false});
    UiTextures::Submit(list);
    loop.RunFrames(1);
    EXPECT_EQ(render.stats().uiCommands, 1);
    // Nothing is submitted before this second frame, so a list kept from the first would show up
    // as a count of 1.
    loop.RunFrames(1);
    EXPECT_EQ(render.stats().uiCommands, 0) << "a list is drawn in the frame it was submitted for";
    UiTextures::Release(id);
    // A screenshot on the null GPU is skipped with a warning, never a crash.
    render.RequestScreenshot("/nonexistent/never.png");
    // The request is made between frames, so one more frame is run with it pending; the test
    // passes by getting through it.
    loop.RunFrames(1);
}

}  // namespace
