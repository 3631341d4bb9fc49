// What persistence costs on the main thread: one save of a full record with the flush to disk, the same
// through the save manager, one preference write with its flush, one frame's autosave as it was (the write
// on the main thread) and as it is (a copy handed to the writer thread), and the parts without disk access.
#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <time.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/services/DataDir.h"
#include "engine/services/PreferenceAutosave.h"
#include "engine/services/PreferenceStore.h"
#include "game/core/EventManager.h"
#include "game/save/CatalogLoader.h"
#include "game/save/GameSaveManager.h"
#include "game/save/SaveJson.h"
#include "game/save/SerializationManager.h"

using namespace DEV::Scripts::Save;

namespace {

// A folder on the real disk (JB_BENCH_TMP, else the system temp folder), so the flushes are real.
struct BenchDir {
    BenchDir() {
        const char* root = std::getenv("JB_BENCH_TMP");
        const std::filesystem::path base = root && *root ? root : std::filesystem::temp_directory_path();
        std::filesystem::create_directories(base);
        std::string pattern = (base / "jb-bench-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
        path = pattern;
        Engine::DataDir::SetPath(path);
        Engine::Log::SetConsole(false);
    }
    ~BenchDir() {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
    std::string path;
};

struct Catalogue {
    Catalogue() {
        std::string error;
        const std::string root = JB_DATA_DIR;
        if (!CatalogLoader::LoadShopCatalog(root + "/" + CatalogLoader::kShopCatalogFile, shop, &error) ||
            !CatalogLoader::LoadMetaConfig(root + "/" + CatalogLoader::kMetaConfigFile, *meta, &error))
            throw std::runtime_error(error);
    }
    ShopService shop;
    std::shared_ptr<MetaConfig> meta = std::make_shared<MetaConfig>();
};

// Every catalogue entry, every building and both currencies, as a long-time player's file holds them.
GameSaveData FullRecord(const Catalogue& c) {
    GameSaveData d;
    d.OverallLevel = 250;
    d.TutorialLevel = 3;
    d.StartingLevel = 10;
    d.ArenaLevel = 40;
    d.KeysForChests = 2;
    d.Currencies = {{CurrencyType::Soft, 1234567.89}, {CurrencyType::Hard, 4321.5}};
    for (const SkinData& s : c.shop.WeaponDataForShop)
        d.WeaponDataSaves.emplace_back(s.ID, SkinState::Unlock);
    for (const SkinData& s : c.shop.SkinDataForShop)
        d.SkinDataSaves.emplace_back(s.ID, SkinState::Unlock);
    for (const auto& b : c.meta->BuildingSettingsArray())
        d.MetaDataSaves.emplace_back(b.ID(), MetaBuildingState::PremiumBuilding);
    return d;
}

void BM_SaveFullRecordWithFlush(benchmark::State& state) {
    BenchDir dir;
    Catalogue catalogue;
    GameSaveData record = FullRecord(catalogue);
    for (auto _ : state) {
        ++record.OverallLevel;
        benchmark::DoNotOptimize(SerializationManager::SaveGameData(record));
    }
    state.counters["bytes"] = static_cast<double>(SaveJson::ToJson(record).size());
}
BENCHMARK(BM_SaveFullRecordWithFlush)->Unit(benchmark::kMicrosecond);

void BM_AddCurrencyThroughTheManager(benchmark::State& state) {
    BenchDir dir;
    Catalogue catalogue;
    SerializationManager::SaveGameData(FullRecord(catalogue));
    GameSaveManager manager(catalogue.meta);
    manager.Construct(nullptr, &catalogue.shop);
    for (auto _ : state)
        benchmark::DoNotOptimize(manager.AddCurrency(CurrencyType::Soft, 1));
}
BENCHMARK(BM_AddCurrencyThroughTheManager)->Unit(benchmark::kMicrosecond);

void BM_LoadFullRecord(benchmark::State& state) {
    BenchDir dir;
    Catalogue catalogue;
    SerializationManager::SaveGameData(FullRecord(catalogue));
    for (auto _ : state)
        benchmark::DoNotOptimize(SerializationManager::LoadGameData());
}
BENCHMARK(BM_LoadFullRecord)->Unit(benchmark::kMicrosecond);

void BM_FullRecordToText(benchmark::State& state) {
    Catalogue catalogue;
    const GameSaveData record = FullRecord(catalogue);
    for (auto _ : state)
        benchmark::DoNotOptimize(SaveJson::ToJson(record));
}
BENCHMARK(BM_FullRecordToText)->Unit(benchmark::kMicrosecond);

// A store the size the game builds up (upgrade levels, quest counters, flags of every building).
void FillPreferences(Engine::PreferenceStore& store) {
    for (int i = 0; i < 60; ++i)
        store.SetInt("key_" + std::to_string(i), i);
    for (int i = 0; i < 12; ++i)
        store.SetFloat("float_" + std::to_string(i), 1.0f + i * 0.25f);
    store.SetString("lastClaimedTime", "05/01/2024 09:30:00 PM");
    store.SetString("korvel_internal_user_id", "3f0c2a4e-9b1d-4c8e-a7f2-5d6e8b9c0a1f");
    store.Save();
}

void BM_PreferenceWriteWithFlush(benchmark::State& state) {
    BenchDir dir;
    Engine::PreferenceStore store(dir.path + "/" + Engine::PreferenceStore::kFileName);
    FillPreferences(store);
    int32_t hits = 0;
    for (auto _ : state) {
        store.SetInt("HitsCount", ++hits);
        benchmark::DoNotOptimize(store.Save());
    }
}
BENCHMARK(BM_PreferenceWriteWithFlush)->Unit(benchmark::kMicrosecond);

double ThreadSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + 1e-9 * static_cast<double>(t.tv_nsec);
}

// One autosave as the frame sees it, with the game's store and an idle writer, as when the autosave comes
// once a second. The time is the main thread's processor time (as the level tick counts it); wall_us adds
// the time the frame stood still (the disk, before; being switched out for the writer it woke, now). The
// wait for the disk between iterations counts for neither.
template <bool kInBackground>
void BM_AutosaveFrame(benchmark::State& state) {
    BenchDir dir;
    FillPreferences(Engine::PreferenceStore::Shared());
    Engine::PreferenceAutosave autosave({.intervalSeconds = 0});
    int32_t seconds = 0;
    double wall = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        const double cpu = ThreadSeconds();
        Engine::PlayerPrefs::SetInt("playTime", ++seconds);
        if (kInBackground)
            autosave.Present();
        else
            Engine::PlayerPrefs::Save();  // what the autosave did before it had a writer thread
        state.SetIterationTime(ThreadSeconds() - cpu);
        wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        Engine::PreferenceStore::Shared().WaitForWrites();
        ::usleep(1000);  // the writer goes back to sleep, as it does between two autosaves
    }
    state.counters["wall_us"] = 1e6 * wall / static_cast<double>(state.iterations());
    Engine::PreferenceStore::CloseShared();
}
BENCHMARK_TEMPLATE(BM_AutosaveFrame, false)
    ->Name("BM_AutosaveFrameOnTheMainThread")
    ->UseManualTime()
    ->Iterations(500)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_AutosaveFrame, true)
    ->Name("BM_AutosaveFrameHandedToTheWriter")
    ->UseManualTime()
    ->Iterations(500)
    ->Unit(benchmark::kMicrosecond);

