// The store's in-app review request. On the desktop there is no store: the request is logged and the review
// flow ends at once, which is the same quiet outcome as a store that chooses to show nothing.
#pragma once

#include <functional>

#include "game/core/Singleton.h"

namespace Engine {
class TypeRegistry;
}

namespace Korvel::Internal::Scripts {

/// Asks the platform's store for a review.
class StoreReviewManager : public Singleton<StoreReviewManager> {
public:
    /// Logs the request and starts the review flow.
    void AskReview();
    /// Review flows launched this run.
    int ReviewsRequested() const { return _requested; }
    static void RegisterType(Engine::TypeRegistry& registry);

private:
    Engine::Routine RequestAndroidReview();
    int _requested = 0;
};

}  // namespace Korvel::Internal::Scripts
