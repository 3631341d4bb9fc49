// Events go to the engine's analytics sink (analytics.jsonl in the data dir and the debug log).
#include "game/services/Analytic.h"

#include "engine/services/AnalyticsSink.h"

namespace DEV::Scripts::Services {

void Analytic::LogEvent(const std::string& name) {
    Engine::AnalyticsSink::LogEvent(name);
}

}  // namespace DEV::Scripts::Services
