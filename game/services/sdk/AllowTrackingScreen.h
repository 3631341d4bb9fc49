// The tracking-consent popup of the loading curtain. Its answer is the advert consent the mediation keeps.
#pragma once

#include "engine/core/Component.h"

namespace Engine {
class TypeRegistry;
}
namespace DEV::Scripts::UI {
class UIFade;
class UIScale;
}  // namespace DEV::Scripts::UI

namespace Korvel::Internal::Scripts {

/// Background fade and popup scale, with allow and deny answers.
class AllowTrackingScreen : public Engine::Behaviour {
public:
    /// Fades the background in and scales the popup in.
    void Open();
    /// Fades out and scales out.
    void Close();
    /// The player allows tracking: stored as accepted consent, then closed.
    void Allow();
    /// The player refuses: stored as denied consent, then closed.
    void Deny();
    static void RegisterType(Engine::TypeRegistry& registry);

private:
    DEV::Scripts::UI::UIFade* _backgroundUI = nullptr;
    DEV::Scripts::UI::UIScale* _popupUIScale = nullptr;
};

}  // namespace Korvel::Internal::Scripts
