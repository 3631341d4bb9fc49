// The camera side's share of a gameplay frame: seven set-up cameras following the player under the brain,
// the live one shaking, and 100 or 400 world-space labels (health bars over enemies) turned to the camera's
// way every frame. Reported per frame on the headless loop; a 60 fps frame has 16.7 ms for everything.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/FrameLoop.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraBrain.h"
#include "engine/render/CameraNoise.h"
#include "engine/render/VirtualCamera.h"
#include "game/presentation/BillboardUI.h"

namespace {

using DEV::Scripts::CameraService::BillboardUI;

void BM_CameraFrameWithLabels(benchmark::State& state) {
    Engine::Log::SetConsole(false);
    Engine::Time::ResetClock();
    Engine::World world;
    Engine::FrameLoop loop(world);
    Engine::GameObject* camObject = Engine::GameObject::Create("Main Camera");
    camObject->SetTag("MainCamera");
    camObject->AddComponent<Engine::Camera>();
    camObject->AddComponent<Engine::CameraBrain>();
    Engine::GameObject* follow = Engine::GameObject::Create("Player");
    for (int i = 0; i < 7; ++i) {
        Engine::GameObject* go = Engine::GameObject::Create("VCam");
        auto* v = go->AddComponent<Engine::VirtualCamera>();
        v->SetPriority(i == 1 ? 10 : 1);
        v->SetFollow(follow->transform());
        v->SetLookAt(follow->transform());
        go->AddComponent<Engine::CameraNoise>()->SetAmplitudeGain(i == 1 ? 2.0f : 0.0f);
    }
    for (int64_t i = 0; i < state.range(0); ++i) {
        Engine::GameObject* label = Engine::GameObject::Create("HealthBar");
        label->transform()->SetPosition({static_cast<float>(i % 20), 2.0f, static_cast<float>(i / 20)});
        label->AddComponent<BillboardUI>();
    }
    loop.RunFrames(2);
    float x = 0;
    for (auto _ : state) {
        follow->transform()->SetPosition({x += 0.01f, 0, 0});
        loop.RunFrames(1);
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["labels"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_CameraFrameWithLabels)->Arg(100)->Arg(400)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
