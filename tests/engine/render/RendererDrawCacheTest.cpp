// A renderer keeps its draw data (model matrix, world bounds, colours, parameters) between frames. Each case
// draws a frame, changes one thing the data is made of (the renderer's pose, its parent's, its mesh or the
// mesh's geometry, its material, the material's values, its overrides, its shadow switches), and checks that
// the very next frame draws the change.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>

#include "engine/core/FrameLoop.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Renderer.h"
#include "tests/engine/render/RenderTestSupport.h"

using namespace Engine;

namespace {

/// A transform of another type: adding one replaces the object's transform with a new one.
class PlainTransform final : public Transform {};

/// A camera at z = -10 looking along +Z, and one box on a parent object at the origin. A unit box at x = 8 is
/// outside the view; one 12 m wide there reaches into it.
struct Scene {
    Scene() {
        RenderTest::StartRecordingScene(loop, render);
        grey->SetColor(Color(0.5f, 0.5f, 0.5f, 1));
        rig = GameObject::Create("Rig")->transform();
        GameObject* go = GameObject::Create("Box");
        go->transform()->SetParent(rig, false);
        box = go->AddComponent<MeshRenderer>();
        box->SetPrimitive(PrimitiveType::Cube);
        box->SetSharedMaterial(grey);
    }
    const ViewPacket& View() const { return render.lastFrame().views[0]; }
    const MeshInstance& Drawn() const { return View().instances.at(0); }
    void Aside() { box->transform()->SetLocalPosition({8, 0, 0}); }
    static std::vector<MeshVertex> WideBox() { return Mesh::CreateBox({12, 1, 1})->vertices(); }

