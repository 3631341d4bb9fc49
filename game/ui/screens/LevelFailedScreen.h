// The level failed screen in its first form: a titled panel offering to go on from where the player fell
// or to play the level again. The revive countdown and its rewarded advert come with the full screen; until
// adverts exist the revive is granted at once.
#pragma once

#include "game/core/ServiceForward.h"
#include "game/ui/framework/BaseMenuScreen.h"

namespace Engine {
class Button;
class TypeRegistry;
}  // namespace Engine

namespace DEV::Scripts::UI {

class UIFacade;

/// Shown when the player's health runs out.
class LevelFailedScreen : public BaseMenuScreen {
public:
    using BaseMenuScreen::Close;

    /// Receives the loader, the state machine, the facade and the interstitial pacing.
    void Construct(Core::ContentLoader* contentLoader, Core::GameStateManager* gameStateManager,
                   UIFacade* uiFacade, Services::InterstitialShower* interstitialShower);
    /// Opens the screen with both buttons clickable.
    void Open() override;
    /// Both buttons unclickable, then the screen's close.
    void Close() override;
    /// Back into the same level from where it stood: the bar returns and play resumes.
    void Revive();
    /// Plays the level again from its start (the level counter has not moved).
    void RejectRevive();

    /// Registers the type for data.
    static void RegisterType(Engine::TypeRegistry& registry);

private:
    void SetButtonsInteractable(bool value);

    Core::ContentLoader* _contentLoader = nullptr;
    Core::GameStateManager* _gameStateManager = nullptr;
    UIFacade* _uiFacade = nullptr;
    Services::InterstitialShower* _interstitialShower = nullptr;
    Engine::Button* _reviveButton = nullptr;
    Engine::Button* _refuseButton = nullptr;
};

}  // namespace DEV::Scripts::UI
