// What recording a frame keeps from the last one: the order the opaque renderers were sorted into (reused
// while the same meshes are drawn in the same order), the instance list (overwritten in place, never left
// longer than what is drawn), and the count of particle systems holding particles (none: the particle pass
// is skipped). Each case draws a frame, changes what one of these is made of, and checks the next frame
// against what a fresh sort of the drawn renderers gives.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <ostream>
#include <set>

#include "engine/core/FrameLoop.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Renderer.h"
#include "tests/engine/render/RenderTestSupport.h"

using namespace Engine;

namespace {

/// Three boxes in view, of cube, sphere and cube, and one particle system that is idle.
struct Scene {
    Scene() {
        RenderTest::StartRecordingScene(loop, render);
        for (int i = 0; i < 3; ++i) {
            GameObject* go = GameObject::Create("Box");
            go->transform()->SetPosition({static_cast<float>(i) - 1.0f, 0, 0});
            boxes[i] = go->AddComponent<MeshRenderer>();
            boxes[i]->SetPrimitive(i == 1 ? PrimitiveType::Sphere : PrimitiveType::Cube);
        }
        GameObject* fx = GameObject::Create("Sparks");
        sparks = fx->AddComponent<ParticleSystem>();
        sparks->main().playOnAwake = false;
        sparks->main().startLifetime = 0.5f;
        sparks->main().startSpeed = 0.0f;
    }
    const ViewPacket& View() const { return render.lastFrame().views[0]; }

