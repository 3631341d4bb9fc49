// Our own local advert mediation: it stands where a phone build's mediation network would and plays adverts
// as overlays of the game (a countdown, then a close button). The mode decides how it fills requests, so bots
// and tests get finished adverts at once, and a player without adverts simply never gets one.
#pragma once

#include <functional>
#include <string>

namespace Engine {

/// Kinds of advert the mediation serves.
enum class AdType { Banner = 0, Interstitial = 1, Rewarded = 2 };

/// How requests are filled: a countdown overlay, finished at once, never, or broken half-way.
enum class AdMode { Test = 0, Instant = 1, None = 2, Fail = 3 };

/// The consent the player gave for personalised adverts (stored in the preference store).
enum class AdConsent { Undecided = 0, Accepted = 1, Denied = 2 };

/// What the advert on screen is doing.
enum class AdPhase { Idle = 0, Playing = 1, Closable = 2 };

/// The process-wide local mediation. Main-thread use; time advances through Advance.
class AdMediation {
public:
    /// Preference key of the stored consent.
    static constexpr const char* kConsentKey = "ads_consent";

    /// Chooses how requests are filled; unknown names leave the mode unchanged and return false.
    static bool SetMode(const std::string& mode);
    /// Chooses how requests are filled.
    static void SetMode(AdMode mode);
    /// The current fill mode (Test by default).
    static AdMode Mode();
    /// Starts the mediation with the application key from configuration; onInitialized runs once started.
    static void Initialize(const std::string& applicationKey, std::function<void()> onInitialized = {});
    /// Whether Initialize has run.
    static bool IsInitialized();
    /// Whether the key given at start-up looked usable (a local mediation accepts any non-empty key).
    static bool HasApplicationKey();
    /// Whether a request of that kind would be filled now.
    static bool IsReady(AdType type);
    /// Shows a rewarded video; onRewarded runs only once it was watched to its end and closed.
    static bool ShowRewarded(std::function<void()> onRewarded);
    /// Shows an interstitial; false when none is ready.
    static bool ShowInterstitial();
    /// Shows the banner strip (bottom centre).
    static void ShowBanner();
    /// Removes the banner strip.
    static void HideBanner();
    /// Whether the banner strip is up.
    static bool BannerVisible();
    /// Advances the advert on screen by real seconds (adverts ignore the game's time scale).
    static void Advance(float realSeconds);
    /// The player pressed the close button: ends a closable advert (paying a rewarded one).
    static bool Close();
    /// The phase of the advert on screen.
    static AdPhase Phase();
    /// The kind of the advert on screen (meaningful while not Idle).
    static AdType ShowingType();
    /// Seconds left before the close button appears.
    static float RemainingSeconds();
    /// Seconds a test-mode rewarded video plays before it can be closed.
    static float RewardedSeconds();
    /// Seconds a test-mode interstitial plays before it can be closed.
    static float InterstitialSeconds();
    /// Changes the countdown lengths (seconds).
    static void SetDurations(float rewardedSeconds, float interstitialSeconds);
    /// The stored consent.
    static AdConsent Consent();
    /// Stores the consent.
    static void SetConsent(AdConsent consent);
    /// Whether the player must be asked for consent (nothing stored yet).
    static bool IsConsentRequired();
    /// Back to a fresh process: not started, Test mode, nothing on screen (tests).
    static void ResetForTests();
};

}  // namespace Engine
