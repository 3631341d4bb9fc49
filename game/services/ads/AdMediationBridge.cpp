// The bridge and its overlay. The overlay is built in code rather than data because it stands for the
// mediation's own screens, which no game data would ever describe; it sits above every game canvas.
#include "game/services/ads/AdMediationBridge.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/assets/SceneManager.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/services/Attribution.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/services/ads/InGameAdsBridge.h"
#include "game/services/sdk/KorvelInternalBehaviour.h"
#include "game/services/sdk/KorvelSettings.h"

namespace DEV::Scripts::Services {

using Engine::AdMediation;
using Engine::AdPhase;
using Engine::AdType;

namespace {
// Starts the mediation, passes show requests on to it and mirrors its state in screens built once
// in Awake. Update moves the mediation forward, then SyncOverlay reads its phase, advert type and
// remaining seconds, so the overlay keeps no advert state of its own. Show requests are dropped
// until OnSdkInitialized has set _sdkInitialized; that callback also starts attribution and hands
// the consent answer to the in-game adverts. The handle below is filled by the first bridge to
// awake and is how other code reaches it.
Engine::Handle<AdMediationBridge> gInstance;

// The cast is unchecked, so the object must carry a RectTransform as its transform. The callers
// here only pass objects made by CreateUiObject.
Engine::RectTransform* Rect(Engine::GameObject* go) {
    return static_cast<Engine::RectTransform*>(go->transform());
}

// Equal anchors pin the box to one point of the parent and size gives its dimensions; anchors from
// {0, 0} to {1, 1} with zero size make it fill the parent.
Engine::GameObject* Box(const char* name, Engine::Transform* parent, Engine::Vector2 anchorMin,
                        Engine::Vector2 anchorMax, Engine::Vector2 position, Engine::Vector2 size) {
    Engine::GameObject* go = Engine::CreateUiObject(name, parent);
    Rect(go)->SetAnchors(anchorMin, anchorMax);
    Rect(go)->SetAnchoredPosition(position);
    Rect(go)->SetSizeDelta(size);
    return go;
}

Engine::Text* Label(Engine::GameObject* go, const std::string& text, int size, Engine::Color color) {
    auto* label = go->AddComponent<Engine::Text>();
    label->SetText(text);
    label->SetFontSize(size);
    label->SetAlignment(Engine::TextAnchor::MiddleCenter);
    label->SetColor(color);
    return label;
}
}  // namespace

AdMediationBridge* AdMediationBridge::instance() {
    return gInstance.Get();
}

void AdMediationBridge::Awake() {
    // The first bridge keeps the slot; a later one does not replace it while it is alive.
    if (!gInstance) gInstance = this;
    // Only a root object is marked to survive scene changes. A bridge placed under a parent lives
    // as long as that parent does.
    if (!transform()->parent()) Engine::SceneManager::DontDestroyOnLoad(gameObject());
    BuildOverlay();
}

void AdMediationBridge::OnDestroy() {
    // Comparing with this first means that destroying a second bridge leaves the registered one
    // reachable.
    if (gInstance.Get() == this) gInstance = nullptr;
}

void AdMediationBridge::Start() {
    // The application key is configuration (kept out of code and data); the local mediation runs without
    // one, so a missing key is only worth a line.
    std::string key;
    if (auto* sdk = Korvel::Internal::KorvelInternalBehaviour::Instance(); sdk && sdk->Settings())
        key = sdk->Settings()->mediationAppKey;
    Engine::Log::Info("Ad mediation initialisation started");
    AdMediation::Initialize(key, [this] { OnSdkInitialized(); });
}

void AdMediationBridge::OnSdkInitialized() {
    _sdkInitialized = true;
    // Attribution is told whether the consent question is still open, not what the answer was.
    Engine::Attribution::Initialize(AdMediation::Consent() == Engine::AdConsent::Undecided);
    auto* inGame = InGameAdsBridge::instance();
    // Without an in-game advert bridge there is nobody to receive consent, but the mediation
    // itself already counts as started.
    if (!inGame) return;
    switch (AdMediation::Consent()) {
        case Engine::AdConsent::Accepted:
            inGame->SetConsentValue(true);
            break;
        case Engine::AdConsent::Denied:
            inGame->SetConsentValue(false);
            break;
        // An undecided player leaves the in-game consent value untouched, and Init below still
        // runs.
        case Engine::AdConsent::Undecided:
            break;
    }
    // Comes after the switch so that in-game advertising starts with the player's answer already
    // set.
    inGame->Init();
}

bool AdMediationBridge::IsAdReady(AdType adType) const {
    // The flag is tested first, so the mediation is not queried before it has started.
    return _sdkInitialized && AdMediation::IsReady(adType);
}

void AdMediationBridge::ShowBanner(BannerPosition position) {
    // Runs ahead of the start-up check, so a strip already on screen goes away even when the new
    // request is dropped.
    HideBanner();
    if (!_sdkInitialized) return;
    AdMediation::ShowBanner();
    // The strip follows what the mediation reports: if it did not put a banner up, the object
    // stays inactive.
    if (_banner && AdMediation::BannerVisible()) {
        const bool top = position == BannerPosition::TopCenter;
        Rect(_banner)->SetAnchors({0.5f, top ? 1.0f : 0.0f}, {0.5f, top ? 1.0f : 0.0f});
        Rect(_banner)->SetPivot({0.5f, top ? 1.0f : 0.0f});
        _banner->SetActive(true);
    }
}

void AdMediationBridge::HideBanner() {
    AdMediation::HideBanner();
    if (_banner) _banner->SetActive(false);
}

void AdMediationBridge::ShowInterstitial() {
    if (!_sdkInitialized) return;
    // Syncing at once puts the overlay up in the same call instead of at the next Update.
    if (AdMediation::ShowInterstitial()) SyncOverlay();
}

void AdMediationBridge::ShowRewarded(std::function<void()> complete) {
    if (!_sdkInitialized) return;
    // Only the latest request is registered: an older callback is dropped before the new advert starts.
    _rewardedComplete = std::move(complete);
    // Each request gets its own number. If request 1 is replaced by request 2, a late completion
    // of the first compares 1 with 2 and returns without paying.
    const int token = ++_rewardedToken;
    // A handle is captured instead of this because the completion may arrive after the bridge is
    // destroyed; Get then yields null and the callback stops.
    Engine::Handle<AdMediationBridge> self(this);
    AdMediation::ShowRewarded([self, token] {
        AdMediationBridge* bridge = self.Get();
        if (!bridge || token != bridge->_rewardedToken || !bridge->_rewardedComplete) return;
        // The callback is taken out of the member and the member cleared before the call. The
        // callback may therefore request another rewarded video without having its new
        // registration wiped, and a repeated completion finds nothing to run.
        auto complete = std::move(bridge->_rewardedComplete);
        bridge->_rewardedComplete = nullptr;
        complete();
    });
    SyncOverlay();
}

void AdMediationBridge::Update() {
    // Unscaled time keeps the advert counting down while the game's time scale is zero.
    AdMediation::Advance(Engine::Time::unscaledDeltaTime());
    SyncOverlay();
}

void AdMediationBridge::SyncOverlay() {
    if (!_overlay) return;
    const AdPhase phase = AdMediation::Phase();
    const bool showing = phase != AdPhase::Idle;
    // The object is switched only when its state differs, so a steady frame causes no needless
    // activation.
    if (_overlay->activeSelf() != showing) _overlay->SetActive(showing);
    if (!showing) return;
    const bool rewarded = AdMediation::ShowingType() == AdType::Rewarded;
    _title->SetText(rewarded ? "Rewarded video" : "Advertisement");
    if (phase == AdPhase::Playing) {
        // Rounding up makes the label agree with a player's count: 4.2 seconds left reads 5, and
        // 0.3 still reads 1.
        const int seconds = static_cast<int>(std::ceil(AdMediation::RemainingSeconds()));
        _countdown->SetText(rewarded ? fmt::format("Reward in {0}", seconds) : fmt::format("{0}", seconds));
    } else {
        // Reached when the phase is neither Idle nor Playing: the overlay is still up, the
        // countdown is over, and only a rewarded video has something to announce.
        _countdown->SetText(rewarded ? "Reward earned" : "");
    }
    // Skipping is allowed at any time; only a finished video pays.
    _closeButton->gameObject()->SetActive(true);
}

// Must run before the first SyncOverlay that is to draw anything, since it fills the pointers used
// there. Everything hangs under the bridge's own transform and so shares its lifetime across
// scenes.
void AdMediationBridge::BuildOverlay() {
    using Engine::Color;
    _overlay = Engine::CreateUiObject("AdOverlay", transform());
    auto* canvas = _overlay->AddComponent<Engine::Canvas>();
    canvas->sortingOrder = _sortingOrder;
    _overlay->AddComponent<Engine::GraphicRaycaster>();
    Rect(_overlay)->SetAnchors({0, 0}, {1, 1});

    Engine::GameObject* dim = Box("Dim", _overlay->transform(), {0, 0}, {1, 1}, {0, 0}, {0, 0});
    dim->AddComponent<Engine::Image>()->SetColor(Color(0.05f, 0.06f, 0.12f, 0.96f));
    Engine::GameObject* panel =
        Box("Panel", _overlay->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 80}, {900, 700});
    panel->AddComponent<Engine::Image>()->SetColor(Color(0.22f, 0.42f, 0.85f, 1.0f));
    _title = Label(Box("Title", panel->transform(), {0.5f, 1}, {0.5f, 1}, {0, -120}, {860, 140}), "", 80,
                   Color::white());
    Label(Box("Body", panel->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {860, 120}), "Test advert", 60,
          Color(0.9f, 0.95f, 1.0f, 1.0f));
    _countdown = Label(Box("Countdown", panel->transform(), {0.5f, 0}, {0.5f, 0}, {0, 120}, {860, 120}), "",
                       70, Color(1.0f, 0.85f, 0.2f, 1.0f));
    Engine::GameObject* close = Box("Close", _overlay->transform(), {1, 1}, {1, 1}, {-110, -110}, {140, 140});
    auto* closeImage = close->AddComponent<Engine::Image>();
    closeImage->SetColor(Color(0.9f, 0.2f, 0.25f, 1.0f));
    _closeButton = close->AddComponent<Engine::Button>();
    _closeButton->SetTargetGraphic(closeImage);
    Label(Box("X", close->transform(), {0, 0}, {1, 1}, {0, 0}, {0, 0}), "X", 80, Color::white());
    _closeButton->onClick.AddListener([this] {
        // The mediation closes first, so the sync that follows reads the new phase and can hide
        // the overlay straight away.
        AdMediation::Close();
        SyncOverlay();
    });
    // Starts hidden; SyncOverlay activates it once the phase leaves Idle.
    _overlay->SetActive(false);

