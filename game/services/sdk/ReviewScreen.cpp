// Review prompt conditions.
#include "game/services/sdk/ReviewScreen.h"

#include "engine/core/TypeRegistry.h"
#include "engine/services/PreferenceStore.h"
#include "game/core/EventManager.h"
#include "game/save/GameSaveManager.h"
#include "game/services/sdk/StoreReviewManager.h"
#include "game/ui/framework/UIFacade.h"

namespace Korvel::Internal::Scripts {

using Engine::PlayerPrefs;

namespace {
// Offers the review prompt at two set levels until the player gives a mark. Awake subscribes to
// the level-loaded event, each such event checks the level and a stored flag, and either mark
// clears that flag. The flag sits in the preference store, so the answer carries over to later
// runs.
constexpr const char* kKey = "isEnableToShow";
}

bool ReviewScreen::_isEnableToShow() {
    // A missing key reads as 1, so the prompt counts as enabled until something else is stored.
    return PlayerPrefs::GetInt(kKey, 1) == 1;
}
void ReviewScreen::Set_isEnableToShow(bool value) {
    PlayerPrefs::SetInt(kKey, value ? 1 : 0);
    PlayerPrefs::Save();
}

void ReviewScreen::Construct(DEV::Scripts::Save::GameSaveManager* gameSaveManager,
                             DEV::Scripts::UI::UIFacade* uiFacade) {
    _gameSaveManager = gameSaveManager;
    _uiFacade = uiFacade;
}

void ReviewScreen::Awake() {
    BaseMenuScreen::Awake();
    // Seeds only a missing key; writing it on each start would bring back a prompt already
    // answered.
    if (!PlayerPrefs::HasKey(kKey)) Set_isEnableToShow(true);
    Korvel::EventManager::Subscribe(Korvel::EventName::LevelLoadingCompleted, this,
                                    &ReviewScreen::CheckShowReviewScreenCondition);
}

void ReviewScreen::CheckShowReviewScreenCondition() {
    if (!_gameSaveManager) return;
    const int level = _gameSaveManager->GameSaveData().OverallLevel;
    // The match is exact: closing the prompt at level 7 without a mark keeps the flag, so it can
    // open again at 10, but not at 8.
    if ((level == 7 || level == 10) && _isEnableToShow()) OpenForced();
}

void ReviewScreen::SetGoodMark() {
    Set_isEnableToShow(false);
    // The flag is already cleared here, so without a store manager the screen just closes and is
    // not offered again.
    if (auto* store = StoreReviewManager::instance()) store->AskReview();
    Close();
}

void ReviewScreen::SetBadMark() {
    // A bad mark also ends the prompts, but the store is not asked.
    Set_isEnableToShow(false);
    Close();
}

void ReviewScreen::OpenForced() {
    BaseMenuScreen::OpenForced();
}
void ReviewScreen::Close() {
    BaseMenuScreen::Close();
}

void ReviewScreen::RegisterType(Engine::TypeRegistry& registry) {
    registry.Component<ReviewScreen>("ReviewScreen")
        .Base<BaseMenuScreen>()
        .Method("SetGoodMark", &ReviewScreen::SetGoodMark)
        .Method("SetBadMark", &ReviewScreen::SetBadMark)
        .Construct(&ReviewScreen::Construct);
}

}  // namespace Korvel::Internal::Scripts