// The two snapshots the frame could hand over: a copy of the entries (what it does) or their text.
void BM_PreferenceSnapshotCopy(benchmark::State& state) {
    BenchDir dir;
    Engine::PreferenceStore store(dir.path + "/" + Engine::PreferenceStore::kFileName);
    FillPreferences(store);
    for (auto _ : state) {
        Engine::PreferenceEntries copy = store.Entries();
        benchmark::DoNotOptimize(copy);
    }
}
BENCHMARK(BM_PreferenceSnapshotCopy)->Unit(benchmark::kMicrosecond);

void BM_PreferenceSnapshotText(benchmark::State& state) {
    BenchDir dir;
    Engine::PreferenceStore store(dir.path + "/" + Engine::PreferenceStore::kFileName);
    FillPreferences(store);
    for (auto _ : state)
        benchmark::DoNotOptimize(Engine::PreferenceStore::ToText(store.Entries()));
}
BENCHMARK(BM_PreferenceSnapshotText)->Unit(benchmark::kMicrosecond);

void BM_PreferenceSetInMemory(benchmark::State& state) {
    BenchDir dir;
    Engine::PreferenceStore store(dir.path + "/" + Engine::PreferenceStore::kFileName);
    FillPreferences(store);
    int32_t hits = 0;
    for (auto _ : state)
        store.SetInt("HitsCount", ++hits);
}
BENCHMARK(BM_PreferenceSetInMemory);

}  // namespace

BENCHMARK_MAIN();