    _banner = Engine::CreateUiObject("AdBanner", transform());
    auto* bannerCanvas = _banner->AddComponent<Engine::Canvas>();
    // One step below the overlay, 999 against the default 1000, so a full-screen advert covers the
    // banner.
    bannerCanvas->sortingOrder = _sortingOrder - 1;
    Rect(_banner)->SetAnchors({0, 0}, {1, 1});
    // Stretched across the width and 150 high. The offset of 75 is half that height, which with a
    // centred pivot rests the strip on the lower edge.
    Engine::GameObject* strip = Box("Strip", _banner->transform(), {0, 0}, {1, 0}, {0, 75}, {0, 150});
    strip->AddComponent<Engine::Image>()->SetColor(Color(0.15f, 0.15f, 0.15f, 0.95f));
    Label(Box("Text", strip->transform(), {0, 0}, {1, 1}, {0, 0}, {0, 0}), "Test banner", 50, Color::white());
    _banner->SetActive(false);
}

void AdMediationBridge::RegisterType(Engine::TypeRegistry& registry) {
    // _sortingOrder is read only while the overlay is built, so a value from data has to be in
    // place before Awake; changing it later moves nothing.
    registry.Component<AdMediationBridge>("AdMediationBridge")
        .Field("_sortingOrder", &AdMediationBridge::_sortingOrder)
        .Method("HideBanner", &AdMediationBridge::HideBanner)
        .Method("ShowInterstitial", &AdMediationBridge::ShowInterstitial);
}

}  // namespace DEV::Scripts::Services