    World world;
    FrameLoop loop{world};
    RenderSystem render;
    MeshRenderer* boxes[3] = {};
    ParticleSystem* sparks = nullptr;
};

/// The drawn opaque instances agree with the renderers in view: one batch per mesh (the sort grouped them),
/// in order of the meshes' ids, each holding the model matrices of exactly the renderers of that mesh, and
/// no instance beyond the batches.
void ExpectGroupedByMesh(const Scene& s) {
    const ViewPacket& v = s.View();
    size_t total = 0;
    std::set<const Mesh*> seen;
    for (const MeshBatch& b : v.opaque) {
        EXPECT_TRUE(seen.insert(b.mesh).second) << "a mesh drawn in two batches";
        EXPECT_EQ(b.firstInstance, total);
        total += b.instanceCount;
    }
    for (size_t i = 1; i < v.opaque.size(); ++i)
        EXPECT_LT(v.opaque[i - 1].mesh->uniqueId(), v.opaque[i].mesh->uniqueId());
    EXPECT_EQ(v.instances.size(), total);
    std::map<const Mesh*, std::multiset<float>> want, got;
    for (MeshRenderer* r : s.boxes)
        if (r->isActiveAndEnabled() && r->mesh() && r->transform()->position().x < 50)
            want[r->mesh().get()].insert(r->transform()->position().x);
    for (const MeshBatch& b : v.opaque)
        for (uint32_t i = 0; i < b.instanceCount && b.firstInstance + i < v.instances.size(); ++i)
            got[b.mesh].insert(v.instances[b.firstInstance + i].model[12]);
    EXPECT_EQ(got, want);
}

struct RecordChange {
    const char* name;
    void (*apply)(Scene& s);  ///< Between the first and the second frame.
};
void PrintTo(const RecordChange& c, std::ostream* os) {
    *os << c.name;
}

class RecordReuseTest : public ::testing::TestWithParam<RecordChange> {};

TEST_P(RecordReuseTest, TheNextFrameIsSortedAfresh) {
    Scene s;
    s.loop.RunFrames(1);
    ExpectGroupedByMesh(s);
    GetParam().apply(s);
    s.loop.RunFrames(1);
    ExpectGroupedByMesh(s);
    s.loop.RunFrames(1);  // and stays right once the new order is the remembered one
    ExpectGroupedByMesh(s);
}

INSTANTIATE_TEST_SUITE_P(
    Changes, RecordReuseTest,
    ::testing::Values(
        // As many renderers drawn as before, but of other meshes: the remembered order would split a mesh.
        RecordChange{"MeshSwappedInPlace",
                     [](Scene& s) {
                         s.boxes[0]->SetPrimitive(PrimitiveType::Sphere);
                         s.boxes[1]->SetPrimitive(PrimitiveType::Cube);
                     }},
        RecordChange{"RendererLeavesTheView",
                     [](Scene& s) {
                         s.boxes[0]->transform()->SetPosition({100, 0, 0});
                     }},
        RecordChange{"RendererDisabled", [](Scene& s) { s.boxes[2]->SetEnabled(false); }},
        RecordChange{"RendererAdded",
                     [](Scene& s) {
                         GameObject* go = GameObject::Create("Late");
                         go->transform()->SetPosition({0, 1, 0});
                         auto* r = go->AddComponent<MeshRenderer>();
                         r->SetPrimitive(PrimitiveType::Sphere);
                         s.boxes[1]->SetEnabled(false);  // the count stays three
                         s.boxes[1] = r;
                     }},
        RecordChange{"NothingChanges", [](Scene&) {}}),
    [](const ::testing::TestParamInfo<RecordChange>& info) { return std::string(info.param.name); });

/// What changes whether a system holds particles, and how many it holds after.
struct ParticleChange {
    const char* name;
    void (*apply)(ParticleSystem& ps);
    bool holds;
};
void PrintTo(const ParticleChange& c, std::ostream* os) {
    *os << c.name;
}

class ParticleCountTest : public ::testing::TestWithParam<ParticleChange> {};

TEST_P(ParticleCountTest, TheParticlePassSeesEverySystemWithParticles) {
    Scene s;
    const int before = ParticleSystem::withParticles();
    s.sparks->Emit(4);
    s.loop.RunFrames(1);
    EXPECT_EQ(ParticleSystem::withParticles(), before + 1);
    ASSERT_EQ(s.View().particleBatches.size(), 1u);
    EXPECT_EQ(s.View().particles.size(), 4u);

    GetParam().apply(*s.sparks);
    s.loop.RunFrames(1);
    EXPECT_EQ(ParticleSystem::withParticles(), before + (GetParam().holds ? 1 : 0));
    EXPECT_EQ(s.View().particleBatches.size(), GetParam().holds ? 1u : 0u);
    EXPECT_EQ(s.View().particles.size(), static_cast<size_t>(s.sparks->particleCount()));
}

INSTANTIATE_TEST_SUITE_P(
    Changes, ParticleCountTest,
    ::testing::Values(ParticleChange{"MoreEmitted", [](ParticleSystem& ps) { ps.Emit(2); }, true},
                      ParticleChange{"Cleared", [](ParticleSystem& ps) { ps.Clear(); }, false},
                      ParticleChange{"StoppedAndCleared", [](ParticleSystem& ps) { ps.Stop(true, true); },
                                     false},
                      ParticleChange{"StoppedOnly", [](ParticleSystem& ps) { ps.Stop(); }, true},
                      ParticleChange{"LivedOut", [](ParticleSystem& ps) { ps.Simulate(1.0f); }, false},
                      ParticleChange{"EmittedAfterDying",
                                     [](ParticleSystem& ps) {
                                         ps.Simulate(1.0f);
                                         ps.Emit(1);
                                     },
                                     true}),
    [](const ::testing::TestParamInfo<ParticleChange>& info) { return std::string(info.param.name); });

TEST(ParticleCountTest, ADestroyedSystemWithParticlesIsNoLongerCounted) {
    Scene s;
    const int before = ParticleSystem::withParticles();
    s.sparks->Emit(3);
    EXPECT_EQ(ParticleSystem::withParticles(), before + 1);
    Destroy(s.sparks->gameObject());
    s.loop.RunFrames(1);
    EXPECT_EQ(ParticleSystem::withParticles(), before);
}

TEST(ParticleCountTest, AnIdleSystemStopsPlayingOnceItsLastParticleDies) {
    Scene s;
    s.sparks->main().looping = false;
    s.sparks->main().duration = 0.1f;
    s.sparks->emission().rateOverTime = 0;
    s.sparks->Play();
    s.sparks->Emit(1);
    s.sparks->Simulate(0.2f);  // the cycle ends; the particle still lives
    EXPECT_TRUE(s.sparks->isPlaying());
    EXPECT_FALSE(s.sparks->isEmitting());
    s.sparks->Simulate(1.0f);
    EXPECT_FALSE(s.sparks->isPlaying());
    EXPECT_TRUE(s.sparks->isStopped());
    s.sparks->Simulate(1.0f);  // idle from here on
    EXPECT_TRUE(s.sparks->isStopped());
    EXPECT_EQ(s.sparks->particleCount(), 0);
}

}  // namespace
