// One game tick of a level with the fighter and its enemies, through the real start-up and frame loop of a
// headless run (a fixed step with FixedUpdate, physics and collision messages, then Update, routines,
// tweens, LateUpdate, destroys, the scene's draw lists on the null GPU and the interface), against one step
// of a bare Bullet world holding the same bodies, shapes and joints, in the same run. The ratio of the two
// is what the game and engine layers cost on top of the physics; it must stay at or under 1.3.
//
//   bench_level_tick                    the bench's own level: the fighter and ten enemies
//   bench_level_tick --level Repeat_07  a shipped level with its own enemies (also JB_BENCH_LEVEL=Repeat_07)
//   bench_level_tick --busiest          the shipped starting or random level with the most rigid bodies
#include <benchmark/benchmark.h>

#include <unistd.h>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/Application.h"
#include "app/GameBoot.h"
#include "app/Presentation.h"
#include "bench/level_tick_levels.h"
#include "bench/level_tick_mirror.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/services/AdMediation.h"
#include "engine/services/DataDir.h"
#include "game/core/EventManager.h"
#include "game/core/GameStateManager.h"
#include "game/core/LevelManager.h"
#include "game/gameplay/enemy/EnemyFacade.h"

namespace {

using namespace Engine;
using namespace LevelTickBench;
using DEV::Scripts::Gameplay::Characters::Enemy::EnemyFacade;

constexpr float kStep = 0.02f;  // a tick is one frame of one fixed step
// Two windows of the same level: its first seconds of play, while Bullet's own step still costs about twice
// what it settles to (in both worlds alike), and the settled level half a minute on, where the same bodies
// step for half the price and what the game adds around them weighs the most. The limit holds for both.
constexpr int kEarlyWarmTicks = 120;
constexpr int kSettledWarmTicks = 1500;
constexpr int kTimedTicks = 300;
// Building the bare copy allocates a world and walks every body, so the game's data is cold after it, as a
// player's game never is: the first ten ticks ran at 1.32-1.43 against 1.27 for the rest. This many
// alternating ticks off the clock bring both sides back to their running state first.
constexpr int kLeadInTicks = 30;
constexpr int kGoalEnemies = 10;
constexpr double kLimit = 1.3;

LevelChoice gChoice;

double ThreadSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + 1e-9 * static_cast<double>(t.tv_nsec);
}

double WallSeconds() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<double>(t.tv_sec) + 1e-9 * static_cast<double>(t.tv_nsec);
}

/// Processor time spent inside Bullet's own single steps of a world (from its pre-tick to its post-tick
/// callback): for the game's world, the part of its tick that is Bullet's, to check the bare copy against.
struct InsideBullet {
    double seconds = 0, started = 0;
    void Watch(btDynamicsWorld& w) {
        w.setInternalTickCallback(&Pre, this, true);
        w.setInternalTickCallback(&Post, this, false);
    }
    static void Pre(btDynamicsWorld* w, btScalar) {
        auto* self = static_cast<InsideBullet*>(w->getWorldUserInfo());
        self->started = ThreadSeconds();
    }
    static void Post(btDynamicsWorld* w, btScalar) {
        auto* self = static_cast<InsideBullet*>(w->getWorldUserInfo());
        self->seconds += ThreadSeconds() - self->started;
    }
};

/// The game as a headless run has it, on the chosen level, in play, with a finger circling on the stick.
class Game {
public:
    explicit Game(const LevelChoice& choice) {
        _dir = std::filesystem::temp_directory_path() / ("jb-level-tick-" + std::to_string(::getpid()));
        std::filesystem::remove_all(_dir);
        DataDir::SetPath(_dir.string());
        Log::SetConsole(std::getenv("JB_BENCH_LOG") != nullptr);  // the game's log, when looking into a level
        Time::ResetClock();
        Random::InitState(1);
        AdMediation::SetMode("instant");
        _options.headless = true;
        _presentation = std::make_unique<Jointblade::Presentation>(_options, _loop);
        Jointblade::GameBootDef def;
        def.synchronousLoads = true;
        _boot = std::make_unique<Jointblade::GameBoot>(_loop, def);
        Korvel::EventManager::ResetForTests();
        if (!_boot->Start()) {
            _error = "the game did not start";
            return;
        }
        auto* levels = _world.FindObjectOfType<DEV::Scripts::Core::LevelManager>(true);
        if (!levels) {
            _error = "no LevelManager in the project scope";
            return;
        }
        if (!PickLevel(*levels, choice)) return;
        levels->SetDebugLevel(AssetKey{_level});  // every base level the loader asks for is this one
        for (int i = 0; i < 1200 && !InState(Korvel::GameState::MainMenu); ++i)
            _loop.Tick(1.0 / 60.0);
        for (int i = 0; i < 60; ++i)  // the title screen's fade
            _loop.Tick(1.0 / 60.0);
        Finger(true, 0);
        if (!InState(Korvel::GameState::Gameplay)) {
            _error = "the first touch did not start play on " + _level;
            return;
        }
        _enemies = static_cast<int>(_world.FindObjectsOfType<EnemyFacade>().size());
        if (physics().world().getNumConstraints() == 0)
            _error = _level + " did not load (no joints in play; JB_BENCH_LOG=1 shows the game's log)";
    }
    ~Game() {
        AdMediation::SetMode(AdMode::Test);
        _boot.reset();
        _world.Clear();
        _presentation.reset();
        Korvel::EventManager::ResetForTests();
        std::error_code ec;
        std::filesystem::remove_all(_dir, ec);
    }

