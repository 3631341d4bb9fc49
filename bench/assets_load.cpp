// Loading and instantiating a 200-object level: the prefab reader's speed against a raw nlohmann parse of the
// same text in the same run (the counter speed_vs_raw_parse is raw time / our time; 0.5 or more is the goal),
// loading from the file, and instantiation with references and listener lists resolved.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <fstream>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/core/TypeRegistration.h"

namespace {

// Benchmarks over one generated level text share a single lazily built environment, which
// registers the component types, writes the text to a temporary directory and opens an asset
// database on it. Some benchmarks parse the in-memory text, one goes through the database and its
// file, and the rest time only the building of objects from a prefab or a live level. Instantiated
// levels go into the environment's one world, so each benchmark destroys what it creates, with the
// timer paused inside loops.
struct Part : Engine::Component {
    float _health = 10;
    int _layerMask = 0;
    std::string _label;
    Engine::Vector3 _offset;
    Engine::Color _tint;
    Part* _next = nullptr;
    Engine::GameObject* _root = nullptr;
    std::vector<float> _steps;
    Engine::EventList _onBreak;
    void Break() {}
};

// A level: a root with 199 objects in groups of ten, each with a component whose fields cover the common
// kinds.
std::string MakeLevel() {
    std::string s = R"({"name": "Level", "components": [{"type": "Part", "_label": "root"}], "children": [)";
    for (int g = 0; g < 19; ++g) {
        // The comma goes before every element but the first, so g = 0 adds none and g = 1 starts
        // with one, which keeps the array valid JSON.
        s += std::string(g ? "," : "") + R"({"name": "Group)" + std::to_string(g) +
             R"(", "transform": {"position": [)" + std::to_string(g) +
             R"(, 0, 2]}, "components": [{"type": "Part"}], "children": [)";
        for (int i = 0; i < 9; ++i) {
            // References are paths of names: in Group3, P4 points to "Group3/P5", and P8 wraps
            // round to "Group3/P0" because (8 + 1) % 9 is 0. The listener targets the group
            // object, which carries a Part of its own to receive Break. Line breaks inside the raw
            // strings are plain JSON whitespace.
            s +=
                std::string(i ? "," : "") + R"({"name": "P)" + std::to_string(i) +
                R"(", "tag": "Enemy", "layer": 8, "transform": {"position": [0.5, 1.25, -3], "rotation": [0, 45, 0]},
                 "components": [{"type": "Part", "_health": 42.5, "_layerMask": 768, "_label": "piece",
                   "_offset": [0, 0.5, 0], "_tint": "#FF8040", "_steps": [0.1, 0.2, 0.4],
                   "_next": {"ref": "Group)" +
                std::to_string(g) + "/P" + std::to_string((i + 1) % 9) + R"("},
                   "_root": {"ref": ""},
                   "_onBreak": [{"target": "Group)" +
                std::to_string(g) + R"(", "method": "Part.Break"}]}]})";
        }
        s += "]}";
    }
    return s + "]}";
}

// The constructor's order matters: types are registered before any read, and the file exists
// before the database is opened on its directory.
struct Env {
    std::filesystem::path dir;
    std::string text;
    std::unique_ptr<Engine::AssetDatabase> db;
    Engine::World world;
    Env() {
        Engine::Log::SetConsole(false);
        DEV::Scripts::RegisterGameTypes();
        // The names given here must match the keys and the "Part.Break" string that MakeLevel
        // writes.
        Engine::TypeRegistry::Global()
            .Component<Part>("Part")
            .Field("_health", &Part::_health)
            .Field("_layerMask", &Part::_layerMask)
            .Field("_label", &Part::_label)
            .Field("_offset", &Part::_offset)
            .Field("_tint", &Part::_tint)
            .Field("_next", &Part::_next)
            .Field("_root", &Part::_root)
            .Field("_steps", &Part::_steps)
            .Field("_onBreak", &Part::_onBreak)
            .Method("Break", &Part::Break);
        // The process id keeps benchmark runs going on at the same time out of each other's
        // directory.
        dir = std::filesystem::temp_directory_path() / ("bench-assets-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir / "levels");
        text = MakeLevel();
        // The stream is a temporary, so it is flushed and closed at the end of this statement,
        // before the database can look for the file.
        std::ofstream(dir / "levels/Level.json") << text;
        db = std::make_unique<Engine::AssetDatabase>(dir.string());
    }
    ~Env() { std::filesystem::remove_all(dir); }
    // Works from the text in memory, so no disk access enters the timing; the JSON tree and the
    // error list are made and freed within each call and do count.
    std::shared_ptr<const Engine::Prefab> Read() {
        nlohmann::json json;
        std::string error;
        Engine::ParseJsonText(text, db->limits(), json, error);
        std::vector<Engine::DataError> errors;
        Engine::ParseContext ctx(Engine::TypeRegistry::Global(), "levels/Level.json", errors);
        ctx.SetAssets(db.get());
        return Engine::Prefab::Read(json, "levels/Level", "levels/Level.json", ctx, db->limits());
    }
};

Env& TheEnv() {
    // Built on first use and kept until exit, because the library may call a benchmark function
    // several times while it settles on an iteration count.
    static Env env;
    return env;
}

void BM_RawJsonParse(benchmark::State& state) {
    Env& env = TheEnv();
    for (auto _ : state)
        benchmark::DoNotOptimize(nlohmann::json::parse(env.text));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * env.text.size()));
}
BENCHMARK(BM_RawJsonParse)->Unit(benchmark::kMicrosecond);

