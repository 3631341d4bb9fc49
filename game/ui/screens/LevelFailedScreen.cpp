// Level failed: revive or replay. Closing switches both buttons off first, so one press decides.
#include "game/ui/screens/LevelFailedScreen.h"

#include "engine/core/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "game/core/ContentLoader.h"
#include "game/core/GameStateManager.h"
#include "game/services/InterstitialShower.h"
#include "game/ui/framework/UIFacade.h"

namespace DEV::Scripts::UI {

// Offers two ways out of a lost level, and both go through Close first. Revive puts the state back
// to Gameplay without touching the loader, so the level in memory carries on. RejectRevive asks
// for an interstitial and then has the loader load a level. Open makes the buttons clickable again
// for the next loss.
void LevelFailedScreen::Construct(Core::ContentLoader* contentLoader,
                                  Core::GameStateManager* gameStateManager, UIFacade* uiFacade,
                                  Services::InterstitialShower* interstitialShower) {
    _contentLoader = contentLoader;
    _gameStateManager = gameStateManager;
    _uiFacade = uiFacade;
    _interstitialShower = interstitialShower;
}

void LevelFailedScreen::SetButtonsInteractable(bool value) {
    if (_reviveButton) _reviveButton->SetInteractable(value);
    if (_refuseButton) _refuseButton->SetInteractable(value);
}

void LevelFailedScreen::Open() {
    BaseMenuScreen::Open();
    SetButtonsInteractable(true);
}

// The buttons go off before the base close starts, so they no longer answer while the screen is
// going away.
void LevelFailedScreen::Close() {
    SetButtonsInteractable(false);
    BaseMenuScreen::Close();
}

void LevelFailedScreen::Revive() {
    Close();
    // The constant screen is opened before the state becomes Gameplay, so it has been asked to
    // open by the time play resumes.
    if (_uiFacade && _uiFacade->ConstantScreen()) _uiFacade->ConstantScreen()->Open();
    if (_gameStateManager) _gameStateManager->SetGameState(Korvel::GameState::Gameplay);
}

void LevelFailedScreen::RejectRevive() {
    Close();
    // The advert is requested before the load; its result is not used, so the level loads whether
    // or not one was shown.
    if (_interstitialShower) _interstitialShower->TryShowingInter("INTER_LevelFailed");
    if (_contentLoader) _contentLoader->LoadNextLevel();
}

void LevelFailedScreen::RegisterType(Engine::TypeRegistry& registry) {
    registry.Component<LevelFailedScreen>("LevelFailedScreen")
        .Base<BaseMenuScreen>()
        .Field("_reviveButton", &LevelFailedScreen::_reviveButton)
        .Field("_refuseButton", &LevelFailedScreen::_refuseButton)
        .Method("Revive", &LevelFailedScreen::Revive)
        .Method("RejectRevive", &LevelFailedScreen::RejectRevive)
        .Construct(&LevelFailedScreen::Construct);
}

}  // namespace DEV::Scripts::UI