    World world;
    FrameLoop loop{world};
    RenderSystem render;
    std::shared_ptr<Material> grey = Material::Create("Grey");
    Transform* rig = nullptr;
    MeshRenderer* box = nullptr;
};

struct RendererChange {
    const char* name;
    void (*setup)(Scene& s);  ///< Before the first frame (may be null).
    void (*apply)(Scene& s);  ///< Between the first and the second frame.
    void (*check)(Scene& s);  ///< On the second frame.
};
void PrintTo(const RendererChange& c, std::ostream* os) {
    *os << c.name;
}

class RendererDrawCacheTest : public ::testing::TestWithParam<RendererChange> {};

TEST_P(RendererDrawCacheTest, TheNextFrameDrawsTheChange) {
    Scene s;
    if (GetParam().setup) GetParam().setup(s);
    s.loop.RunFrames(1);
    GetParam().apply(s);
    s.loop.RunFrames(1);
    GetParam().check(s);
    // Whatever the case, a drawn box is drawn where its transform is, and still after a further move: the
    // news of the change must not leave the renderer deaf to the next one.
    for (int frame = 0; frame < 2; ++frame) {
        if (frame == 1) {
            s.box->transform()->SetPosition(s.box->transform()->position() + Vector3{0.25f, 0, 0});
            s.loop.RunFrames(1);
        }
        if (s.View().instances.empty()) break;
        const float* m = s.box->transform()->localToWorldMatrix().data();
        EXPECT_EQ(std::vector<float>(m, m + 16), std::vector<float>(s.Drawn().model, s.Drawn().model + 16))
            << "frame " << frame;
    }
}

void ExpectColor(const float c[4], const Color& want) {
    EXPECT_EQ(Color(c[0], c[1], c[2], c[3]), want);
}
void ExpectDrawn(Scene& s) {
    EXPECT_EQ(s.render.stats().renderers, 1);
    EXPECT_EQ(s.render.stats().culled, 0);
}
void ExpectCulled(Scene& s) {
    EXPECT_EQ(s.render.stats().renderers, 0);
    EXPECT_EQ(s.render.stats().culled, 1);
}
// Neither drawn nor counted as culled: nothing to draw.
void ExpectNothingTried(Scene& s) {
    EXPECT_EQ(s.render.stats().renderers, 0);
    EXPECT_EQ(s.render.stats().culled, 0);
}
MaterialPropertyBlock Block(const char* name, const Color& c) {
    MaterialPropertyBlock b;
    b.SetColor(name, c);
    return b;
}

const RendererChange kChanges[] = {
    // The pose and the bounds.
    {"MoveRenderer", nullptr,
     [](Scene& s) {
         s.box->transform()->SetLocalPosition({1, 2, 3});
     },
     [](Scene& s) { EXPECT_EQ(s.Drawn().model[13], 2.0f); }},
    {"MoveParent", nullptr,
     [](Scene& s) {
         s.rig->SetPosition({-2, 0, 0});
     },
     [](Scene& s) { EXPECT_EQ(s.Drawn().model[12], -2.0f); }},
    {"ScaleParent", nullptr,
     [](Scene& s) {
         s.rig->SetLocalScale({2, 2, 2});
     },
     [](Scene& s) { EXPECT_EQ(s.Drawn().model[0], 2.0f); }},
    {"MoveIntoView", [](Scene& s) { s.Aside(); }, [](Scene& s) { s.box->transform()->SetLocalPosition({}); },
     ExpectDrawn},
    {"MoveOutOfView", nullptr, [](Scene& s) { s.Aside(); }, ExpectCulled},
    {"ParentMovesItOutOfView", nullptr,
     [](Scene& s) {
         s.rig->SetPosition({0, 9, 0});
     },
     ExpectCulled},
    {"NewTransformMoved", nullptr,
     [](Scene& s) {
         s.box->gameObject()->AddComponent<PlainTransform>();
         s.box->transform()->SetLocalPosition({0, 2, 0});
     },
     [](Scene& s) {
         EXPECT_NE(dynamic_cast<PlainTransform*>(s.box->transform()), nullptr);
         EXPECT_EQ(s.Drawn().model[13], 2.0f);
     }},
    {"NewParentMoved", nullptr,
     [](Scene& s) {
         Transform* other = GameObject::Create("Other")->transform();
         s.box->transform()->SetParent(other, false);
         other->SetPosition({0, -1, 0});
     },
     [](Scene& s) { EXPECT_EQ(s.Drawn().model[13], -1.0f); }},
    {"LeavesTheCamerasLayers", [](Scene&) { Camera::main()->SetCullingMask(~(1u << 5)); },
     [](Scene& s) { s.box->gameObject()->SetLayer(5); },
     [](Scene& s) {
         EXPECT_EQ(s.render.stats().renderers, 0);
         EXPECT_EQ(s.render.stats().culled, 0);
     }},
    {"SwapMesh", nullptr, [](Scene& s) { s.box->SetPrimitive(PrimitiveType::Sphere); },
     [](Scene& s) { EXPECT_EQ(s.View().opaque.at(0).mesh, Mesh::Primitive(PrimitiveType::Sphere).get()); }},
    {"SwapToAWiderMesh", [](Scene& s) { s.Aside(); },
     [](Scene& s) {
         s.box->SetMesh(Mesh::CreateBox({12, 1, 1}));
     },
     ExpectDrawn},
    {"WidenTheMeshInPlace",
     [](Scene& s) {
         s.Aside();
         s.box->SetMesh(Mesh::CreateBox({1, 1, 1}));
     },
     [](Scene& s) {
         std::vector<uint32_t> indices = s.box->mesh()->indices();
         s.box->mesh()->SetGeometry(Scene::WideBox(), std::move(indices));
     },
     ExpectDrawn},
    {"EmptyTheMeshInPlace",
     [](Scene& s) {
         s.box->SetMesh(Mesh::CreateBox({1, 1, 1}));
     },
     [](Scene& s) { s.box->mesh()->SetGeometry({}, {}); }, ExpectNothingTried},
    {"FillAnEmptyMeshInPlace", [](Scene& s) { s.box->SetMesh(std::make_shared<Mesh>()); },
     [](Scene& s) {
         Mesh* cube = Mesh::Primitive(PrimitiveType::Cube).get();
         s.box->mesh()->SetGeometry(cube->vertices(), cube->indices());
     },
     ExpectDrawn},
    {"SwapToAnEmptyMesh", nullptr, [](Scene& s) { s.box->SetMesh(std::make_shared<Mesh>()); },
     ExpectNothingTried},
    {"SwapToNoMesh", nullptr, [](Scene& s) { s.box->SetMesh(nullptr); }, ExpectNothingTried},
    {"SwapFromNoMesh", [](Scene& s) { s.box->SetMesh(nullptr); },
     [](Scene& s) { s.box->SetPrimitive(PrimitiveType::Cube); }, ExpectDrawn},
    // The look.
    {"MaterialColor", nullptr, [](Scene& s) { s.grey->SetColor(Color::blue()); },
     [](Scene& s) { ExpectColor(s.Drawn().color, Color::blue()); }},
    {"MaterialEmission", nullptr, [](Scene& s) { s.grey->SetEmission(Color(1, 0.5f, 0, 1)); },
     [](Scene& s) { ExpectColor(s.Drawn().emission, Color(1, 0.5f, 0, 1)); }},
    {"MaterialSmoothness", nullptr, [](Scene& s) { s.grey->SetFloat("_Smoothness", 0.9f); },
     [](Scene& s) { EXPECT_EQ(s.Drawn().params[0], 0.9f); }},
    {"MaterialUnlit", nullptr, [](Scene& s) { s.grey->SetShadingModel(ShadingModel::Unlit); },
     [](Scene& s) { EXPECT_EQ(s.Drawn().params[2], 1.0f); }},
    {"MaterialTransparent", nullptr, [](Scene& s) { s.grey->SetTransparent(true); },
     [](Scene& s) {
         EXPECT_TRUE(s.View().opaque.empty());
         ASSERT_EQ(s.View().transparent.size(), 1u);
         EXPECT_FALSE(s.View().transparent[0].castShadows);
     }},
    {"SwapMaterial", nullptr,
     [](Scene& s) {
         auto red = Material::Create("Red");
         red->SetColor(Color::red());
         s.box->SetSharedMaterial(red);
     },
     [](Scene& s) { ExpectColor(s.Drawn().color, Color::red()); }},
    {"NoMaterial", nullptr, [](Scene& s) { s.box->SetSharedMaterial(nullptr); },
     [](Scene& s) { ExpectColor(s.Drawn().color, Color::white()); }},
    {"OwnMaterial", nullptr, [](Scene& s) { s.box->material()->SetColor(Color::yellow()); },
     [](Scene& s) {
         ExpectColor(s.Drawn().color, Color::yellow());
         EXPECT_EQ(s.grey->color(), Color(0.5f, 0.5f, 0.5f, 1));
     }},
    {"OverrideColor", nullptr, [](Scene& s) { s.box->SetPropertyBlock(Block("_BaseColor", Color::green())); },
     [](Scene& s) { ExpectColor(s.Drawn().color, Color::green()); }},
    {"ClearOverride", [](Scene& s) { s.box->SetPropertyBlock(Block("_BaseColor", Color::green())); },
     [](Scene& s) { s.box->SetPropertyBlock({}); },
     [](Scene& s) { ExpectColor(s.Drawn().color, Color(0.5f, 0.5f, 0.5f, 1)); }},
    {"OverrideSmoothness", nullptr,
     [](Scene& s) {
         MaterialPropertyBlock b;
         b.SetFloat("_Smoothness", 0.7f);
         s.box->SetPropertyBlock(b);
     },
     [](Scene& s) { EXPECT_EQ(s.Drawn().params[0], 0.7f); }},
    {"ReceiveNoShadows", nullptr, [](Scene& s) { s.box->SetReceiveShadows(false); },
     [](Scene& s) { EXPECT_EQ(s.Drawn().params[1], 0.0f); }},
    {"CastNoShadows", nullptr, [](Scene& s) { s.box->SetCastShadows(false); },
     [](Scene& s) { EXPECT_FALSE(s.View().opaque.at(0).castShadows); }},
};

/// One drawn instance as the test sees it.
struct Seen {
    const Mesh* mesh;
    Vector3 position;
    Color color;
    bool operator==(const Seen&) const = default;
};
std::vector<Seen> Drawn(const ViewPacket& view) {
    std::vector<Seen> out;
    for (const MeshBatch& b : view.opaque)
        for (uint32_t i = b.firstInstance; i < b.firstInstance + b.instanceCount; ++i) {
            const MeshInstance& m = view.instances[i];
            out.push_back({b.mesh,
                           {m.model[12], m.model[13], m.model[14]},
                           Color(m.color[0], m.color[1], m.color[2], m.color[3])});
        }
    std::sort(out.begin(), out.end(),
              [](const Seen& x, const Seen& y) { return x.position.x < y.position.x; });
    return out;
}

TEST(RendererDrawListTest, RenderersSwitchedOffAndOnKeepTheirOwnDrawData) {
    // Switching a renderer off moves the last one into its place in the lists; switching it on again appends
    // it. Each must still be drawn with its own mesh, pose and colour, with the changes made while it was
    // off.
    Scene s;
    auto Make = [&](float x, const Color& c, PrimitiveType shape) {
        GameObject* go = GameObject::Create("Extra");
        go->transform()->SetPosition({x, 0, 0});
        auto* r = go->AddComponent<MeshRenderer>();
        r->SetPrimitive(shape);
        r->SetPropertyBlock(Block("_BaseColor", c));
        return r;
    };
    const Mesh* cube = Mesh::Primitive(PrimitiveType::Cube).get();
    const Mesh* sphere = Mesh::Primitive(PrimitiveType::Sphere).get();
    MeshRenderer* left = Make(-2, Color::red(), PrimitiveType::Cube);
    Make(2, Color::blue(), PrimitiveType::Sphere);
    s.loop.RunFrames(1);
    ASSERT_EQ(Drawn(s.View()).size(), 3u);

    s.box->SetEnabled(false);  // the last renderer takes its place
    s.box->transform()->SetLocalPosition({0.5f, -2, 0});
    s.box->SetPropertyBlock(Block("_BaseColor", Color::green()));
    s.loop.RunFrames(1);
    EXPECT_EQ(Drawn(s.View()),
              (std::vector<Seen>{{cube, {-2, 0, 0}, Color::red()}, {sphere, {2, 0, 0}, Color::blue()}}));

    s.box->SetEnabled(true);  // appended, then moved into the place of the one switched off
    left->SetEnabled(false);
    s.loop.RunFrames(1);
    EXPECT_EQ(Drawn(s.View()),
              (std::vector<Seen>{{cube, {0.5f, -2, 0}, Color::green()}, {sphere, {2, 0, 0}, Color::blue()}}));
}

INSTANTIATE_TEST_SUITE_P(Inputs, RendererDrawCacheTest, ::testing::ValuesIn(kChanges),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
