// The one advert manager every caller goes through: rewarded videos pay only inside their callback,
// interstitials and the banner are shown when the mediation has one. Nothing happens before it has started.
#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "game/core/ServiceForward.h"

namespace Engine {
class TypeRegistry;
}

namespace DEV::Scripts::Services {

/// Something that can ask for every advert again (the banner after a reconnection).
class IMediationAdManager {
public:
    virtual ~IMediationAdManager() = default;
    /// Requests every advert kind that is shown without being asked for (the banner).
    virtual void RequestAllAds() = 0;
};

/// The advert manager; one lives for the whole run.
class ISAdManager : public Engine::Behaviour, public IMediationAdManager {
public:
    /// Receives the loading curtain that owns the advert-break warning.
    void Construct(UI::LoadingCanvas* loadingCanvas);
    /// The single manager, or null.
    static ISAdManager* Instance();
    /// True once the manager has started.
    bool AdsInit() const { return _adsInit; }

    /// Requests a rewarded video; func runs only when the reward is earned (and the interstitial clock
    /// restarts after it).
    void ShowRewardVideo(const std::string& placement, std::function<void()> func);
    /// Shows an interstitial now if one is ready.
    void ShowInterWithoutAdBreak(const std::string& placement);
    /// The same as ShowInterWithoutAdBreak.
    void ShowInter(const std::string& placement);
    /// The same as ShowInterWithoutAdBreak (the pause is not used).
    void ShowInter(float pause, const std::string& placement);
    /// Warns with the advert-break popup, waits 2 s of real time, then shows the interstitial.
    Engine::Routine ShowInterSeqWithAdBreak(std::string placement);
    /// Shows the banner at the bottom centre.
    void ShowBaner(const std::string& placement);
    /// Removes the banner.
    void HideBanner();
    /// Removes the banner.
    void DestroyBanner();
    /// Shows the banner.
    void RequestAllAds() override;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    static void RegisterType(Engine::TypeRegistry& registry);

private:
    UI::LoadingCanvas* _loadingCanvas = nullptr;
    bool _adsInit = false;
    std::function<void()> rewardDelegate;
};

}  // namespace DEV::Scripts::Services