void BM_PrefabRead(benchmark::State& state) {
    Env& env = TheEnv();
    for (auto _ : state)
        benchmark::DoNotOptimize(env.Read());
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * env.text.size()));
}
BENCHMARK(BM_PrefabRead)->Unit(benchmark::kMicrosecond);

// Both in one loop so they see the same machine state; the counter is the ratio the goal is about.
void BM_PrefabReadVersusRawParse(benchmark::State& state) {
    Env& env = TheEnv();
    using Clock = std::chrono::steady_clock;
    double raw = 0, ours = 0;
    for (auto _ : state) {
        auto t0 = Clock::now();
        // The parsed temporary is destroyed at the end of this statement, so freeing it falls
        // before t1 and counts as parse time, just as releasing the prefab counts before t2.
        benchmark::DoNotOptimize(nlohmann::json::parse(env.text));
        auto t1 = Clock::now();
        benchmark::DoNotOptimize(env.Read());
        auto t2 = Clock::now();
        raw += std::chrono::duration<double>(t1 - t0).count();
        ours += std::chrono::duration<double>(t2 - t1).count();
    }
    // A ratio of summed times, not a mean of ratios: 2 ms raw against 4 ms ours gives 0.5.
    state.counters["speed_vs_raw_parse"] = ours > 0 ? raw / ours : 0;
}
BENCHMARK(BM_PrefabReadVersusRawParse)->Unit(benchmark::kMicrosecond);

void BM_LoadFileAndInstantiate(benchmark::State& state) {
    Env& env = TheEnv();
    for (auto _ : state) {
        // Unloading first keeps the previous iteration's prefab from serving the load below.
        env.db->UnloadAll();
        std::string error;
        auto prefab = env.db->Load<Engine::Prefab>("levels/Level", error);
        Engine::GameObject* level = Engine::Instantiate(*prefab);
        benchmark::DoNotOptimize(level);
        state.PauseTiming();
        Engine::DestroyImmediate(level);
        state.ResumeTiming();
    }
    state.counters["objects"] = 200;
}
BENCHMARK(BM_LoadFileAndInstantiate)->Unit(benchmark::kMicrosecond);

void BM_Instantiate(benchmark::State& state) {
    Env& env = TheEnv();
    // Read once outside the loop, so only instantiation is timed; the shared pointer keeps the
    // prefab alive throughout.
    auto prefab = env.Read();
    for (auto _ : state) {
        Engine::GameObject* level = Engine::Instantiate(*prefab);
        benchmark::DoNotOptimize(level);
        state.PauseTiming();
        Engine::DestroyImmediate(level);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_Instantiate)->Unit(benchmark::kMicrosecond);

void BM_CloneLiveLevel(benchmark::State& state) {
    Env& env = TheEnv();
    // The prefab is a temporary released after this line; the loop copies the live object tree
    // instead.
    Engine::GameObject* original = Engine::Instantiate(*env.Read());
    for (auto _ : state) {
        Engine::GameObject* copy = Engine::Instantiate(*original);
        benchmark::DoNotOptimize(copy);
        state.PauseTiming();
        Engine::DestroyImmediate(copy);
        state.ResumeTiming();
    }
    // Removes the source level too, so the shared world does not carry it into later benchmarks.
    Engine::DestroyImmediate(original);
}
BENCHMARK(BM_CloneLiveLevel)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
