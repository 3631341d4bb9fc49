// The meta base screen in its first form: a titled panel with the passive income waiting to be claimed, a
// claim button and a close button that returns to the main menu behind the curtain. The buildings, their
// purchase buttons and the camera come with the meta base.
#pragma once

#include "game/core/ServiceForward.h"
#include "game/ui/framework/BaseMenuScreen.h"

namespace Engine {
class Text;
class TypeRegistry;
}  // namespace Engine

namespace DEV::Scripts::UI {

class CurrencyAnimator;
class LoadingCanvas;
class UIFacade;

/// The meta base screen.
class MetaScreen : public BaseMenuScreen {
public:
    using BaseMenuScreen::Close;

    /// Receives the fly-in animator, the buildings' manager, the facade and the loading overlay.
    void Construct(CurrencyAnimator* currencyAnimator, Meta::MetaManager* metaManager, UIFacade* uiFacade,
                   LoadingCanvas* loadingCanvas);
    /// Opens the screen, ready to close again.
    void Open() override;
    /// The close button: behind the curtain, back to the main menu (once, however often it is pressed).
    void Close() override;
    /// The claim button: the waiting income goes to the coin balance.
    void ClaimAccumulatedIncome();
    /// Writes the waiting income into its label.
    void UpdateAccumulatedIncome();

    /// Keeps the income label current while the screen is open.
    void Update() override;
    /// Registers the type for data.
    static void RegisterType(Engine::TypeRegistry& registry);

private:
    Engine::Routine CloseSeq();

    CurrencyAnimator* _currencyAnimator = nullptr;
    Meta::MetaManager* _metaManager = nullptr;
    UIFacade* _uiFacade = nullptr;
    LoadingCanvas* _loadingCanvas = nullptr;
    Engine::Text* _accumulatedIncomeText = nullptr;
    bool _closing = false;
};

}  // namespace DEV::Scripts::UI
