// Show and hide sequences. Every tween targets this component, so one kill stops all of them.
#include "game/ui/screens/PopupScreen.h"

#include "engine/anim/Sequence.h"
#include "engine/anim/TransformTweens.h"
#include "engine/anim/Tween.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiTweens.h"

namespace DEV::Scripts::UI {

namespace {
// Plays a popup's appearing and disappearing as one timed tween sequence each, while changing the
// speed of the whole game. The show path slows time, activates the root and brings in background,
// panel and buttons; the hide path restores time, shrinks and fades everything, then deactivates
// the root. Both paths kill whatever sequence is running first, so a show and a hide never compete
// for the same scales and alphas. Subclasses join in through the virtual click and show hooks.
constexpr float kSlowTimeScale = 0.3f;
constexpr float kNormalFixedStep = 0.02f;
Engine::Transform* T(Engine::Component* c) {
    return c ? c->transform() : nullptr;
}
}  // namespace

// Reset runs first, so the popup starts hidden with its parts at the values the show sequence
// grows from.
void PopupScreen::Awake() {
    Reset();
    // The lambdas call virtual handlers, so a subclass that overrides a click handler gets the
    // click without adding a listener of its own.
    if (_acceptButton) _acceptButton->onClick.AddListener([this] { OnAcceptButtonClick(); });
    if (_rejectButton) _rejectButton->onClick.AddListener([this] { OnRejectButtonClick(); });
}

// The listeners and the sequence callbacks hold a bare this pointer, so both have to go before the
// object does. RemoveAllListeners also drops listeners that other code put on these buttons.
void PopupScreen::OnDestroy() {
    if (_acceptButton) _acceptButton->onClick.RemoveAllListeners();
    if (_rejectButton) _rejectButton->onClick.RemoveAllListeners();
    KillTweens();
}

void PopupScreen::KillTweens() {
    Engine::Tweens::Kill(this);
}

void PopupScreen::OnAcceptButtonClick() {
    Hide();
}
void PopupScreen::OnRejectButtonClick() {
    Hide();
}

// The tweens are killed before the values are set, since a running sequence would overwrite them
// on its next update.
void PopupScreen::Reset() {
    KillTweens();
    for (Engine::Transform* t : {T(_acceptButton), T(_rejectButton), T(_popupCanvasGroup)})
        if (t) t->SetLocalScale(Engine::Vector3::zero());
    if (_popupCanvasGroup) _popupCanvasGroup->SetAlpha(0);
    if (_backgroundCanvasGroup) _backgroundCanvasGroup->SetAlpha(0);
    if (_rootObject) _rootObject->SetActive(false);
}

void PopupScreen::Show() {
    Play(0);
}
// OnShowStart belongs to this overload alone: Show() goes straight to Play, while Show(0) calls
// the hook and then plays without a wait.
void PopupScreen::Show(float delay) {
    OnShowStart();
    Play(delay);
}

// With the default durations and a delay of 2, the background, panel and accept button start at 2
// s, OnShowComplete fires at 3 s, and the refuse button starts growing at 4 s and is full size at
// 4.5 s.
void PopupScreen::Play(float delay) {
    _previousTimeScale = Engine::Time::timeScale();
    Engine::Time::SetTimeScale(kSlowTimeScale);
    // The fixed step shrinks with the time scale: 0.3 * 0.02 = 0.006 game seconds, which at 0.3
    // speed is still 0.02 real seconds. Physics therefore keeps its 50 steps per real second
    // instead of turning jerky.
    Engine::Time::SetFixedDeltaTime(kSlowTimeScale * kNormalFixedStep);
    if (_rootObject) _rootObject->SetActive(true);
    // A hide still in progress ends by deactivating the root; killing it here keeps that callback
    // from switching off the popup just shown.
    KillTweens();
    Engine::Sequence* s = Engine::Sequence::Create();
    if (delay > 0) s->AppendInterval(delay);
    const float start = delay;
    if (_backgroundCanvasGroup)
        s->Insert(
            start,
            Engine::DOFade(_backgroundCanvasGroup, 1, _backgroundShowDuration)->SetEase(_backgroundShowEase));
    if (_popupCanvasGroup) {
        // The fade takes half the scale's time, so the panel is fully opaque while the elastic
        // scaling is still settling.
        s->Insert(start, Engine::DOFade(_popupCanvasGroup, 1, _popupShowDuration * 0.5f));
        s->Insert(start, Engine::DOScale(T(_popupCanvasGroup), 1.0f, _popupShowDuration)
                             ->SetEase(_popupShowEase, _popupEaseAmplitude, _popupEasePeriod));
    }
    if (_acceptButton)
        s->Insert(start,
                  Engine::DOScale(T(_acceptButton), 1.0f, _buttonsShowDuration)->SetEase(_buttonsShowEase));
    s->InsertCallback(start + _popupShowDuration, [this] { OnShowComplete(); });
    const float rejectAt = start + _popupShowDuration + _delayBeforeShowRejectButton;
    // Without a refuse button an empty callback holds its place, so the sequence still runs until
    // rejectAt.
    if (_rejectButton)
        s->Insert(rejectAt,
                  Engine::DOScale(T(_rejectButton), 1.0f, _buttonsShowDuration)->SetEase(_buttonsShowEase));
    else
        s->InsertCallback(rejectAt, [] {});
    // Real-time update is needed because the game is slowed: on game time at 0.3 a one-second
    // tween would last about 3.3 seconds.
    s->SetUpdate(true);
    // This target is what KillTweens looks for; without it neither a later show or hide nor
    // OnDestroy could stop the sequence.
    s->SetTarget(this);
}

void PopupScreen::Hide() {
    PlayHide(0);
}
void PopupScreen::Hide(float delay) {
    PlayHide(delay);
}

// Speed returns at once, even when the visible hiding is delayed.
void PopupScreen::PlayHide(float delay) {
    // The game goes back to normal speed whatever it ran at before the popup.
    Engine::Time::SetTimeScale(1.0f);
    Engine::Time::SetFixedDeltaTime(kNormalFixedStep);
    KillTweens();
    Engine::Sequence* s = Engine::Sequence::Create();
    if (delay > 0) s->AppendInterval(delay);
    for (Engine::Button* b : {_acceptButton, _rejectButton})
        if (b)
            s->Insert(delay,
                      Engine::DOScale(b->transform(), 0.0f, _buttonsHideDuration)->SetEase(_buttonsHideEase));
    if (_popupCanvasGroup) {
        s->Insert(delay,
                  Engine::DOScale(T(_popupCanvasGroup), 0.0f, _popupHideDuration)->SetEase(_popupHideEase));
        s->Insert(delay, Engine::DOFade(_popupCanvasGroup, 0, _popupHideDuration));
    }
    if (_backgroundCanvasGroup)
        s->Insert(
            delay,
            Engine::DOFade(_backgroundCanvasGroup, 0, _backgroundHideDuration)->SetEase(_backgroundHideEase));
    // Appended rather than inserted, so it runs after the longest tween. With the defaults that is
    // the background fade, 1 s against 0.5 s for panel and buttons.
    s->AppendCallback([this] {
        if (_rootObject) _rootObject->SetActive(false);
    });
    s->SetUpdate(true);
    s->SetTarget(this);
}

void PopupScreen::RegisterType(Engine::TypeRegistry& registry) {
    // Show and Hide are overloaded, so the casts pick the versions without a delay. The ease
    // fields are not listed and keep their values from the class.
    registry.Component<PopupScreen>("PopupScreen")
        .Field("_rootObject", &PopupScreen::_rootObject)
        .Field("_backgroundCanvasGroup", &PopupScreen::_backgroundCanvasGroup)
        .Field("_backgroundShowDuration", &PopupScreen::_backgroundShowDuration)
        .Field("_backgroundHideDuration", &PopupScreen::_backgroundHideDuration)
        .Field("_popupCanvasGroup", &PopupScreen::_popupCanvasGroup)
        .Field("_popupShowDuration", &PopupScreen::_popupShowDuration)
        .Field("_popupHideDuration", &PopupScreen::_popupHideDuration)
        .Field("_popupEaseAmplitude", &PopupScreen::_popupEaseAmplitude)
        .Field("_popupEasePeriod", &PopupScreen::_popupEasePeriod)
        .Field("_acceptButton", &PopupScreen::_acceptButton)
        .Field("_rejectButton", &PopupScreen::_rejectButton)
        .Field("_delayBeforeShowRejectButton", &PopupScreen::_delayBeforeShowRejectButton)
        .Field("_buttonsShowDuration", &PopupScreen::_buttonsShowDuration)
        .Field("_buttonsHideDuration", &PopupScreen::_buttonsHideDuration)
        .Method("Show", static_cast<void (PopupScreen::*)()>(&PopupScreen::Show))
        .Method("Hide", static_cast<void (PopupScreen::*)()>(&PopupScreen::Hide));
}

void InterWarningPopup::RegisterType(Engine::TypeRegistry& registry) {
    registry.Component<InterWarningPopup>("InterWarningPopup")
        .Base<PopupScreen>()
        .Field("_coinIcon", &InterWarningPopup::_coinIcon)
        .Field("_coinAmount", &InterWarningPopup::_coinAmount);
}

}  // namespace DEV::Scripts::UI
