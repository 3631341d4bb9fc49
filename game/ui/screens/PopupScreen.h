// A generic animated popup with accept and refuse buttons that slows the game while it shows (the
// advert-break warning is one). Its tweens run on real time, so they play at full speed over the slow game.
#pragma once

#include "engine/anim/Ease.h"
#include "engine/core/Component.h"

namespace Engine {
class Button;
class CanvasGroup;
class GameObject;
class TypeRegistry;
}  // namespace Engine

namespace DEV::Scripts::UI {

/// Base of the animated popups.
class PopupScreen : public Engine::Behaviour {
public:
    /// Shows now: slows the game to 0.3 and plays the show sequence.
    void Show();
    /// Shows after delay real seconds (OnShowStart is called at once).
    void Show(float delay);
    /// Restores the game's speed and plays the hide sequence.
    void Hide();
    /// Hides after delay real seconds.
    void Hide(float delay);
    /// Buttons and panel at scale 0, panel and background transparent, root inactive.
    void Reset();
    /// The object shown and hidden.
    Engine::GameObject* RootObject() const { return _rootObject; }

    void Awake() override;
    void OnDestroy() override;
    static void RegisterType(Engine::TypeRegistry& registry);

protected:
    /// Accept clicked: hides by default.
    virtual void OnAcceptButtonClick();
    /// Refuse clicked: hides by default.
    virtual void OnRejectButtonClick();
    /// The panel has finished appearing.
    virtual void OnShowComplete() = 0;
    /// A delayed show was asked for.
    virtual void OnShowStart() = 0;

    Engine::GameObject* _rootObject = nullptr;
    Engine::CanvasGroup* _backgroundCanvasGroup = nullptr;
    float _backgroundShowDuration = 0.5f;
    Engine::Ease _backgroundShowEase = Engine::Ease::Linear;
    float _backgroundHideDuration = 1.0f;
    Engine::Ease _backgroundHideEase = Engine::Ease::Linear;
    Engine::CanvasGroup* _popupCanvasGroup = nullptr;
    float _popupShowDuration = 1.0f;
    Engine::Ease _popupShowEase = Engine::Ease::OutElastic;
    float _popupHideDuration = 0.5f;
    Engine::Ease _popupHideEase = Engine::Ease::InBack;
    float _popupEaseAmplitude = 0.25f;
    float _popupEasePeriod = 0.5f;
    Engine::Button* _acceptButton = nullptr;
    Engine::Button* _rejectButton = nullptr;
    float _delayBeforeShowRejectButton = 1.0f;
    float _buttonsShowDuration = 0.5f;
    float _buttonsHideDuration = 0.5f;
    Engine::Ease _buttonsShowEase = Engine::Ease::OutBack;
    Engine::Ease _buttonsHideEase = Engine::Ease::InBack;
    float _previousTimeScale = 1.0f;

private:
    void Play(float delay);
    void PlayHide(float delay);
    void KillTweens();
};

/// The advert-break warning of the loading curtain.
class InterWarningPopup : public PopupScreen {
public:
    /// Where the warning's coins are drawn from.
    Engine::Transform* CoinIcon() const { return _coinIcon; }
    /// Coins the warning mentions.
    int CoinAmount() const { return _coinAmount; }
    static void RegisterType(Engine::TypeRegistry& registry);

protected:
    void OnShowComplete() override {}
    void OnShowStart() override {}

private:
    Engine::Transform* _coinIcon = nullptr;
    int _coinAmount = 500;
};

}  // namespace DEV::Scripts::UI
