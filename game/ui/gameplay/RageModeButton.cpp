// The rage button. Its tweens run on real time like every interface tween: the meter keeps its pace through
// the kill-cam's slow motion and the tutorial's tenth speed, and rage mode lasts its duration on the clock.
#include "game/ui/gameplay/RageModeButton.h"

#include <cmath>
#include <string>

#include "engine/anim/Sequence.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/services/PreferenceStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTweens.h"
#include "game/core/EventManager.h"
#include "game/core/GameStateManager.h"
#include "game/gameplay/player/RageModeController.h"
#include "game/presentation/CameraController.h"
#include "game/save/PreferenceKeys.h"
#include "game/services/ads/AdPlacements.h"
#include "game/services/ads/ISAdManager.h"
#include "game/services/analytics/AnalyticsEventSender.h"
#include "game/ui/framework/UIFacade.h"
#include "game/ui/gameplay/GameplayScreen.h"
#include "game/ui/gameplay/RageModeButtonAnimation.h"
#include "game/ui/screens/TutorialCanvas.h"

namespace DEV::Scripts::UI {

using Korvel::EventManager;
using Korvel::EventName;

namespace {
// Runs the rage meter as a cycle: Fill raises the bar, a full bar activates the button, a click
// starts rage mode and drains the bar, and the end of the drain resets everything. Filling and
// draining share the _fill handle, so one replaces the other. A stored flag splits first-time
// players, who get a slowed-down tutorial when the meter is full, from the rest, who can also
// start rage mode from a part-filled meter by watching a rewarded video.
constexpr float kLightUpSeconds = 0.15f;
constexpr float kTutorOverlaySeconds = 0.5f;
constexpr float kTutorOverlayAlpha = 0.8f;
constexpr float kTutorHideSeconds = 0.2f;

// Gives null when the facade, the overlay object or its component is missing, so callers need a
// single test.
TutorialCanvas* OverlayOf(const UIFacade* facade) {
    if (!facade || !facade->TutorialCanvas) return nullptr;
    return facade->TutorialCanvas->GetComponent<TutorialCanvas>();
}
}  // namespace

void RageModeButton::Construct(Core::GameStateManager* gameStateManager,
                               CameraService::CameraController* cameraController, UIFacade* uiFacade) {
    _gameStateManager = gameStateManager;
    _cameraController = cameraController;
    _uiFacade = uiFacade;
}

void RageModeButton::Awake() {
    EventManager::Subscribe(EventName::LevelStart, this, &RageModeButton::OnLevelStart);
}

bool RageModeButton::IsRageModeUsed() const {
    // A missing key reads as 0, so a new player counts as not having used rage mode. The flag is
    // stored in the preferences and outlives the session.
    return Engine::PlayerPrefs::GetInt(Save::PreferenceKeys::IsRageModeUsed, 0) == 1;
}

void RageModeButton::SetIsRageModeUsed(bool used) {
    Engine::PlayerPrefs::SetInt(Save::PreferenceKeys::IsRageModeUsed, used ? 1 : 0);
}

float RageModeButton::FillAmount() const {
    return _fillBar ? _fillBar->fillAmount() : 0.0f;
}

bool RageModeButton::IsFull() const {
    // The tolerance allows for a tween that ends a hair off 1. Without a fill bar the amount reads
    // 0, so the button never counts as full.
    return std::fabs(FillAmount() - 1.0f) <= kFullTolerance;
}

void RageModeButton::KillFill() {
    // Stops the tween without completing it, so the bar keeps its current fill.
    if (Engine::Tween* running = _fill.Get()) running->Kill(false);
    _fill.Reset();
}

void RageModeButton::SetHighliteAlpha(float alpha) {
    if (!_highlite) return;
    Engine::Color c = _highlite->color();
    c.a = alpha;
    _highlite->SetColor(c);
}

// The argument is the level to reach, as a fraction, not an amount to add: Fill(0.5f) ends with
// the bar half full and the button idle, while Fill(1.0f) ends in Activate.
void RageModeButton::Fill(float percents) {
    // A kill while the last fill still runs continues from where the meter stands.
    KillFill();
    Engine::Sequence* seq = Engine::Sequence::Create();
    if (_fillBar)
        seq->Append(Engine::DOFillAmount(_fillBar, percents, _fillDuration));
    else
        seq->AppendInterval(_fillDuration);
    seq->SetUpdate(true)->SetTarget(this)->OnComplete([this] { OnFillComplete(); });
    _fill = seq;
}

void RageModeButton::OnFillComplete() {
    if (IsFull()) Activate();
}

void RageModeButton::Activate() {
    if (_background) Engine::DOColor(_background, _activeColor, kLightUpSeconds)->SetUpdate(true);
    if (_highlite) Engine::DOFade(_highlite, 1.0f, kLightUpSeconds)->SetUpdate(true);
    if (_activeAnimation) _activeAnimation->Play();
    if (_button) _button->SetInteractable(true);
    if (_adIcon) _adIcon->SetActive(false);
    // If the meter fills outside the Gameplay state, the tutorial is held back here and
    // OnLevelStart shows it when the level begins.
    if (!IsRageModeUsed() && _gameStateManager &&
        _gameStateManager->CurrentGameState() == Korvel::GameState::Gameplay)
        ActivateTutor();
}

Engine::Transform* RageModeButton::RageModeButtonParent() const {
    auto* screen = _uiFacade ? dynamic_cast<GameplayScreen*>(_uiFacade->GameplayScreen()) : nullptr;
    if (screen && screen->RageModeButtonParent()) return screen->RageModeButtonParent();
    // A button placed outside a gameplay screen goes back where the tutorial found it.
    return _homeParent.Get();
}

void RageModeButton::ActivateTutor() {
    // The kill-cam's slow motion would put the time scale back to 1 in the middle of the tutorial.
    if (_cameraController && _cameraController->IsZoomed())
        _cameraController->StopRoutine(_cameraController->SlowMotionCoroutine());
    Engine::Time::SetTimeScale(kTutorTimeScale);
    // The physics step shrinks with the time scale, so the number of steps per real second stays
    // the same and slow movement stays smooth.
    Engine::Time::SetFixedDeltaTime(kTutorTimeScale * CameraService::CameraController::kNormalFixedDeltaTime);
    if (_tutorFinger) _tutorFinger->SetActive(true);
    if (TutorialCanvas* overlay = OverlayOf(_uiFacade)) {
        overlay->Show(kTutorOverlaySeconds, kTutorOverlayAlpha);
        Engine::Transform* above = overlay->Parent();
        // The second test matters when this runs twice: the button already sits under the
        // overlay's parent, and recording that as home would lose the real one.
        if (above && transform()->parent() != above) {
            // Parent and sibling index must be noted before SetParent changes them.
            _homeParent = transform()->parent();
            _homeSiblingIndex = transform()->GetSiblingIndex();
            transform()->SetParent(above, true);
        }
    }
    _isTutorActive = true;
}

void RageModeButton::DeactivateTutor() {
    Engine::Time::SetFixedDeltaTime(CameraService::CameraController::kNormalFixedDeltaTime);
    Engine::Time::SetTimeScale(1.0f);
    if (_tutorFinger) _tutorFinger->SetActive(false);
    if (TutorialCanvas* overlay = OverlayOf(_uiFacade)) overlay->Hide(kTutorHideSeconds);
    if (Engine::Transform* home = RageModeButtonParent(); home && transform()->parent() != home) {
        transform()->SetParent(home, true);
        // The recorded index means something only among the children of the recorded parent, so it
        // is not applied when the gameplay screen supplies a different one.
        if (home == _homeParent.Get() && _homeSiblingIndex >= 0)
            transform()->SetSiblingIndex(_homeSiblingIndex);
    }
    _isTutorActive = false;
}

void RageModeButton::OnClick() {
    // Must come before EnableRageMode, which sets the used flag; after that this test would fail
    // and the game would stay in slow motion.
    if (!IsRageModeUsed()) DeactivateTutor();
    // A full meter is spent at once. A part-filled one offers the video to players who have used
    // rage mode before, and does nothing more for those who haven't.
    if (IsFull())
        EnableRageMode();
    else if (IsRageModeUsed())
        RageModeReward();
}

void RageModeButton::EnableRageMode() {
    if (!IsRageModeUsed()) SetIsRageModeUsed(true);
    EventManager::Raise(EventName::RageModeUsed);
    if (_rageModeController) _rageModeController->EnableRageMode();
    if (_button) _button->SetInteractable(false);
    if (_activeAnimation) _activeAnimation->Rewind();
    KillFill();
    // After a video the meter may be only part full: from 0.3 it jumps to 1, so the drain always
    // shows the whole duration.
    if (_fillBar) _fillBar->SetFillAmount(1.0f);

    const float duration = _rageModeController ? _rageModeController->Duration() : 0.0f;
    Engine::Sequence* seq = Engine::Sequence::Create();
    if (_fillBar)
        seq->Append(Engine::DOFillAmount(_fillBar, 0.0f, duration));
    else
        seq->AppendInterval(duration);
    // Inserted at time 0, the glow fades alongside the drain and ends with it instead of following
    // it.
    if (_highlite) seq->Insert(0.0f, Engine::DOFade(_highlite, 0.0f, duration));
    seq->SetUpdate(true)->SetTarget(this)->OnComplete([this] { OnDrainComplete(); });
    _fill = seq;
}

void RageModeButton::OnDrainComplete() {
    Reset();
    if (_rageModeController) _rageModeController->DisableRageMode();
}

void RageModeButton::RageModeReward() {
    Services::ISAdManager* ads = Services::ISAdManager::Instance();
    if (!ads) return;
    // The button can be destroyed while the video plays, so the callback holds a handle and does
    // nothing if the button is gone.
    ads->ShowRewardVideo(std::string(Services::AdPlacements::RageMode),
                         [h = Engine::Handle<RageModeButton>(this)] {
                             if (RageModeButton* self = h.Get()) self->OnRageModeRewarded();
                         });
}

void RageModeButton::OnRageModeRewarded() {
    Services::AnalyticsEventSender::SendAdEvent("RewardedVideo", "RageMode");
    if (_background) {
        // This path skips Activate, so the lit colours are set directly. Killing the colour tweens
        // first keeps one still running from painting over them.
        Engine::Tweens::Kill(_background);
        _background->SetColor(_activeColor);
    }
    if (_highlite) {
        Engine::Tweens::Kill(_highlite);
        _highlite->SetColor(_activeColor);
    }
    if (_adIcon) _adIcon->SetActive(false);
    EnableRageMode();
}

void RageModeButton::Reset() {
    KillFill();
    if (_fillBar) _fillBar->SetFillAmount(0.0f);
    if (_activeAnimation) _activeAnimation->Rewind();
    // A light-up still running would repaint the button after the reset.
    if (_highlite) Engine::Tweens::Kill(_highlite);
    SetHighliteAlpha(0.0f);
    if (_background) {
        Engine::Tweens::Kill(_background);
        _background->SetColor(kIdleBackground);
    }
    if (_tutorFinger) _tutorFinger->SetActive(false);
    // Once rage mode has been used, an empty button stays clickable and shows the ad icon, since a
    // click then offers the video. Before that it stays locked until the meter fills.
    const bool used = IsRageModeUsed();
    if (_button) _button->SetInteractable(used);
    if (_adIcon) _adIcon->SetActive(used);
}

void RageModeButton::OnLevelStart() {
    if (IsFull() && !IsRageModeUsed()) ActivateTutor();
}

void RageModeButton::RegisterType(Engine::TypeRegistry& registry) {
    registry.Component<RageModeButton>("RageModeButton")
        .Field("_button", &RageModeButton::_button)
        .Field("_fillDuration", &RageModeButton::_fillDuration)
        .Field("_fillBar", &RageModeButton::_fillBar)
        .Field("_background", &RageModeButton::_background)
        .Field("_highlite", &RageModeButton::_highlite)
        .Field("_activeColor", &RageModeButton::_activeColor)
        .Field("_activeAnimation", &RageModeButton::_activeAnimation)
        .Field("_adIcon", &RageModeButton::_adIcon)
        .Field("_tutorFinger", &RageModeButton::_tutorFinger)
        .Method("OnClick", &RageModeButton::OnClick)
        .Method("Reset", &RageModeButton::Reset)
        .Method("ActivateTutor", &RageModeButton::ActivateTutor)
        .Method("DeactivateTutor", &RageModeButton::DeactivateTutor)
        .Construct(&RageModeButton::Construct);
}

}  // namespace DEV::Scripts::UI
