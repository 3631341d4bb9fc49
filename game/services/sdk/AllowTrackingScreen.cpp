// Consent popup.
#include "game/services/sdk/AllowTrackingScreen.h"

#include "engine/core/TypeRegistry.h"
#include "engine/services/AdMediation.h"
#include "game/ui/framework/UIFade.h"
#include "game/ui/framework/UIScale.h"

namespace Korvel::Internal::Scripts {

// Plays the popup's two animations and hands the player's answer to the advert mediation. Allow
// and Deny each set the consent and then share Close, while Close on its own leaves the consent as
// it was. Background and popup are checked separately, so either may be left unassigned.
void AllowTrackingScreen::Open() {
    if (_backgroundUI) _backgroundUI->Play();
    if (_popupUIScale) _popupUIScale->Play();
}
void AllowTrackingScreen::Close() {
    if (_backgroundUI) _backgroundUI->Hide();
    if (_popupUIScale) _popupUIScale->Hide();
}
void AllowTrackingScreen::Allow() {
    Engine::AdMediation::SetConsent(Engine::AdConsent::Accepted);
    Close();
}
void AllowTrackingScreen::Deny() {
    Engine::AdMediation::SetConsent(Engine::AdConsent::Denied);
    Close();
}

void AllowTrackingScreen::RegisterType(Engine::TypeRegistry& registry) {
    // Names are registered as strings, so renaming a member in C++ does not change the name
    // registered here.
    registry.Component<AllowTrackingScreen>("AllowTrackingScreen")
        .Field("_backgroundUI", &AllowTrackingScreen::_backgroundUI)
        .Field("_popupUIScale", &AllowTrackingScreen::_popupUIScale)
        .Method("Open", &AllowTrackingScreen::Open)
        .Method("Close", &AllowTrackingScreen::Close)
        .Method("Allow", &AllowTrackingScreen::Allow)
        .Method("Deny", &AllowTrackingScreen::Deny);
}

}  // namespace Korvel::Internal::Scripts
