// A frame of a world of 10,000 objects, each with one trivial Update: the per-object cost of the loop.
#include <benchmark/benchmark.h>

#include "engine/core/Component.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace {

class Spinner : public Engine::Behaviour {
public:
    float angle = 0;
    void Update() override { angle += Engine::Time::deltaTime(); }
};

void BM_FrameOfObjects(benchmark::State& state) {
    Engine::Time::ResetClock();
    Engine::World world;
    Engine::FrameLoop loop(world);
    const int count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i)
        Engine::GameObject::Create("Spinner")->AddComponent<Spinner>();
    loop.RunFrames(1);
    for (auto _ : state)
        loop.Tick(1.0 / 60.0);
    state.counters["ns_per_object"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * count,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_FrameOfObjects)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
