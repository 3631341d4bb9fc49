// The review prompt shown when level 8 or level 11 has loaded, until the player has answered once.
#pragma once

#include "game/core/ServiceForward.h"
#include "game/ui/framework/BaseMenuScreen.h"

namespace Engine {
class TypeRegistry;
}

namespace Korvel::Internal::Scripts {

/// The two-button rating prompt.
class ReviewScreen : public DEV::Scripts::UI::BaseMenuScreen {
public:
    using BaseMenuScreen::Close;
    /// Receives the save (the level counter) and the facade.
    void Construct(DEV::Scripts::Save::GameSaveManager* gameSaveManager,
                   DEV::Scripts::UI::UIFacade* uiFacade);
    /// Opens the prompt after the seventh or tenth won level while it may still be shown.
    void CheckShowReviewScreenCondition();
    /// The good rating: never again, ask the store, close.
    void SetGoodMark();
    /// The bad rating: never again, close.
    void SetBadMark();
    void OpenForced() override;
    void Close() override;
    /// Whether the prompt may still be shown ("isEnableToShow" = 1).
    static bool _isEnableToShow();
    /// Stores whether it may be shown.
    static void Set_isEnableToShow(bool value);

    void Awake() override;
    static void RegisterType(Engine::TypeRegistry& registry);

private:
    DEV::Scripts::Save::GameSaveManager* _gameSaveManager = nullptr;
    DEV::Scripts::UI::UIFacade* _uiFacade = nullptr;
};

}  // namespace Korvel::Internal::Scripts
