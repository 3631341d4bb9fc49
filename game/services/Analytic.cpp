// Events go to the engine's analytics sink (analytics.jsonl in the data dir and the debug log).
#include "game/services/Analytic.h"

#include <fmt/format.h>

#include "engine/services/AnalyticsSink.h"

namespace DEV::Scripts::Services {

// Turns game moments into event names and passes them to the engine's sink. The level, arena and
// play-time methods go through LogEvent and carry their data inside the name, whereas LoadingTime
// calls the sink directly because it sends a parameter.
void Analytic::LogEvent(const std::string& name) {
    Engine::AnalyticsSink::LogEvent(name);
}

void Analytic::StartLevel(int level) {
    LogEvent(fmt::format("{0}_{1}_level", Start, level));
}
void Analytic::CompleteLevel(int level) {
    LogEvent(fmt::format("{0}_{1}_level", Complete, level));
}
void Analytic::FailedLevel(int level) {
    LogEvent(fmt::format("{0}_{1}_level", Failed, level));
}
void Analytic::ArenaStart(int level) {
    // Arena names put the outcome last, so level 3 gives Arena_3_Start where StartLevel gives
    // Start_3_level.
    LogEvent(fmt::format("{0}_{1}_{2}", Arena, level, Start));
}
void Analytic::ArenaComplete(int level) {
    LogEvent(fmt::format("{0}_{1}_{2}", Arena, level, Complete));
}
void Analytic::ArenaFailed(int level) {
    LogEvent(fmt::format("{0}_{1}_{2}", Arena, level, Failed));
}
void Analytic::PlayTime(const std::string& time) {
    LogEvent(Play + "_" + time);
}

void Analytic::LoadingTime(float time) {
    Engine::AnalyticsSink::LogEvent("First_Loaded_Time", {{"Loaded_time", static_cast<double>(time)}});
}

}  // namespace DEV::Scripts::Services
