// Start-up and the outer loop. Headless runs go on the virtual clock; windowed runs on the wall clock.
#include "app/Application.h"

#include "app/AutoplayBot.h"
#include "app/GameBoot.h"
#include "engine/services/AdMediation.h"

#include <CLI/CLI.hpp>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <memory>

#include "app/Presentation.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/services/DataDir.h"

namespace Jointblade {

namespace {
// The handler may interrupt the program at almost any point, so it does no more than write this
// flag. `volatile std::sig_atomic_t` is a type a signal handler is allowed to write.
volatile std::sig_atomic_t gStop = 0;
void OnSignal(int) {
    gStop = 1;
}

// Leaves `w` and `h` untouched on failure, so the caller's sizes change only when both numbers are
// accepted.
bool ParseWindowSize(const std::string& text, int& w, int& h) {
    int a = 0, b = 0;
    char x = 0;
    // All three conversions must succeed: "540x960" gives 540, 'x' and 960, while "540" stops
    // after one and "540*960" fails on the separator.
    if (std::sscanf(text.c_str(), "%d%c%d", &a, &x, &b) != 3 || (x != 'x' && x != 'X')) return false;
    // Both ends of the range are allowed: 64 and 8192 pass, 63 and 8193 do not.
    if (a < 64 || b < 64 || a > 8192 || b > 8192) return false;
    w = a;
    h = b;
    return true;
}
}  // namespace

// A result of -1 means carry on; 0 or above is an exit code that `RunApplication` returns at once.
// Options not given keep the defaults already in `out`.
int ParseLaunchOptions(int argc, char** argv, LaunchOptions& out) {
    CLI::App app{"Jointblade: steer a ragdoll fighter's blade and cut your way through each level."};
    std::string window;
    app.add_flag("--headless", out.headless, "Run without a window, sound or GPU, on a virtual clock");
    app.add_option("--data-dir", out.dataDir, "Folder for saves, preferences, log.txt and analytics.jsonl");
    // The check refuses negative input, so -1 can only be the default and keeps meaning "no
    // limit". 0 is valid and runs no frames.
    app.add_option("--frames", out.frames, "Run this many frames, then exit")->check(CLI::NonNegativeNumber);
    app.add_option("--seed", out.seed, "Seed for every random draw")->check(CLI::NonNegativeNumber);
    app.add_flag("--autoplay", out.autoplay,
                 "Let a bot play: steer at the nearest enemy, answer end screens");
    app.add_option("--screenshot", out.screenshot, "Write a PNG of the last frame to this file");
    app.add_option("--ads", out.ads, "Advert mode: test, instant, none or fail")
        ->check(CLI::IsMember({"test", "instant", "none", "fail"}));
    app.add_option("--lang", out.lang, "Interface language code (en, de)");
    app.add_option("--window", window, "Window size in points, e.g. 540x960");
    app.add_option("--fps-cap", out.fpsCap, "Frame-rate cap (0: vsync only)")->check(CLI::NonNegativeNumber);
    try {
        // `CallForHelp` derives from `ParseError` in CLI11, so its handler must come first;
        // otherwise --help would print to stderr and return 2.
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        std::fputs(app.help().c_str(), stdout);
        return 0;
    } catch (const CLI::ParseError& e) {
        std::fprintf(stderr, "%s\n\n%s", e.what(), app.help().c_str());
        return 2;
    }
    if (!window.empty() && !ParseWindowSize(window, out.windowWidth, out.windowHeight)) {
        std::fprintf(stderr, "--window: expected WIDTHxHEIGHT, got '%s'\n\n%s", window.c_str(),
                     app.help().c_str());
        return 2;
    }
    return -1;
}

int RunApplication(int argc, char** argv) {
    LaunchOptions options;
    if (const int code = ParseLaunchOptions(argc, argv, options); code >= 0) return code;

    // The directory has to be settled before logging starts, because the log's path is built from
    // it. A failure here therefore goes to stderr.
    const bool dirOk = options.dataDir.empty() ? Engine::DataDir::UsePlatformDefault("Korvel", "Jointblade")
                                               : Engine::DataDir::SetPath(options.dataDir);
    if (!dirOk) {
        std::fprintf(stderr, "Cannot use the data dir '%s'\n", options.dataDir.c_str());
        return 1;
    }
    Engine::Log::SetFile(Engine::DataDir::File("log.txt"));
    // Seeded before the world and the boot exist, so their draws follow the chosen seed. 0 counts
    // as a real seed; only a negative value falls back to the clock.
    Engine::Random::InitState(
        options.seed >= 0
            ? static_cast<uint64_t>(options.seed)
            : static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);

    // Locals are destroyed in reverse order, so the bot, boot and presentation go before the loop,
    // and the loop before the world it refers to.
    Engine::World world;
    Engine::FrameLoop loop(world);
    Presentation presentation(options, loop);
    Engine::Log::Info("Jointblade started (data dir {})", Engine::DataDir::Path());
    Engine::AdMediation::SetMode(options.ads);  // the flag's values are checked by the parser
    GameBootDef bootDef;
    bootDef.synchronousLoads = options.headless;
    bootDef.language = options.lang;
    GameBoot boot(loop, bootDef);
    if (!boot.Start()) return 1;
    // After the boot's systems, so the bot sees each frame's routed input and answers on the next frame.
    std::unique_ptr<AutoplayBot> bot;
    if (options.autoplay) {
        bot = std::make_unique<AutoplayBot>();
        loop.AddSystem(bot.get());
        Engine::Log::Info("Autoplay: the bot plays");
    }

    int frame = 0;
    // The stop conditions are tested between ticks, so a signal lets the current frame finish.
    // With a limit of 3, frames 0, 1 and 2 run.
    while (!gStop && !loop.quitRequested() && (options.frames < 0 || frame < options.frames)) {
        loop.Tick(presentation.BeginFrame(frame, options.frames));
        ++frame;
    }
    presentation.Finish();
    if (bot) {
        // The loop was given a raw pointer, so the bot is unregistered while both still exist. Its
        // totals stay readable afterwards because `bot` owns it until return.
        loop.RemoveSystem(bot.get());
        Engine::Log::Info("Autoplay: {} levels won, {} lost in {} frames", bot->levelsWon(),
                          bot->levelsLost(), frame);
        Engine::Log::Info("Autoplay: summary: {}", bot->Summary());
    }
    // Emptied by hand while the loop, presentation and boot are still alive, rather than left to
    // the world's own destructor after they are gone.
    world.Clear();
    Engine::Log::Info("Jointblade stopped after {} frames", frame);
    Engine::Log::SetFile("");
    return 0;
}

}  // namespace Jointblade
