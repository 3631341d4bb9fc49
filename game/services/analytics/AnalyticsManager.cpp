// Provider start-up.
#include "game/services/analytics/AnalyticsManager.h"

#include <exception>

#include "engine/core/Log.h"
#include "engine/services/DataDir.h"

namespace Korvel::Internal::Analytics {

void AnalyticsServiceProvider::Initialize() {
    // Our service is the event file in the data dir: without a data dir events still reach the debug log.
    app = !Engine::DataDir::Path().empty();
    if (!app) Engine::Log::Error("[Korvel SDK] Analytics service unavailable: {0}", "no data dir");
}

std::vector<std::unique_ptr<IAnalyticsProvider>>& AnalyticsManager::analyticsProviders() {
    static std::vector<std::unique_ptr<IAnalyticsProvider>> providers = [] {
        std::vector<std::unique_ptr<IAnalyticsProvider>> list;
        list.push_back(std::make_unique<AnalyticsServiceProvider>());
        return list;
    }();
    return providers;
}

void AnalyticsManager::Initialize(bool) {
    for (auto& provider : analyticsProviders()) {
        try {
            provider->Initialize();
        } catch (const std::exception&) {
            Engine::Log::Error("[Korvel SDK] Cannot initilize analytic provider {0}", provider->TypeName());
        }
    }
}

}  // namespace Korvel::Internal::Analytics
