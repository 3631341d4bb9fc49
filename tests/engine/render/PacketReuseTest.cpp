// A view that draws the same renderers as last frame keeps its mesh batches and copies again only the
// instances of the renderers that moved; a view whose frustum held still tests again only the boxes that
// moved, and one whose camera and sun held still keeps its shadow frustum. Each case draws a frame, changes
// one thing a view's culling, batches, instances or shadows are made of, and checks the next two frames
// against what a render system recording the scene for the first time gives.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <ostream>
#include <tuple>

#include "engine/core/FrameLoop.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Renderer.h"
#include "tests/engine/render/RenderTestSupport.h"

using namespace Engine;

namespace {

/// A transform of another type: adding one replaces the object's transform with a new one.
class OtherTransform final : public Transform {};

/// Four renderers in view (cube, sphere, cube on a painted material, sphere on a parent), one out of it,
/// under a sun that casts shadows.
struct Scene {
    Scene() {
        camera = RenderTest::StartRecordingScene(loop, render);
        sun = GameObject::Create("Sun")->AddComponent<Light>();
        sun->transform()->SetEulerAngles({50, -30, 0});
        rig = GameObject::Create("Rig")->transform();
        for (int i = 0; i < 5; ++i) {
            GameObject* go = GameObject::Create("Part");
            if (i == 3) go->transform()->SetParent(rig, false);
            go->transform()->SetPosition({i == 4 ? 100.0f : static_cast<float>(i) - 1.5f, 0, 0});
            parts[i] = go->AddComponent<MeshRenderer>();
            parts[i]->SetPrimitive(i % 2 ? PrimitiveType::Sphere : PrimitiveType::Cube);
        }
        paint->SetColor(Color(0.2f, 0.4f, 0.6f, 1));
        parts[2]->SetSharedMaterial(paint);
    }

