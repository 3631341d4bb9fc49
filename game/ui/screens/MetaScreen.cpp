// Meta base screen: the income label, the plain claim and the curtain on the way out.
#include "game/ui/screens/MetaScreen.h"

#include <cmath>

#include "engine/core/TypeRegistry.h"
#include "engine/ui/Text.h"
#include "game/meta/buildings/MetaManager.h"
#include "game/ui/framework/UIFacade.h"
#include "game/ui/loading/LoadingCanvas.h"
#include "game/ui/screens/CurrencyAnimator.h"
#include "game/util/TextFormattingExtensions.h"

namespace DEV::Scripts::UI {

// Shows the waiting income and hands over to the main menu behind the curtain. The label is
// rewritten each frame by Update, and also at once on opening and after a claim. Close only starts
// the CloseSeq routine, which does the real closing, and _closing blocks a second start until Open
// clears it.
void MetaScreen::Construct(CurrencyAnimator* currencyAnimator, Meta::MetaManager* metaManager,
                           UIFacade* uiFacade, LoadingCanvas* loadingCanvas) {
    _currencyAnimator = currencyAnimator;
    _metaManager = metaManager;
    _uiFacade = uiFacade;
    _loadingCanvas = loadingCanvas;
}

void MetaScreen::Update() {
    UpdateAccumulatedIncome();
}

void MetaScreen::UpdateAccumulatedIncome() {
    if (!_accumulatedIncomeText || !_metaManager) return;
    // Rounded to a whole number before the suffix is added. Under the default rounding mode halves
    // go to the even neighbour, so 12.5 becomes 12 and 13.5 becomes 14.
    _accumulatedIncomeText->SetText(Utils::TextFormattingExtensions::GetNumberWithSuffix(
        std::nearbyint(_metaManager->AccumulatedIncome())));
}

void MetaScreen::ClaimAccumulatedIncome() {
    if (_metaManager) _metaManager->WithdrawAccumulatedIncome();
    UpdateAccumulatedIncome();
}

void MetaScreen::Open() {
    _closing = false;
    BaseMenuScreen::Open();
    UpdateAccumulatedIncome();
}

void MetaScreen::Close() {
    // An inactive screen has nothing to close, and a running CloseSeq must not be joined by
    // another, which would open the main menu twice.
    if (_closing || !gameObject()->activeInHierarchy()) return;
    _closing = true;
    StartRoutine(CloseSeq());
}

Engine::Routine MetaScreen::CloseSeq() {
    if (_loadingCanvas) {
        _loadingCanvas->Show();
        co_await Engine::WaitSeconds(_loadingCanvas->ShowDuration());
    }
    // From here on nothing waits: the screen closes, the curtain is told to lift and the main menu
    // opens in one go.
    BaseMenuScreen::Close();
    if (_loadingCanvas) _loadingCanvas->Hide();
    if (_uiFacade) _uiFacade->OpenMainMenuScreen();
}

void MetaScreen::RegisterType(Engine::TypeRegistry& registry) {
    registry.Component<MetaScreen>("MetaScreen")
        .Base<BaseMenuScreen>()
        .Field("_accumulatedIncomeText", &MetaScreen::_accumulatedIncomeText)
        .Method("ClaimAccumulatedIncome", &MetaScreen::ClaimAccumulatedIncome)
        .Construct(&MetaScreen::Construct);
}

}  // namespace DEV::Scripts::UI
