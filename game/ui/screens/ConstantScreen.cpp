// Currency bar: balances shown rounded half to even (a balance of 1234.5 reads 1234), key slots by count.
#include "game/ui/screens/ConstantScreen.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/anim/Sequence.h"
#include "engine/anim/TransformTweens.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Text.h"
#include "game/core/EventManager.h"
#include "game/save/GameSaveManager.h"
#include "game/ui/framework/UIFade.h"
#include "game/ui/framework/UIScale.h"
#include "game/util/TextFormattingExtensions.h"

namespace DEV::Scripts::UI {

using Korvel::EventManager;
using Korvel::EventName;
using Save::CurrencyType;

// Keeps the currency bar in step with the save manager and animates its icons. The manager arrives
// through Construct, and the methods that read balances or keys return without touching the bar
// while it is null. Awake subscribes to the events, after which each currency update rewrites both
// labels and the key slots, and a completed level load resets the slots alone. The pulses depend
// on the icon scales recorded in Awake.
void ConstantScreen::Construct(Save::GameSaveManager* gameSaveManager) {
    _gameSaveManager = gameSaveManager;
}

void ConstantScreen::Awake() {
    BaseMenuScreen::Awake();
    // Recorded before any pulse has run. Pulse brings the icon back to this value, so a scale
    // taken in mid-pulse would become the icon's new resting size.
    if (_coinIcon) _coinIconInitScale = _coinIcon->localScale();
    if (_keyIcon) _keyIconInitScale = _keyIcon->localScale();
    EventManager::Subscribe(EventName::LevelStart, this, &ConstantScreen::OnLevelStart);
    EventManager::Subscribe(EventName::LevelLoadingCompleted, this, &ConstantScreen::ResetKeyIcons);
    EventManager::Subscribe(EventName::UpdateCurrency, this, &ConstantScreen::SetCurrencyText);
}

void ConstantScreen::Open() {
    BaseMenuScreen::Open();
    SetCurrencyText();
}

void ConstantScreen::SetCurrencyText() {
    if (!_gameSaveManager) return;
    // Balances are shown at float precision, rounded to the nearest whole number, ties to even.
    const float coins = std::nearbyint(static_cast<float>(_gameSaveManager->GetCurrency(CurrencyType::Soft)));
    // A float holds every whole number only up to 16,777,216, so a balance of 16,777,217 blocks
    // shows as 16,777,216.
    const float blocks =
        std::nearbyint(static_cast<float>(_gameSaveManager->GetCurrency(CurrencyType::Hard)));
    if (_coinsAmountText)
        _coinsAmountText->SetText(Utils::TextFormattingExtensions::GetNumberWithSuffix(coins));
    if (_blocksAmountText) _blocksAmountText->SetText(fmt::format("{0}", blocks));
    ResetKeyIcons();
}

void ConstantScreen::ResetKeyIcons() {
    if (!_gameSaveManager) return;
    const int keys = _gameSaveManager->GetKeysCount();
    // A count the three slots cannot show leaves them as they were.
    if (keys < 0 || keys > 3) return;
    Engine::Transform* slots[3] = {_keyIcon_1, _keyIcon_2, _keyIcon_3};
    // Slots fill from the first one up: two keys give scales 1, 1 and 0. The scale is set at once,
    // without a tween.
    for (int i = 0; i < 3; ++i)
        if (slots[i]) slots[i]->SetLocalScale(Engine::Vector3::one() * (i < keys ? 1.0f : 0.0f));
}

void ConstantScreen::OnLevelStart() {
    if (_keyCounterUIFade) _keyCounterUIFade->Hide();
}

// The panel gets 0.5 s before the slots start to grow. Growing takes another 0.5 s of the second
// wait, which leaves the full slots in view for about 2 s before the panel is hidden, 3 s after
// the start.
Engine::Routine ConstantScreen::PlayCollectKeyAnim() {
    if (_keyCounterUIFade) _keyCounterUIFade->Play();
    co_await Engine::WaitSeconds(0.5f);
    PlayAddKeyAnimate();
    co_await Engine::WaitSeconds(2.5f);
    if (_keyCounterUIFade) _keyCounterUIFade->Hide();
}

void ConstantScreen::PlayAddKeyAnimate() {
    if (!_gameSaveManager) return;
    const int keys = _gameSaveManager->GetKeysCount();
    // Unlike ResetKeyIcons this also leaves at zero keys, as there is no slot to grow.
    if (keys < 1 || keys > 3) return;
    Engine::Transform* slots[3] = {_keyIcon_1, _keyIcon_2, _keyIcon_3};
    // Each held slot grows from its present scale, so one already at 1 shows no change. Slots
    // beyond the count are not shrunk here; ResetKeyIcons does that.
    for (int i = 0; i < keys; ++i)
        if (slots[i]) Engine::DOScale(slots[i], 1.0f, 0.5f)->SetTarget(slots[i]);
}

void ConstantScreen::Pulse(Engine::Transform* icon, const Engine::Vector3& initScale, float factor,
                           float duration) {
    if (!icon) return;
    // Coins can land faster than a pulse lasts. Killing the running pulse and going back to
    // initScale makes each one start from the same size; without this, overlapping pulses would
    // fight over the scale.
    Engine::Tweens::Kill(icon);
    icon->SetLocalScale(initScale);
    Engine::Sequence* pulse = Engine::Sequence::Create();
    // Half the duration goes to growing and half to shrinking back: with the defaults, 0.05 s up
    // to 1.2 times the resting size and 0.05 s down.
    pulse->Append(Engine::DOScale(icon, initScale * factor, duration * 0.5f));
    pulse->Append(Engine::DOScale(icon, initScale, duration * 0.5f));
    // Ties the sequence to the icon, which is how the Kill above finds it on the next landing.
    pulse->SetTarget(icon);
    pulse->SetUpdate(true);
}

void ConstantScreen::PlayCoinCollectEffect() {
    Pulse(_coinIcon, _coinIconInitScale, _coinIconCollectScale, _collectAnimationDuration);
}

void ConstantScreen::PlayKeyCollectEffect() {
    Pulse(_keyIcon, _keyIconInitScale, _keyIconCollectScale, _collectAnimationDuration);
}

void ConstantScreen::RegisterType(Engine::TypeRegistry& registry) {
    // The recorded icon scales are not registered, because Awake measures them from the icons
    // themselves.
    registry.Component<ConstantScreen>("ConstantScreen")
        .Base<BaseMenuScreen>()
        .Field("_coinIcon", &ConstantScreen::_coinIcon)
        .Field("_coinsAmountText", &ConstantScreen::_coinsAmountText)
        .Field("_coinIconCollectScale", &ConstantScreen::_coinIconCollectScale)
        .Field("_blocksCounterUIScale", &ConstantScreen::_blocksCounterUIScale)
        .Field("_blockIcon", &ConstantScreen::_blockIcon)
        .Field("_blocksAmountText", &ConstantScreen::_blocksAmountText)
        .Field("_blockIconCollectScale", &ConstantScreen::_blockIconCollectScale)
        .Field("_keyCounterUIFade", &ConstantScreen::_keyCounterUIFade)
        .Field("_keyIcon", &ConstantScreen::_keyIcon)
        .Field("_keyIcon_1", &ConstantScreen::_keyIcon_1)
        .Field("_keyIcon_2", &ConstantScreen::_keyIcon_2)
        .Field("_keyIcon_3", &ConstantScreen::_keyIcon_3)
        .Field("_keyIconCollectScale", &ConstantScreen::_keyIconCollectScale)
        .Field("_settingsListUIScale", &ConstantScreen::_settingsListUIScale)
        .Field("_collectAnimationDuration", &ConstantScreen::_collectAnimationDuration)
        .Method("SetCurrencyText", &ConstantScreen::SetCurrencyText)
        .Method("ResetKeyIcons", &ConstantScreen::ResetKeyIcons)
        .Construct(&ConstantScreen::Construct);
}

}  // namespace DEV::Scripts::UI