    const std::string& error() const { return _error; }
    const std::string& level() const { return _level; }
    const std::string& notes() const { return _notes; }
    int enemies() const { return _enemies; }
    int EnemiesAlive() const {
        int alive = 0;
        for (EnemyFacade* e : _world.FindObjectsOfType<EnemyFacade>())
            alive += e->IsDeath ? 0 : 1;
        return alive;
    }
    bool InPlay() { return InState(Korvel::GameState::Gameplay); }
    /// One tick; the finger goes round a circle past the stick's range once a second.
    void Tick() {
        Finger(false, static_cast<float>(_tick) * kStep * 2 * Mathf::PI);
        ++_tick;
    }
    uint64_t fixedSteps() const { return _loop.totalFixedSteps(); }
    PhysicsDetail::WorldImpl& physics() { return PhysicsWorld::Current()->impl(); }

private:
    bool PickLevel(DEV::Scripts::Core::LevelManager& levels, const LevelChoice& choice) {
        const std::filesystem::path root = JB_DATA_DIR;
        if (choice.busiest) {
            std::vector<std::string> keys;
            for (const auto* list : {&levels.StartingLevels(), &levels.RandomLevels()})
                for (const AssetKey& k : *list)
                    keys.push_back(k.key);
            std::vector<LevelBodies> scanned;
            const LevelBodies best = Busiest(root, keys, &scanned);
            if (best.key.empty()) {
                _error = "no starting or random level could be read";
                return false;
            }
            _notes += "busiest of " + std::to_string(scanned.size()) + " shipped levels by rigid bodies:";
            for (const LevelBodies& l : scanned)
                _notes += " " + l.key.substr(l.key.rfind('/') + 1) + "=" + std::to_string(l.bodies);
            _notes += "\n";
            _level = best.key;
        } else {
            _level = choice.level.empty() ? std::string(kOwnLevel) : LevelKey(choice.level);
        }
        if (!std::filesystem::exists(root / (_level + ".json"))) {
            _error = "no level " + _level + " in " + root.string();
            return false;
        }
        return true;
    }
    bool InState(Korvel::GameState s) {
        auto* states = _world.FindObjectOfType<DEV::Scripts::Core::GameStateManager>(true);
        return states && states->CurrentGameState() == s;
    }
    void Finger(bool down, float angle) {
        const float r = 0.25f * Screen::width();
        const Vector2 centre{Screen::width() * 0.5f, Screen::height() * 0.3f};
        const Vector2 at = down ? centre : centre + Vector2{std::cos(angle), std::sin(angle)} * r;
        Input::InjectPointer({1, down ? PointerPhase::Down : PointerPhase::Move, at});
        _loop.Tick(kStep);
    }

    std::filesystem::path _dir;
    Jointblade::LaunchOptions _options;
    World _world;
    FrameLoop _loop{_world};
    std::unique_ptr<Jointblade::Presentation> _presentation;
    std::unique_ptr<Jointblade::GameBoot> _boot;
    std::string _error, _level, _notes;
    int _enemies = 0;
    int _tick = 0;
};

/// What each repetition measured, for the verdict after the table.
struct Measured {
    double ratio = 0, speed = 0, gameUs = 0, bareUs = 0;
};
std::map<int, std::vector<Measured>> gRuns;  // by warm-up ticks
std::string gSummary, gError;