    World world;
    FrameLoop loop{world};
    RenderSystem render;
    Camera* camera = nullptr;
    Light* sun = nullptr;
    Transform* rig = nullptr;
    MeshRenderer* parts[5] = {};
    std::shared_ptr<Material> paint = Material::Create("Paint");
};

/// The recorded view equals a fresh render system's recording of the same scene, instance for instance.
void ExpectAsRecordedAfresh(const RenderSystem& render, const char* when) {
    RenderSystem fresh;
    fresh.Record();
    const ViewPacket& got = render.lastFrame().views.at(0);
    const ViewPacket& want = fresh.lastFrame().views.at(0);
    auto batches = [](const std::vector<MeshBatch>& list) {
        std::vector<std::tuple<const Mesh*, uint32_t, uint32_t, bool>> out;
        for (const MeshBatch& b : list)
            out.emplace_back(b.mesh, b.firstInstance, b.instanceCount, b.castShadows);
        return out;
    };
    EXPECT_TRUE(got.hasSun && want.hasSun) << when;
    EXPECT_TRUE(BitwiseEqual(got.toSun, want.toSun)) << when;
    EXPECT_TRUE(BitwiseEqual(got.shadowViewProjection, want.shadowViewProjection)) << when;
    EXPECT_TRUE(BitwiseEqual(got.shadowTexelWorld, want.shadowTexelWorld)) << when;
    EXPECT_TRUE(BitwiseEqual(got.shadowDepthRange, want.shadowDepthRange)) << when;
    EXPECT_EQ(batches(got.opaque), batches(want.opaque)) << when;
    EXPECT_EQ(batches(got.transparent), batches(want.transparent)) << when;
    ASSERT_EQ(got.instances.size(), want.instances.size()) << when;
    for (size_t i = 0; i < got.instances.size(); ++i)
        EXPECT_EQ(std::memcmp(&got.instances[i], &want.instances[i], sizeof(MeshInstance)), 0)
            << when << ": instance " << i;
    EXPECT_EQ(render.stats().renderers, fresh.stats().renderers) << when;
    EXPECT_EQ(render.stats().culled, fresh.stats().culled) << when;
    EXPECT_EQ(render.stats().batches, fresh.stats().batches) << when;
    EXPECT_EQ(render.stats().triangles, fresh.stats().triangles) << when;
}

struct PacketChange {
    const char* name;
    void (*apply)(Scene& s);            ///< Between the first and the second frame.
    void (*setup)(Scene& s) = nullptr;  ///< Before the first frame.
};
void PrintTo(const PacketChange& c, std::ostream* os) {
    *os << c.name;
}

class PacketReuseTest : public ::testing::TestWithParam<PacketChange> {};

TEST_P(PacketReuseTest, TheNextFramesDrawAsAFreshRecording) {
    Scene s;
    if (GetParam().setup) GetParam().setup(s);
    s.loop.RunFrames(2);
    ExpectAsRecordedAfresh(s.render, "before");
    GetParam().apply(s);
    s.loop.RunFrames(1);
    ExpectAsRecordedAfresh(s.render, "the frame after the change");
    s.loop.RunFrames(1);
    ExpectAsRecordedAfresh(s.render, "the frame after that");
}

const PacketChange kChanges[] = {
    {"NothingChanges", [](Scene&) {}},
    {"CameraMoves",
     [](Scene& s) {
         s.camera->transform()->SetPosition({0.5f, 0.2f, -9});
     }},
    {"OneMoves",
     [](Scene& s) {
         s.parts[1]->transform()->SetPosition({0, 1, 0});
     }},
    {"ParentMoves",
     [](Scene& s) {
         s.rig->SetPosition({0, -1, 1});
     }},
    {"AllMove",
     [](Scene& s) {
         for (MeshRenderer* r : s.parts)
             r->transform()->SetLocalScale({1.5f, 1, 1});
     }},
    {"MovedWhileAnotherRecorderLooked",
     [](Scene& s) {
         s.parts[0]->transform()->SetPosition({0, -1, 0});
         RenderSystem other;  // brings the draw list up to date first
         other.Record();
     }},
    {"TransformReplaced",
     [](Scene& s) {
         s.parts[1]->gameObject()->AddComponent<OtherTransform>();
         s.parts[1]->transform()->SetPosition({0, 2, 0});
     }},
    {"PaintChanges", [](Scene& s) { s.paint->SetColor(Color::red()); }},
    {"PaintTurnsTransparent", [](Scene& s) { s.paint->SetTransparent(true); }},
    // Two see-through renderers, drawn back to front: the one behind comes forward.
    {"SeeThroughOnesTradePlaces",
     [](Scene& s) {
         s.parts[0]->transform()->SetPosition({-1.5f, 0, -3});
     },
     [](Scene& s) {
         s.paint->SetTransparent(true);
         s.parts[0]->SetSharedMaterial(s.paint);
         s.parts[0]->transform()->SetPosition({-1.5f, 0, 3});
     }},
    {"OverrideSet",
     [](Scene& s) {
         MaterialPropertyBlock b;
         b.SetColor("_BaseColor", Color::green());
         s.parts[0]->SetPropertyBlock(b);
     }},
    {"ShadowsSwitchedOff", [](Scene& s) { s.parts[3]->SetCastShadows(false); }},
    {"MeshSwapped", [](Scene& s) { s.parts[0]->SetPrimitive(PrimitiveType::Capsule); }},
    {"MeshesTraded",
     [](Scene& s) {
         s.parts[0]->SetPrimitive(PrimitiveType::Sphere);
         s.parts[1]->SetPrimitive(PrimitiveType::Cube);
     }},
    {"MeshGeometryChanged",
     [](Scene& s) {
         const std::shared_ptr<Mesh> wide = Mesh::CreateBox({3, 1, 1});
         auto own = std::make_shared<Mesh>();
         own->SetGeometry(Mesh::Primitive(PrimitiveType::Cube)->vertices(),
                          Mesh::Primitive(PrimitiveType::Cube)->indices());
         s.parts[2]->SetMesh(own);
         own->SetGeometry(wide->vertices(), wide->indices());
     }},
    // Reshaped in place: the same renderer draws the same mesh, of other triangles.
    {"OwnMeshReshaped",
     [](Scene& s) {
         const std::shared_ptr<Mesh> ball = Mesh::Primitive(PrimitiveType::Sphere);
         s.parts[2]->mesh()->SetGeometry(ball->vertices(), ball->indices());
     },
     [](Scene& s) {
         const std::shared_ptr<Mesh> cube = Mesh::Primitive(PrimitiveType::Cube);
         auto own = std::make_shared<Mesh>("Own");
         own->SetGeometry(cube->vertices(), cube->indices());
         s.parts[2]->SetMesh(own);
     }},
    // The slot of a renderer switched off goes to the last one, and a new one takes the last slot: the same
    // slots are drawn, by other renderers.
    {"SlotsTakenByOthers",
     [](Scene& s) {
         s.parts[1]->SetEnabled(false);
         GameObject* go = GameObject::Create("Late");
         go->transform()->SetPosition({0.5f, 1, 0});
         go->AddComponent<MeshRenderer>()->SetPrimitive(PrimitiveType::Cylinder);
     }},
    {"OneLeavesTheView",
     [](Scene& s) {
         s.parts[0]->transform()->SetPosition({-100, 0, 0});
     }},
    {"OneEntersTheView",
     [](Scene& s) {
         s.parts[4]->transform()->SetPosition({0, 0, 2});
     }},
    // The frustum moves over renderers that hold still.
    {"CameraTurnsAwayFromOne",
     [](Scene& s) { s.camera->transform()->SetRotation(Quaternion::Euler(0, 22, 0)); }},
    {"CameraGoesToTheOneOutside",
     [](Scene& s) {
         s.camera->transform()->SetPosition({100, 0, -10});
     }},
    {"CameraZooms", [](Scene& s) { s.camera->SetFieldOfView(20); }},
    {"CameraLooksDown", [](Scene& s) { s.camera->transform()->SetRotation(Quaternion::Euler(20, 0, 0)); }},
    {"SunTurns",
     [](Scene& s) {
         s.sun->transform()->SetEulerAngles({70, 40, 0});
     }},
    {"ShadowsReachFarther", [](Scene&) { RenderSettings::SetShadowDistance(55); }},
};

INSTANTIATE_TEST_SUITE_P(Changes, PacketReuseTest, ::testing::ValuesIn(kChanges),
                         [](const ::testing::TestParamInfo<PacketChange>& info) {
                             return std::string(info.param.name);
                         });

TEST(PacketReuseTest, AViewNotRecordedForAFrameCatchesUpOnTheMovesItMissed) {
    Scene s;
    s.loop.RunFrames(2);
    s.camera->SetEnabled(false);
    s.parts[0]->transform()->SetPosition({0, 1, 0});
    s.loop.RunFrames(1);
    s.parts[1]->transform()->SetPosition({0, -1, 0});
    s.camera->SetEnabled(true);
    s.loop.RunFrames(1);
    ExpectAsRecordedAfresh(s.render, "back in view");
}

}  // namespace
