// Review request.
#include "game/services/sdk/StoreReviewManager.h"

#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"

namespace Korvel::Internal::Scripts {

// Logs a review request and runs it as a routine that ends on a later frame. Each call starts a
// routine of its own, so two calls count as two requests.
void StoreReviewManager::AskReview() {
    Engine::Log::Info("AskReview requested");
    StartRoutine(RequestAndroidReview());
}

Engine::Routine StoreReviewManager::RequestAndroidReview() {
    // Counted before the wait, so a flow stopped midway still counts.
    ++_requested;
    co_await Engine::NextFrame();  // the platform's answer comes on a later frame
    Engine::Log::Info("Store review flow finished");
}

void StoreReviewManager::RegisterType(Engine::TypeRegistry& registry) {
    registry.Component<StoreReviewManager>("StoreReviewManager")
        .Method("AskReview", &StoreReviewManager::AskReview);
}

}  // namespace Korvel::Internal::Scripts
