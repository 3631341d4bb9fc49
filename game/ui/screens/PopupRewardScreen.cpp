// Reward offers. The claim button carries exactly one handler at a time: Show replaces it and Hide removes
// it, so a popup reused for another offer can never pay the previous one.
#include "game/ui/screens/PopupRewardScreen.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/save/GameSaveManager.h"
#include "game/services/ads/AdPlacements.h"
#include "game/services/ads/ISAdManager.h"
#include "game/services/analytics/AnalyticsEventSender.h"
#include "game/ui/framework/BaseMenuScreen.h"
#include "game/ui/framework/UIFacade.h"
#include "game/ui/framework/UIFade.h"
#include "game/ui/framework/UIScale.h"

namespace DEV::Scripts::UI {

using Save::CurrencyType;
using Services::AdPlacements;
using Services::AnalyticsEventSender;
using Services::ISAdManager;

// Presents one reward offer at a time and pays it after a rewarded video. Each Show stores the
// offer in fields, binds the matching claim handler and starts ShowSeq, which brings in the refuse
// button late. A claim asks for the video, and its callback calls the method that pays from the
// stored fields and then calls Hide. Hide undoes what Show set up: the stopped time, the routine,
// the handler and the visuals.
void PopupRewardScreen::Construct(Save::GameSaveManager* gameSaveManager, UIFacade* uiFacade) {
    _gameSaveManager = gameSaveManager;
    _uiFacade = uiFacade;
}

// Takes a pointer to a member function, so one lambda serves all three kinds of offer. Removing
// the old listeners first matters because AddListener would otherwise add to them, and one click
// would run both handlers.
void PopupRewardScreen::SetClaim(void (PopupRewardScreen::*handler)()) {
    if (!_claimRewardButton) return;
    _claimRewardButton->onClick.RemoveAllListeners();
    _claimRewardButton->onClick.AddListener([this, handler] { (this->*handler)(); });
}

void PopupRewardScreen::Show(CurrencyType currencyType, double amount, bool isStopGame) {
    // A scale of 0 freezes scaled time, so the popup's own delay is measured in real time.
    if (isStopGame) Engine::Time::SetTimeScale(0);
    // Only the label is rounded. For an amount of 12.5 it is given 12, while the field set below
    // keeps 12.5 for the payout.
    if (_amountText) _amountText->SetText(fmt::format("{0}", std::nearbyint(amount)));
    if (_amountLine) _amountLine->SetActive(true);
    // The currency picks the amount field, the handler and both icons together; they have to
    // agree, since the handler pays from its own field. Any currency other than Hard takes the
    // coin branch and is paid as Soft.
    if (currencyType == CurrencyType::Hard) {
        _blocksAmount = amount;
        SetClaim(&PopupRewardScreen::MultiplyBlocksCall);
        if (_amountIcon) _amountIcon->SetSpriteKey(_blockIcon);
        if (_rewardIcon) _rewardIcon->SetSpriteKey(_blockRewardIcon);
    } else {
        _coinsAmount = amount;
        SetClaim(&PopupRewardScreen::GetFreeCoinsCall);
        if (_amountIcon) _amountIcon->SetSpriteKey(_coinIcon);
        if (_rewardIcon) _rewardIcon->SetSpriteKey(_coinRewardIcon);
    }
    // A ShowSeq left from an earlier offer would enable the refuse button too soon. With a delay
    // of 3 seconds and a new offer after 1, the old routine would do so 2 seconds into the new
    // one.
    StopAllRoutines();
    // The refuse button only answers once it has appeared.
    if (_rejectRewardButton) _rejectRewardButton->SetInteractable(false);
    StartRoutine(ShowSeq());
}

// The skin form of the offer has no amount, so the amount line is hidden; the currency form shows
// it again. The identifier and kind are kept for GetFreeWeaponReward.
void PopupRewardScreen::Show(Save::SkinType skinType, int id, const std::string& skinIcon, bool isStopGame) {
    if (isStopGame) Engine::Time::SetTimeScale(0);
    if (_amountLine) _amountLine->SetActive(false);
    _skinID = id;
    _skinType = skinType;
    if (_rewardIcon) _rewardIcon->SetSpriteKey(skinIcon);
    SetClaim(&PopupRewardScreen::GetFreeWeaponRewardCall);
    StopAllRoutines();
    // The refuse button only answers once it has appeared.
    if (_rejectRewardButton) _rejectRewardButton->SetInteractable(false);
    StartRoutine(ShowSeq());
}

// The claim button is clickable at once, while the refuse button waits out the delay. Both callers
// stop older routines first, so one sequence runs at a time.
Engine::Routine PopupRewardScreen::ShowSeq() {
    if (_rewardPopupUIFade) _rewardPopupUIFade->Play();
    if (_rewardPopupUIScale) _rewardPopupUIScale->Play();
    if (_claimRewardButton) _claimRewardButton->SetInteractable(true);
    if (_claimRewardBtnUIScale) _claimRewardBtnUIScale->Play();
    // Real time is needed here: with the time scale at 0 a scaled wait would never end and the
    // offer could not be refused.
    co_await Engine::WaitRealtime(_delayBeforeShowRejectButton);
    if (_rejectRewardButton) _rejectRewardButton->SetInteractable(true);
    if (_rejectRewardBtnUIScale) _rejectRewardBtnUIScale->Play();
}

// Serves as both the refusal and the last step of each payout, so it pays nothing itself.
void PopupRewardScreen::Hide() {
    // Only a full stop is undone; a scale such as 0.5 is left as it is.
    if (Engine::Time::timeScale() == 0) Engine::Time::SetTimeScale(1);
    // Hiding during the delay must also end ShowSeq, or it would bring the refuse button back on a
    // hidden popup.
    StopAllRoutines();
    if (_claimRewardButton) {
        _claimRewardButton->SetInteractable(false);
        _claimRewardButton->onClick.RemoveAllListeners();
    }
    if (_rejectRewardButton) _rejectRewardButton->SetInteractable(false);
    if (_rewardPopupUIFade) _rewardPopupUIFade->Hide();
    for (UIScale* s : {_rewardPopupUIScale, _claimRewardBtnUIScale, _rejectRewardBtnUIScale})
        if (s) s->Hide();
    // Popups flagged for the level complete flow lead on to that screen, whose Open makes its
    // continue button clickable again.
    if (_isLevelCompleteScreen && _uiFacade && _uiFacade->LevelCompleteScreen())
        _uiFacade->LevelCompleteScreen()->Open();
}

// Without an ad manager the click does nothing and the popup stays open.
void PopupRewardScreen::GetFreeCoinsCall() {
    if (auto* ads = ISAdManager::Instance())
        ads->ShowRewardVideo(std::string(AdPlacements::GameplayGetFreeCoins),
                             [h = Engine::Handle<PopupRewardScreen>(this)] {
                                 // The video can outlast the popup, so the callback holds a handle
                                 // instead of a raw pointer. If the popup is gone, Get gives null
                                 // and nothing is paid.
                                 if (auto* self = h.Get()) self->GetFreeCoins();
                             });
}
// Bound by Show for Hard currency; the payout waits for the video's callback.
void PopupRewardScreen::MultiplyBlocksCall() {
    if (auto* ads = ISAdManager::Instance())
        ads->ShowRewardVideo(std::string(AdPlacements::LevelCompleteMultiplyBlocks),
                             [h = Engine::Handle<PopupRewardScreen>(this)] {
                                 if (auto* self = h.Get()) self->MultiplyBlocks();
                             });
}
// Bound by the skin form of Show, with its own placement and the same handle check.
void PopupRewardScreen::GetFreeWeaponRewardCall() {
    if (auto* ads = ISAdManager::Instance())
        ads->ShowRewardVideo(std::string(AdPlacements::LevelCompleteFreeWeapon),
                             [h = Engine::Handle<PopupRewardScreen>(this)] {
                                 if (auto* self = h.Get()) self->GetFreeWeaponReward();
                             });
}

void PopupRewardScreen::GetFreeCoins() {
    AnalyticsEventSender::SendAdEvent("RewardedVideo", "ChestCoins");
    AnalyticsEventSender::SendAdEvent("RewardedVideo", "LevelCompleteMultiplyCoins");
    // The amount comes from the field when the callback runs, not from the time of the click, so
    // the field has to hold until then. Paying comes before Hide, which may already open the level
    // complete screen.
    if (_gameSaveManager) _gameSaveManager->AddCurrency(CurrencyType::Soft, _coinsAmount);
    Hide();
}
void PopupRewardScreen::MultiplyBlocks() {
    AnalyticsEventSender::SendAdEvent("RewardedVideo", "FreeBlocks");
    // Pays from _blocksAmount, which is separate from the coin amount, so an earlier coin offer
    // has no effect on it.
    if (_gameSaveManager) _gameSaveManager->AddCurrency(CurrencyType::Hard, _blocksAmount);
    Hide();
}
void PopupRewardScreen::GetFreeWeaponReward() {
    AnalyticsEventSender::SendAdEvent("RewardedVideo", "FreeWeapon");
    // The reward is applied through UseSkin with the identifier and kind stored by Show; no
    // currency changes here.
    if (_gameSaveManager) _gameSaveManager->UseSkin(_skinID, _skinType);
    Hide();
}

// The widgets, icon keys, delay and flow flag are not assigned by any method of this class and are
// exposed by name here. Hide is the one method registered; the claim handlers are bound in code by
// SetClaim.
void PopupRewardScreen::RegisterType(Engine::TypeRegistry& registry) {
    registry.Component<PopupRewardScreen>("PopupRewardScreen")
        .Field("_rewardPopupUIFade", &PopupRewardScreen::_rewardPopupUIFade)
        .Field("_rewardPopupUIScale", &PopupRewardScreen::_rewardPopupUIScale)
        .Field("_rewardIcon", &PopupRewardScreen::_rewardIcon)
        .Field("_amountLine", &PopupRewardScreen::_amountLine)
        .Field("_amountText", &PopupRewardScreen::_amountText)
        .Field("_amountIcon", &PopupRewardScreen::_amountIcon)
        .Field("_claimRewardButton", &PopupRewardScreen::_claimRewardButton)
        .Field("_claimRewardBtnUIScale", &PopupRewardScreen::_claimRewardBtnUIScale)
        .Field("_rejectRewardButton", &PopupRewardScreen::_rejectRewardButton)
        .Field("_rejectRewardBtnUIScale", &PopupRewardScreen::_rejectRewardBtnUIScale)
        .Field("_delayBeforeShowRejectButton", &PopupRewardScreen::_delayBeforeShowRejectButton)
        .Field("_coinIcon", &PopupRewardScreen::_coinIcon)
        .Field("_coinRewardIcon", &PopupRewardScreen::_coinRewardIcon)
        .Field("_blockIcon", &PopupRewardScreen::_blockIcon)
        .Field("_blockRewardIcon", &PopupRewardScreen::_blockRewardIcon)
        .Field("_isLevelCompleteScreen", &PopupRewardScreen::_isLevelCompleteScreen)
        .Method("Hide", &PopupRewardScreen::Hide)
        .Construct(&PopupRewardScreen::Construct);
}

}  // namespace DEV::Scripts::UI
