// The cost of an analytics event in the middle of play: one line appended to analytics.jsonl and the debug
// log (a level start without parameters, an advert event with one).
#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <filesystem>

#include "engine/core/Log.h"
#include "engine/services/DataDir.h"
#include "game/services/Analytic.h"
#include "game/services/analytics/AnalyticsEventSender.h"

namespace {

std::string TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "jb-bench-XXXXXX").string();
    return mkdtemp(pattern.data()) ? pattern : std::string();
}

void BM_LevelStartEvent(benchmark::State& state) {
    Engine::Log::SetConsole(false);
    const std::string dir = TempDir();
    Engine::DataDir::SetPath(dir);
    int level = 1;
    for (auto _ : state)
        DEV::Scripts::Services::Analytic::StartLevel(level++);
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_LevelStartEvent);

void BM_AdvertEventWithParameter(benchmark::State& state) {
    Engine::Log::SetConsole(false);
    const std::string dir = TempDir();
    Engine::DataDir::SetPath(dir);
    for (auto _ : state)
        DEV::Scripts::Services::AnalyticsEventSender::SendAdEvent("RewardedVideo", "ChestCoins");
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_AdvertEventWithParameter);

}  // namespace

BENCHMARK_MAIN();
