// One call per type, in the order the game scene builds them.
#include "game/ui/screens/ScreenRegistration.h"

#include "engine/core/TypeRegistry.h"
#include "game/meta/buildings/MetaManager.h"
#include "game/services/InterstitialShower.h"
#include "game/ui/framework/UIFacade.h"
#include "game/ui/gameplay/FloatingJoystick.h"
#include "game/ui/loading/GameLoadingScreen.h"
#include "game/ui/loading/LevelTransitionScreen.h"
#include "game/ui/loading/LoadingCanvas.h"
#include "game/ui/screens/ConstantScreen.h"
#include "game/ui/screens/CurrencyAnimator.h"
#include "game/ui/screens/LevelCompleteScreen.h"
#include "game/ui/screens/LevelFailedScreen.h"
#include "game/ui/screens/LevelHeader.h"
#include "game/ui/screens/MainMenuScreen.h"
#include "game/ui/screens/MetaScreen.h"
#include "game/ui/screens/ProgressController.h"
#include "game/ui/screens/ProgressIndicator.h"

namespace DEV::Scripts::UI {

// Makes the loading, menu, level and meta screen types known to one registry by handing it to each
// type's own RegisterType in turn. Nothing is stored here and no objects are created; the field
// and method names live with the classes themselves. A new screen type of this group needs its
// include above and its own call in this list.
void RegisterScreenTypes(Engine::TypeRegistry& registry) {
    LoadingCanvas::RegisterType(registry);
    GameLoadingScreen::RegisterType(registry);
    LevelTransitionScreen::RegisterType(registry);
    UIFacade::RegisterType(registry);
    Services::InterstitialShower::RegisterType(registry);
    CurrencyAnimator::RegisterType(registry);
    Meta::MetaManager::RegisterType(registry);
    FloatingJoystick::RegisterType(registry);
    ConstantScreen::RegisterType(registry);
    MainMenuScreen::RegisterType(registry);
    // This call also registers the level kind enum, ahead of the component whose pattern field
    // uses it.
    ProgressController::RegisterType(registry);
    ProgressIndicator::RegisterType(registry);
    LevelHeader::RegisterType(registry);
    LevelCompleteScreen::RegisterType(registry);
    LevelFailedScreen::RegisterType(registry);
    MetaScreen::RegisterType(registry);
}

}  // namespace DEV::Scripts::UI
