// A frame of a world of 10,000 objects, each with one trivial Update: the per-object cost of the loop, with
// every object called or with most of them sitting the message out.
#include <benchmark/benchmark.h>

#include <vector>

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

// The same world with all but one object in eight sitting out Update, as a level's idle particles and sounds
// do: the per-object cost of the loud ones, with the quiet ones between them.
void BM_FrameOfMostlyQuietObjects(benchmark::State& state) {
    Engine::Time::ResetClock();
    Engine::World world;
    Engine::FrameLoop loop(world);
    const int count = static_cast<int>(state.range(0));
    std::vector<Spinner*> spinners;
    for (int i = 0; i < count; ++i)
        spinners.push_back(Engine::GameObject::Create("Spinner")->AddComponent<Spinner>());
    loop.RunFrames(1);
    int loud = 0;
    for (int i = 0; i < count; ++i) {
        if (i % 8 == 0)
            ++loud;
        else
            world.SetQuiet(spinners[static_cast<size_t>(i)], Engine::kMessageUpdate, true);
    }
    loop.RunFrames(1);
    for (auto _ : state)
        loop.Tick(1.0 / 60.0);
    state.counters["ns_per_loud_object"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * loud,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_FrameOfMostlyQuietObjects)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
