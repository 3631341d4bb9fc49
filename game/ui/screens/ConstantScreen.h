// The currency bar: the coin and block balances and the three key slots, kept current on every currency
// change, with the landing pulse of the icons and the key pick-up animation.
#pragma once

#include "engine/core/Math.h"
#include "game/core/ServiceForward.h"
#include "game/ui/framework/BaseMenuScreen.h"

namespace Engine {
class Text;
class Transform;
class TypeRegistry;
}  // namespace Engine

namespace DEV::Scripts::UI {

class UIFade;
class UIScale;

/// The always-visible strip at the top of the screen.
class ConstantScreen : public BaseMenuScreen {
public:
    /// Receives the balances' owner.
    void Construct(Save::GameSaveManager* gameSaveManager);
    /// Opens the bar with the current balances.
    void Open() override;
    /// Writes both balances and refreshes the key slots.
    void SetCurrencyText();
    /// Shows as many key slots as keys are held (0..3).
    void ResetKeyIcons();
    /// The coin icon's short pulse when a coin lands.
    void PlayCoinCollectEffect();
    /// The key icon's short pulse when a key lands.
    void PlayKeyCollectEffect();
    /// Key pick-up: the key panel fades in, the held slots grow, and the panel fades out again.
    Engine::Routine PlayCollectKeyAnim();
    /// Grows the slots of the keys held over 0.5 s.
    void PlayAddKeyAnimate();

    /// Where flying coins, blocks and keys land.
    Engine::Transform* CoinIcon() const { return _coinIcon; }
    Engine::Transform* BlockIcon() const { return _blockIcon; }
    Engine::Transform* KeyIcon() const { return _keyIcon; }
    /// The block counter's and the settings button's pop animations (the shop hides both).
    UIScale* BlocksCounterUIScale() const { return _blocksCounterUIScale; }
    UIScale* SettingsListUIScale() const { return _settingsListUIScale; }
    /// The balance labels.
    Engine::Text* CoinsAmountText() const { return _coinsAmountText; }
    Engine::Text* BlocksAmountText() const { return _blocksAmountText; }

    /// Records the icons' scales and follows currency changes and level loads.
    void Awake() override;
    /// Registers the type for data.
    static void RegisterType(Engine::TypeRegistry& registry);

private:
    void OnLevelStart();
    static void Pulse(Engine::Transform* icon, const Engine::Vector3& initScale, float factor,
                      float duration);

    Save::GameSaveManager* _gameSaveManager = nullptr;
    Engine::Transform* _coinIcon = nullptr;
    Engine::Text* _coinsAmountText = nullptr;
    float _coinIconCollectScale = 1.2f;
    UIScale* _blocksCounterUIScale = nullptr;
    Engine::Transform* _blockIcon = nullptr;
    Engine::Text* _blocksAmountText = nullptr;
    float _blockIconCollectScale = 1.2f;
    UIFade* _keyCounterUIFade = nullptr;
    Engine::Transform* _keyIcon = nullptr;
    Engine::Transform* _keyIcon_1 = nullptr;
    Engine::Transform* _keyIcon_2 = nullptr;
    Engine::Transform* _keyIcon_3 = nullptr;
    float _keyIconCollectScale = 1.2f;
    UIScale* _settingsListUIScale = nullptr;
    float _collectAnimationDuration = 0.1f;
    Engine::Vector3 _coinIconInitScale{1, 1, 1};
    Engine::Vector3 _keyIconInitScale{1, 1, 1};
};

}  // namespace DEV::Scripts::UI