/// Both sides alternately, so the load of a shared machine hits them alike. Before each tick the bare copy
/// takes the engine world's state off the clock; then the bare step and the game tick are timed on this
/// thread's processor time (the wall clock would also count the time other programs had the core).
void BM_LevelTick(benchmark::State& state) {
    Game game(gChoice);
    if (!game.error().empty()) {
        gError = game.error();
        state.SkipWithError(gError.c_str());
        return;
    }
    // The copy is made a lead-in before the warm-up ends, so timing still starts after the warm-up's ticks.
    const int warm = static_cast<int>(state.range(0));
    for (int i = 0; i < warm - kLeadInTicks; ++i)
        game.Tick();
    BareMirror bare(game.physics());
    bare.Settle(Time::fixedDeltaTime());
    for (int i = 0; i < kLeadInTicks; ++i) {
        if (bare.Follow()) bare.Settle(Time::fixedDeltaTime());
        bare.Step(Time::fixedDeltaTime());
        game.Tick();
    }
    InsideBullet inGame;
    inGame.Watch(game.physics().world());
    InsideBullet inBare;
    inBare.Watch(bare.world());
    double bareSum = 0, gameSum = 0, gameWall = 0, simulated = 0;
    int64_t ticks = 0;
    const uint64_t steps0 = game.fixedSteps();
    for (auto _ : state) {
        if (bare.Follow()) {
            bare.Settle(Time::fixedDeltaTime());
            inBare.Watch(bare.world());  // a new world
        }
        const float dt = Time::fixedDeltaTime();
        const double t0 = Time::time();
        const double c0 = ThreadSeconds();
        bare.Step(dt);
        const double c1 = ThreadSeconds();
        const double w1 = WallSeconds();
        game.Tick();
        const double w2 = WallSeconds();
        const double c2 = ThreadSeconds();
        bareSum += c1 - c0;
        gameSum += c2 - c1;
        gameWall += w2 - w1;
        simulated += Time::time() - t0;
        ++ticks;
        state.SetIterationTime(c2 - c1);
    }
    const double n = static_cast<double>(std::max<int64_t>(1, ticks));
    game.physics().world().setInternalTickCallback(nullptr);
    Measured m{bareSum > 0 ? gameSum / bareSum : 0, gameWall > 0 ? simulated / gameWall : 0,
               1e6 * gameSum / n, 1e6 * bareSum / n};
    gRuns[warm].push_back(m);
    const auto [awakeBare, awakeGame] = bare.Awake();
    const auto [manifoldsBare, manifoldsGame] = bare.Manifolds();
    state.counters["ratio"] = m.ratio;
    state.counters["game_us"] = m.gameUs;
    state.counters["bare_us"] = m.bareUs;
    state.counters["bullet_in_game_us"] = 1e6 * inGame.seconds / n;
    state.counters["bullet_in_bare_us"] = 1e6 * inBare.seconds / n;
    state.counters["sim_s_per_wall_s"] = m.speed;
    state.counters["bodies"] = bare.bodies();
    state.counters["joints"] = bare.joints();
    state.counters["awake"] = awakeGame;
    state.counters["awake_bare"] = awakeBare;
    state.counters["manifolds"] = manifoldsGame;
    state.counters["manifolds_bare"] = manifoldsBare;
    state.counters["pairs"] = bare.Pairs().second;
    state.counters["pairs_bare"] = bare.Pairs().first;
    char line[512];
    std::snprintf(line, sizeof line,
                  "level %s: %d enemies (%d alive at the end), %d bodies, %d other collision objects, %d "
                  "joints; %.2f fixed steps per tick; %s at the end; the bare copy was rebuilt %d times\n",
                  game.level().c_str(), game.enemies(), game.EnemiesAlive(), bare.bodies(), bare.others(),
                  bare.joints(), static_cast<double>(game.fixedSteps() - steps0) / n,
                  game.InPlay() ? "in play" : "NOT in play", bare.rebuilds());
    gSummary = game.notes() + line;
    if (game.level() != kOwnLevel && game.enemies() < kGoalEnemies)
        gSummary += "note: " + game.level() + " has " + std::to_string(game.enemies()) +
                    " enemies, fewer than the " + std::to_string(kGoalEnemies) +
                    " of the bench's own level\n";
}

}  // namespace

int main(int argc, char** argv) {
    gChoice = TakeLevelChoice(argc, argv);
    // JB_BENCH_TICKS lengthens the timed run, for a profiler to see the tick rather than the start-up.
    const char* ticks = std::getenv("JB_BENCH_TICKS");
    benchmark::RegisterBenchmark("BM_LevelTick", BM_LevelTick)
        ->ArgName("warm")
        ->Arg(kEarlyWarmTicks)
        ->Arg(kSettledWarmTicks)
        ->Iterations(ticks ? std::max(1, std::atoi(ticks)) : kTimedTicks)
        ->Repetitions(3)
        ->UseManualTime()
        ->Unit(benchmark::kMicrosecond);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (!gError.empty()) {
        std::printf("level tick FAILED: %s\n", gError.c_str());
        return 1;
    }
    if (gRuns.empty()) return 0;  // filtered out
    // The median repetition of each figure: one slow moment of a shared machine does not decide.
    auto median = [](std::vector<double> v) {
        std::sort(v.begin(), v.end());
        return v[v.size() / 2];
    };
    std::printf("%s", gSummary.c_str());
    bool within = true;
    for (const auto& [warm, runs] : gRuns) {
        std::vector<double> ratio, speed, gameUs, bareUs;
        for (const Measured& m : runs) {
            ratio.push_back(m.ratio);
            speed.push_back(m.speed);
            gameUs.push_back(m.gameUs);
            bareUs.push_back(m.bareUs);
        }
        const double r = median(ratio);
        within = within && r <= kLimit;
        std::printf(
            "%s (after %d ticks): game tick %.1f us, bare Bullet step %.1f us: ratio %.3f %s; %.1f simulated "
            "seconds per wall second\n",
            warm == kEarlyWarmTicks ? "first seconds of play" : "settled level", warm, median(gameUs),
            median(bareUs), r, r <= kLimit ? "(at most 1.3: ok)" : "(OVER 1.3: FAILED)", median(speed));
    }
    return within ? 0 : 1;
}
