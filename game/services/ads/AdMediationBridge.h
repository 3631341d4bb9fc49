// The thin component between the game and the advert mediation: it starts the mediation, forwards show
// requests, and draws whatever advert is on screen as an overlay of its own (countdown, close button,
// banner).
#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/services/AdMediation.h"

namespace Engine {
class Button;
class GameObject;
class Text;
class TypeRegistry;
}  // namespace Engine

namespace DEV::Scripts::Services {

/// Where a banner is placed.
enum class BannerPosition { BottomCenter = 0, TopCenter = 1 };

/// The one bridge to the mediation; lives for the whole run.
class AdMediationBridge : public Engine::Behaviour {
public:
    /// The live bridge, or null.
    static AdMediationBridge* instance();

    /// Shows the banner at a position (removing the one shown).
    void ShowBanner(BannerPosition position);
    /// Hides and forgets the banner.
    void HideBanner();
    /// Shows an interstitial.
    void ShowInterstitial();
    /// Shows a rewarded video; only the latest request's complete can be called.
    void ShowRewarded(std::function<void()> complete);
    /// Whether an advert of that kind is ready (never before the mediation has started).
    bool IsAdReady(Engine::AdType adType) const;
    /// Whether the mediation has reported that it started.
    bool SdkInitialized() const { return _sdkInitialized; }
    /// The overlay's close button (tests press it like a player).
    Engine::Button* CloseButton() const { return _closeButton; }
    /// The overlay's root object (active while a full-screen advert shows).
    Engine::GameObject* Overlay() const { return _overlay; }
    /// The banner strip's object.
    Engine::GameObject* Banner() const { return _banner; }
    /// The countdown label.
    Engine::Text* CountdownText() const { return _countdown; }

    void Awake() override;
    void Start() override;
    /// Runs the advert on screen on real time and keeps the overlay in step.
    void Update() override;
    void OnDestroy() override;
    static void RegisterType(Engine::TypeRegistry& registry);

private:
    void OnSdkInitialized();
    void BuildOverlay();
    void SyncOverlay();

    bool _sdkInitialized = false;
    std::function<void()> _rewardedComplete;
    int _rewardedToken = 0;
    Engine::GameObject* _overlay = nullptr;
    Engine::GameObject* _banner = nullptr;
    Engine::Text* _title = nullptr;
    Engine::Text* _countdown = nullptr;
    Engine::Button* _closeButton = nullptr;
    int _sortingOrder = 1000;
};

}  // namespace DEV::Scripts::Services
