// Start-up and show requests of the advert manager.
#include "game/services/ads/ISAdManager.h"

#include "engine/assets/SceneManager.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "game/services/InterstitialShower.h"
#include "game/services/ads/AdMediationBridge.h"
#include "game/services/analytics/AnalyticsManager.h"
#include "game/ui/loading/LoadingCanvas.h"
#include "game/ui/screens/InterWarningPopup.h"

namespace DEV::Scripts::Services {

namespace {
// Turns the game's advert calls into requests to AdMediationBridge, looking the bridge up on each
// call and doing nothing if there is none. Start sets _adsInit, which gates rewarded videos,
// interstitials and showing the banner; hiding the banner works without it. A paid reward also
// resets InterstitialShower's static clock, which ties the two kinds of advert together.
Engine::Handle<ISAdManager> gInstance;
}

ISAdManager* ISAdManager::Instance() {
    return gInstance.Get();
}

void ISAdManager::Construct(UI::LoadingCanvas* loadingCanvas) {
    _loadingCanvas = loadingCanvas;
}

void ISAdManager::Awake() {
    // The search may find a different manager from this one; Start falls back to this if the slot
    // is still empty.
    if (!gInstance) gInstance = Engine::World::Current()->FindObjectOfType<ISAdManager>();
}

void ISAdManager::Start() {
    if (!gInstance) gInstance = this;
    if (Engine::World::Current()->FindObjectsOfType<ISAdManager>().size() > 1 && gInstance.Get() != this)
        Engine::Destroy(gameObject());
    Korvel::Internal::Analytics::AnalyticsManager::Initialize(true);
    // The flag goes to the registered manager, which need not be the one whose Start is running.
    if (ISAdManager* live = gInstance.Get()) live->_adsInit = true;
    if (!transform()->parent()) Engine::SceneManager::DontDestroyOnLoad(gameObject());
}

void ISAdManager::OnDestroy() {
    if (gInstance.Get() == this) gInstance = nullptr;
}

void ISAdManager::ShowRewardVideo(const std::string& placement, std::function<void()> func) {
    if (!_adsInit) return;
    Engine::Log::Info("Rewarded video requested: {0}", placement);
    rewardDelegate = [func = std::move(func)] {
        if (func) func();
        // Reset after the reward has run, so the next paced interstitial is a full 40 seconds of
        // play away.
        InterstitialShower::TimeSinceTheLastAdWasShown = 0.0f;
    };
    if (auto* bridge = AdMediationBridge::instance()) bridge->ShowRewarded(rewardDelegate);
}

void ISAdManager::ShowInterWithoutAdBreak(const std::string&) {
    auto* bridge = AdMediationBridge::instance();
    if (_adsInit && bridge && bridge->IsAdReady(Engine::AdType::Interstitial)) bridge->ShowInterstitial();
}
void ISAdManager::ShowInter(const std::string& placement) {
    ShowInterWithoutAdBreak(placement);
}
void ISAdManager::ShowInter(float, const std::string& placement) {
    ShowInterWithoutAdBreak(placement);
}

Engine::Routine ISAdManager::ShowInterSeqWithAdBreak(std::string placement) {
    auto* bridge = AdMediationBridge::instance();
    // Checked before the popup, so players are not warned of an advert that is not ready.
    if (!_adsInit || !bridge || !bridge->IsAdReady(Engine::AdType::Interstitial)) co_return;
    if (_loadingCanvas && _loadingCanvas->InterWarningPopup())
        if (auto* popup = _loadingCanvas->InterWarningPopup()->GetComponent<UI::InterWarningPopup>())
            popup->Show();
    // Real time, so a paused game does not stretch the warning.
    co_await Engine::WaitRealtime(2.0f);
    // Readiness is tested again inside, as it may have changed during the two seconds.
    ShowInterWithoutAdBreak(placement);
}

void ISAdManager::ShowBaner(const std::string&) {
    if (!_adsInit) return;
    if (auto* bridge = AdMediationBridge::instance()) bridge->ShowBanner(BannerPosition::BottomCenter);
}
void ISAdManager::HideBanner() {
    if (auto* bridge = AdMediationBridge::instance()) bridge->HideBanner();
}
void ISAdManager::DestroyBanner() {
    HideBanner();
}
void ISAdManager::RequestAllAds() {
    ShowBaner("");
}

void ISAdManager::RegisterType(Engine::TypeRegistry& registry) {
    registry.Component<ISAdManager>("ISAdManager")
        .Method("HideBanner", &ISAdManager::HideBanner)
        .Method("RequestAllAds", &ISAdManager::RequestAllAds)
        .Construct(&ISAdManager::Construct);
}

}  // namespace DEV::Scripts::Services
