// CPU time to record and submit one frame of 500 mesh renderers and 2,000 particles, on the null GPU and on
// GL ES 3 under Xvfb (skipped without a DISPLAY). Vsync is off, so the GL figure is the CPU side plus
// llvmpipe's drawing on this machine, not a frame rate.
#include <benchmark/benchmark.h>

#include <cstdlib>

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
#include "engine/render/Window.h"

namespace {

using namespace Engine;

// 500 renderers in a 20 x 25 grid, all in view, of five shapes and eight materials (a fifth with a colour
// override), a sun, a sky, and four systems of 500 live particles.
void BuildScene() {
    RenderSettings::Reset();
    auto sky = Material::Create("Sky", ShadingModel::Sky);
    RenderSettings::SetSkybox(sky);
    GameObject* cam = GameObject::Create("Cam");
    cam->SetTag("MainCamera");
    cam->transform()->SetPosition({0, 40, -40});
    cam->transform()->LookAt(Vector3(0, 0, 6));
    cam->AddComponent<Camera>()->SetFieldOfView(60);
    GameObject::Create("Sun")->AddComponent<Light>();
    GameObject::Create("Sun")->transform()->SetEulerAngles({50, -30, 0});
    std::vector<std::shared_ptr<Material>> mats;
    for (int i = 0; i < 8; ++i) {
        mats.push_back(Material::Create("M" + std::to_string(i)));
        mats.back()->SetColor(
            Color(0.2f + 0.1f * static_cast<float>(i), 0.5f, 0.8f - 0.1f * static_cast<float>(i)));
    }
    const PrimitiveType shapes[] = {PrimitiveType::Cube, PrimitiveType::Sphere, PrimitiveType::Capsule,
                                    PrimitiveType::Cylinder, PrimitiveType::Cone};
    for (int i = 0; i < 500; ++i) {
        GameObject* go = GameObject::Create("R");
        go->transform()->SetPosition(
            {static_cast<float>(i % 20) - 9.5f, 0.5f, static_cast<float>(i / 20) - 6});
        auto* r = go->AddComponent<MeshRenderer>();
        r->SetPrimitive(shapes[i % 5]);
        r->SetSharedMaterial(mats[static_cast<size_t>(i) % mats.size()]);
        if (i % 5 == 0) {
            MaterialPropertyBlock block;
            block.SetColor("_BaseColor", Color::red());
            r->SetPropertyBlock(block);
        }
    }
    for (int k = 0; k < 4; ++k) {
        GameObject* go = GameObject::Create("Fx");
        go->transform()->SetPosition({static_cast<float>(k) * 5 - 7.5f, 3, 6});
        auto* ps = go->AddComponent<ParticleSystem>();
        ps->main().playOnAwake = false;
        ps->main().startLifetime = 1000;
        ps->main().startSpeed = 2;
        ps->main().maxParticles = 500;
        ps->Emit(500);
        ps->Simulate(0.5f);
    }
}

void RecordAndSubmit(benchmark::State& state, Window* window) {
    Time::ResetClock();
    World world;
    RenderSystem render(window);
    BuildScene();
    render.Render();
    render.Present();
    for (auto _ : state) {
        render.Render();
        render.Present();
    }
    state.counters["renderers"] = render.stats().renderers;
    state.counters["particles"] = render.stats().particles;
    state.counters["batches"] = render.stats().batches;
    state.counters["drawCalls"] = render.stats().drawCalls;
}

void BM_FrameNullGpu(benchmark::State& state) {
    Screen::SetSize(540, 960);
    RecordAndSubmit(state, nullptr);
}
BENCHMARK(BM_FrameNullGpu)->Unit(benchmark::kMicrosecond);

void BM_FrameGlXvfb(benchmark::State& state) {
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display) {
        state.SkipWithError("no DISPLAY: run under xvfb-run");
        for (auto _ : state) {
        }
        return;
    }
    WindowDef def;
    def.vsync = false;
    def.msaaSamples = 0;
    def.pauseOnFocusLoss = false;
    std::string error;
    auto window = Window::Open(def, &error);
    if (!window) {
        state.SkipWithError(error.c_str());
        for (auto _ : state) {
        }
        return;
    }
    RecordAndSubmit(state, window.get());
}
BENCHMARK(BM_FrameGlXvfb)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
