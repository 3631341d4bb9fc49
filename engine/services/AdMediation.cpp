// The local mediation's state machine. A rewarded callback is kept only for the advert on screen, so a
// closed-early or broken advert pays nothing and a later request replaces an earlier one.
#include "engine/services/AdMediation.h"

#include <algorithm>
#include <utility>

#include "engine/core/Log.h"
#include "engine/services/PreferenceStore.h"

namespace Engine {

namespace {
// Simulates adverts with a timer and one shared state, showing one full-screen advert at a time.
// After Initialize, a Show call moves the phase from Idle to Playing, Advance counts down to
// Closable, and Close returns it to Idle through EndAdvert, which pays the reward if one is due.
// Instant mode skips the countdown, and Fail mode ends the advert halfway. The banner is a
// separate flag, and consent lives in the player preferences.
struct State {
    AdMode mode = AdMode::Test;
    bool initialized = false;
    bool hasKey = false;
    bool banner = false;
    AdPhase phase = AdPhase::Idle;
    AdType showing = AdType::Interstitial;
    float remaining = 0;
    float failAt = -1;  // remaining seconds at which a Fail-mode advert breaks
    float rewardedSeconds = 5;
    float interstitialSeconds = 3;
    std::function<void()> onRewarded;
};
State& S() {
    static State s;
    return s;
}

// Ends the advert and runs its reward if pay is set. The callback is moved out and the state is
// Idle again before it runs, so it may itself show the next advert without its new state being
// wiped.
void EndAdvert(bool pay) {
    auto reward = std::move(S().onRewarded);
    // A moved-from function has no promised content, so it is emptied explicitly.
    S().onRewarded = nullptr;
    const AdType type = S().showing;
    S().phase = AdPhase::Idle;
    S().remaining = 0;
    S().failAt = -1;
    if (pay && type == AdType::Rewarded && reward) reward();
}
}  // namespace

// Names must match exactly, in lower case; an unknown one returns false and leaves the mode as it
// was.
bool AdMediation::SetMode(const std::string& mode) {
    if (mode == "test")
        SetMode(AdMode::Test);
    else if (mode == "instant")
        SetMode(AdMode::Instant);
    else if (mode == "none")
        SetMode(AdMode::None);
    else if (mode == "fail")
        SetMode(AdMode::Fail);
    else
        return false;
    return true;
}
void AdMediation::SetMode(AdMode mode) {
    // An advert already playing keeps the failure point it started with; the new mode decides how
    // the next one runs.
    S().mode = mode;
}
AdMode AdMediation::Mode() {
    return S().mode;
}

void AdMediation::Initialize(const std::string& applicationKey, std::function<void()> onInitialized) {
    S().initialized = true;
    S().hasKey = !applicationKey.empty();
    // The key is a secret of the build: its presence is worth a line, its text is not.
    Log::Info("Ad mediation started (local, {0} key)", S().hasKey ? "with a" : "without a");
    // Runs before Initialize returns, with the state already set, so the callback can show an
    // advert straight away.
    if (onInitialized) onInitialized();
}
bool AdMediation::IsInitialized() {
    return S().initialized;
}
bool AdMediation::HasApplicationKey() {
    return S().hasKey;
}

bool AdMediation::IsReady(AdType type) {
    if (!S().initialized || S().mode == AdMode::None) return false;
    if (type == AdType::Banner) return true;
    return S().phase == AdPhase::Idle;  // one full-screen advert at a time
}

// Returns whether the advert was started, not whether it paid; on false the callback is dropped.
// In Instant mode the reward runs before this returns.
bool AdMediation::ShowRewarded(std::function<void()> onRewarded) {
    if (!IsReady(AdType::Rewarded)) return false;
    S().showing = AdType::Rewarded;
    S().onRewarded = std::move(onRewarded);
    if (S().mode == AdMode::Instant) {
        EndAdvert(true);
        return true;
    }
    S().phase = AdPhase::Playing;
    S().remaining = S().rewardedSeconds;
    // With 5 seconds the advert breaks when 2.5 remain; -1 means it does not break.
    S().failAt = S().mode == AdMode::Fail ? S().rewardedSeconds * 0.5f : -1.0f;
    return true;
}

bool AdMediation::ShowInterstitial() {
    if (!IsReady(AdType::Interstitial)) return false;
    S().showing = AdType::Interstitial;
    S().onRewarded = nullptr;
    // The phase stays Idle, so there is nothing to close afterwards.
    if (S().mode == AdMode::Instant) return true;
    S().phase = AdPhase::Playing;
    S().remaining = S().interstitialSeconds;
    S().failAt = S().mode == AdMode::Fail ? S().interstitialSeconds * 0.5f : -1.0f;
    return true;
}

void AdMediation::ShowBanner() {
    if (IsReady(AdType::Banner)) S().banner = true;
}
void AdMediation::HideBanner() {
    S().banner = false;
}
bool AdMediation::BannerVisible() {
    return S().banner;
}

// Does nothing unless an advert is playing, so a Closable one waits for Close however long that
// takes.
void AdMediation::Advance(float realSeconds) {
    if (S().phase != AdPhase::Playing || realSeconds <= 0) return;
    S().remaining = std::max(0.0f, S().remaining - realSeconds);
    // Checked before the end of the countdown, so in Fail mode one long step that passes both
    // points still counts as a failure and pays nothing.
    if (S().failAt >= 0 && S().remaining <= S().failAt) {
        Log::Warning("Advert failed while playing");
        EndAdvert(false);
        return;
    }
    if (S().remaining <= 0) S().phase = AdPhase::Closable;
}

bool AdMediation::Close() {
    if (S().phase == AdPhase::Idle) return false;
    // Closing before the countdown ends is skipping: the advert goes, the reward does not come.
    EndAdvert(S().phase == AdPhase::Closable);
    return true;
}

AdPhase AdMediation::Phase() {
    return S().phase;
}
AdType AdMediation::ShowingType() {
    return S().showing;
}
float AdMediation::RemainingSeconds() {
    return S().remaining;
}
float AdMediation::RewardedSeconds() {
    return S().rewardedSeconds;
}
float AdMediation::InterstitialSeconds() {
    return S().interstitialSeconds;
}
// Negative lengths become 0. A playing advert keeps its own countdown; a new length applies from
// the next one.
void AdMediation::SetDurations(float rewardedSeconds, float interstitialSeconds) {
    S().rewardedSeconds = std::max(0.0f, rewardedSeconds);
    S().interstitialSeconds = std::max(0.0f, interstitialSeconds);
}

AdConsent AdMediation::Consent() {
    const int v = PlayerPrefs::GetInt(kConsentKey, 0);
    // Any stored value other than 1 or 2 reads as undecided, as does a missing one.
    return v == 1 ? AdConsent::Accepted : v == 2 ? AdConsent::Denied : AdConsent::Undecided;
}
void AdMediation::SetConsent(AdConsent consent) {
    PlayerPrefs::SetInt(kConsentKey, static_cast<int>(consent));
    PlayerPrefs::Save();
}
bool AdMediation::IsConsentRequired() {
    // Looks at whether a choice was stored, not at which one.
    return !PlayerPrefs::HasKey(kConsentKey);
}

void AdMediation::ResetForTests() {
    // Drops a pending reward without running it; the stored consent is left alone.
    S() = State{};
}

}  // namespace Engine
