// The popup that offers coins, blocks or a skin for a rewarded video, with a refuse button that shows up a
// little later. Nothing is given until the advert's reward arrives; refusing gives nothing.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "game/core/ServiceForward.h"
#include "game/save/SaveEnums.h"

namespace Engine {
class Button;
class GameObject;
class Image;
class Text;
class TypeRegistry;
}  // namespace Engine

namespace DEV::Scripts::UI {

class UIFacade;
class UIFade;
class UIScale;

/// A reward offer for an advert.
class PopupRewardScreen : public Engine::Behaviour {
public:
    /// Receives the save (where rewards go) and the facade (the level complete screen).
    void Construct(Save::GameSaveManager* gameSaveManager, UIFacade* uiFacade);
    /// Offers coins (Soft) or blocks (Hard); pauses the game when isStopGame.
    void Show(Save::CurrencyType currencyType, double amount, bool isStopGame);
    /// Offers a skin with its picture (a sprite key).
    void Show(Save::SkinType skinType, int id, const std::string& skinIcon, bool isStopGame);
    /// Resumes a paused game and plays the popup out; the refuse button's handler.
    void Hide();
    /// Claim: coins for an advert.
    void GetFreeCoinsCall();
    /// Claim: the level's blocks once more for an advert.
    void MultiplyBlocksCall();
    /// Claim: the skin for an advert.
    void GetFreeWeaponRewardCall();
    /// Reward: coins.
    void GetFreeCoins();
    /// Reward: blocks.
    void MultiplyBlocks();
    /// Reward: the skin, unlocked and equipped.
    void GetFreeWeaponReward();

    /// The claim button.
    Engine::Button* ClaimButton() const { return _claimRewardButton; }
    /// The refuse button.
    Engine::Button* RejectButton() const { return _rejectRewardButton; }
    /// The amount label.
    Engine::Text* AmountText() const { return _amountText; }

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    Engine::Routine ShowSeq();
    void SetClaim(void (PopupRewardScreen::*handler)());

    Save::GameSaveManager* _gameSaveManager = nullptr;
    UIFacade* _uiFacade = nullptr;
    UIFade* _rewardPopupUIFade = nullptr;
    UIScale* _rewardPopupUIScale = nullptr;
    Engine::Image* _rewardIcon = nullptr;
    Engine::GameObject* _amountLine = nullptr;
    Engine::Text* _amountText = nullptr;
    Engine::Image* _amountIcon = nullptr;
    Engine::Button* _claimRewardButton = nullptr;
    UIScale* _claimRewardBtnUIScale = nullptr;
    Engine::Button* _rejectRewardButton = nullptr;
    UIScale* _rejectRewardBtnUIScale = nullptr;
    float _delayBeforeShowRejectButton = 2.0f;
    std::string _coinIcon, _coinRewardIcon, _blockIcon, _blockRewardIcon;
    double _coinsAmount = 0;
    double _blocksAmount = 0;
    int _skinID = 0;
    Save::SkinType _skinType{};
    bool _isLevelCompleteScreen = false;
};

}  // namespace DEV::Scripts::UI
