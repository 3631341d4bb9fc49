// One call per type; bases before the types deriving from them.
#include "game/services/ServiceRegistration.h"

#include "engine/core/TypeRegistry.h"
#include "game/services/ads/AdMediationBridge.h"
#include "game/services/ads/DisconnectionAdRequester.h"
#include "game/services/ads/ISAdManager.h"
#include "game/services/ads/InGameAdSurface.h"
#include "game/services/ads/InGameAdsBridge.h"
#include "game/services/ads/InternetChecker.h"
#include "game/services/analytics/OpenEventScript.h"
#include "game/services/analytics/PlaytimeAchivements.h"
#include "game/services/sdk/AllowTrackingScreen.h"
#include "game/services/sdk/ReviewScreen.h"
#include "game/services/sdk/StoreReviewManager.h"
#include "game/ui/screens/PopupRewardScreen.h"
#include "game/ui/screens/PopupScreen.h"
#include "game/ui/screens/RewardButtonTimer.h"

namespace DEV::Scripts::Services {

// Passes one registry to the RegisterType of each listed type, where the type enters its own name
// and whatever fields, methods or Construct it exposes. The calls share nothing except that
// registry, so their order is the one thing this function decides. A new component type needs its
// own line here, while a plain C++ interface such as IMediationAdManager has none and is reached
// through the class that implements it.
void RegisterServiceTypes(Engine::TypeRegistry& registry) {
    ISAdManager::RegisterType(registry);
    AdMediationBridge::RegisterType(registry);
    InGameAdsBridge::RegisterType(registry);
    InGameAdSurface::RegisterType(registry);
    InternetChecker::RegisterType(registry);
    DisconnectionAdRequester::RegisterType(registry);
    Korvel::Internal::Analytics::PlaytimeAchivements::RegisterType(registry);
    Korvel::Internal::Scripts::OpenEventScript::RegisterType(registry);
    Korvel::Internal::Scripts::StoreReviewManager::RegisterType(registry);
    Korvel::Internal::Scripts::ReviewScreen::RegisterType(registry);
    Korvel::Internal::Scripts::AllowTrackingScreen::RegisterType(registry);
    // New popup types go below this line if they derive from PopupScreen, which keeps the base
    // known to the registry by the time they are entered.
    UI::PopupScreen::RegisterType(registry);
    UI::InterWarningPopup::RegisterType(registry);
    UI::PopupRewardScreen::RegisterType(registry);
    UI::RewardButtonTimer::RegisterType(registry);
    UI::RewardButton::RegisterType(registry);
}

}  // namespace DEV::Scripts::Services
