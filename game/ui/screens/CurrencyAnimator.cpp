// Currency gains: the burst's size and the flight of every icon. Flights run on real time, so a gain shown
// over a paused game (a chest's coins) still lands.
#include "game/ui/screens/CurrencyAnimator.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include <fmt/format.h>

#include "engine/anim/TransformTweens.h"
#include "engine/anim/Tween.h"
#include "engine/assets/ObjectPool.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/TypeRegistry.h"
#include "game/presentation/AudioSourceManager.h"
#include "game/presentation/VibrationService.h"
#include "game/ui/framework/UIFacade.h"
#include "game/ui/screens/ConstantScreen.h"

namespace DEV::Scripts::UI {

using Save::CurrencyType;

namespace {
// Turns a currency gain into a burst of flying icons. Start takes the landing points from the
// currency bar and makes sure both icon pools exist; AnimateCollected then decides how many icons
// to send and calls Fly for each through the coin or key method. Fly moves a pooled icon out to a
// random point near the gain, then on to the bar, and Land pulses the bar's icon and gives the
// icon back to its pool. The two counters follow this path: Fly raises _flying, and Land lowers it
// and raises _landed.
constexpr int kMaxCountIcons = 50;

// Digits of the amount's whole part as a 32-bit integer, a minus sign counted.
int WholeDigits(double amount) {
    // Converting a double outside the 32-bit range to an integer is undefined in C++, so the value
    // is clamped first: 5,000,000,000 becomes 2,147,483,647 and counts as 10 digits. The fraction
    // is cut, not rounded, so 999.9 has 3 digits.
    const double clamped =
        std::clamp(std::trunc(amount), static_cast<double>(std::numeric_limits<int32_t>::min()),
                   static_cast<double>(std::numeric_limits<int32_t>::max()));
    return static_cast<int>(std::to_string(static_cast<int32_t>(clamped)).size());
}
}  // namespace

void CurrencyAnimator::Construct(UIFacade* uIFacade, Presentation::AudioSourceManager* audioSourceManager) {
    _uIFacade = uIFacade;
    _audioSourceManager = audioSourceManager;
}

void CurrencyAnimator::Start() {
    auto* bar = _uIFacade ? dynamic_cast<UI::ConstantScreen*>(_uIFacade->ConstantScreen()) : nullptr;
    if (!bar) return;
    // The landing points come first because EnsurePool uses the same icons as templates.
    _coinEndTarget = bar->CoinIcon();
    _gemEndTarget = bar->BlockIcon();
    _keyEndTarget = bar->KeyIcon();
    EnsurePool("CoinIcons", _coinEndTarget);
    EnsurePool("KeyIcons", _keyEndTarget);
}

int CurrencyAnimator::IconCountFor(double amount) {
    // The first character of the amount in its general 15-digit form: a digit for every amount that is not
    // negative (tiny amounts switch to exponent form, so their first significant digit counts).
    const std::string text = fmt::format("{:.15G}", amount);
    // A minus sign or a text such as INF or NAN fails this test and flies nothing. Otherwise 250
    // gives 2 + 9 = 11 icons, 0.5 gives 0 + 9 = 9, and 0.00002, written as 2E-05, gives 11.
    if (text.empty() || text[0] < '0' || text[0] > '9') return 0;
    return (text[0] - '0') + 9;
}

float CurrencyAnimator::CoinIconScaleFor(double amount) {
    const int digits = WholeDigits(amount);
    // 999 stays at 1, 1,000 gives 1.2 and 25,000 gives 1.4. The clamp in WholeDigits stops the
    // growth at 10 digits, a scale of 2.4.
    return digits >= 4 ? 1.0f + static_cast<float>(digits - 3) * 0.2f : 1.0f;
}

int CurrencyAnimator::IconCountForCount(int count) {
    // Only the upper end is capped; a zero or negative count passes through, and the caller's loop
    // then runs no times.
    return std::min(count, kMaxCountIcons);
}

// The type of the second argument picks the overload, and the results differ: 5.0 lands here and
// flies 14 icons, while the integer 5 goes to the count version and flies 5.
void CurrencyAnimator::AnimateCollected(Engine::Vector3 startTarget, double amount,
                                        CurrencyType currencyType) {
    const int icons = IconCountFor(amount);
    if (icons <= 0) return;
    switch (currencyType) {
        case CurrencyType::Soft: {
            const float scale = CoinIconScaleFor(amount);
            for (int i = 0; i < icons; ++i)
                AnimateCoinElement(startTarget, Engine::Vector3::one() * scale);
            break;
        }
        case CurrencyType::IAP:
            for (int i = 0; i < icons; ++i)
                AnimateKeyElement(startTarget, Engine::Vector3::one());
            break;
        case CurrencyType::Hard:
            break;
    }
}

void CurrencyAnimator::AnimateCollected(Engine::Vector3 startTarget, int count, CurrencyType currencyType) {
    const int icons = IconCountForCount(count);
    for (int i = 0; i < icons; ++i) {
        if (currencyType == CurrencyType::IAP)
            AnimateKeyElement(startTarget, Engine::Vector3::one());
        else if (currencyType == CurrencyType::Soft)
            AnimateCoinElement(startTarget, Engine::Vector3::one());
    }
}

void CurrencyAnimator::AnimateCoinElement(Engine::Vector3 startTarget, Engine::Vector3 iconScale) {
    Fly(false, startTarget, iconScale);
}

void CurrencyAnimator::AnimateKeyElement(Engine::Vector3 startTarget, Engine::Vector3 iconScale) {
    Fly(true, startTarget, iconScale);
}

void CurrencyAnimator::EnsurePool(const char* name, Engine::Transform* icon) {
    // A pool already registered under this name is kept, so authored pools win and a repeated call
    // creates nothing.
    if (Engine::ObjectPool::Find(name) || !icon) return;
    // Without an authored pool the bar's own icon is the template, so flying icons look like where they land.
    Engine::ObjectPool* pool = Engine::ObjectPool::Create(name, icon->gameObject(), _poolSize);
    if (pool) pool->transform()->SetParent(transform(), false);
}

void CurrencyAnimator::Fly(bool key, Engine::Vector3 startTarget, Engine::Vector3 iconScale) {
    Engine::Transform* target = key ? _keyEndTarget : _coinEndTarget;
    auto* bar = _uIFacade ? dynamic_cast<UI::ConstantScreen*>(_uIFacade->ConstantScreen()) : nullptr;
    // Checked before an icon is taken, so a flight without a destination takes nothing from the
    // pool.
    if (!target || !bar) return;
    const char* poolName = key ? "KeyIcons" : "CoinIcons";
    const Engine::Vector3 r = Engine::Random::insideUnitSphere();
    Engine::GameObject* icon = Engine::ObjectPool::Take(poolName);
    if (!icon) return;
    Engine::Tweens::Kill(icon);  // a reused icon may still carry its last shrink
    Engine::Transform* t = icon->transform();
    t->SetParent(bar->transform(), true);
    t->SetPosition(startTarget);
    t->SetLocalScale(iconScale);
    ++_flying;
    // Only x and y are spread, so the icon keeps its depth. With the default radius of 5, a random
    // x of 0.6 and y of -0.2 shift it by 3 and -1.
    const Engine::Vector3 burst = startTarget + Engine::Vector3{r.x * _circleRadius, r.y * _circleRadius, 0};
    // With the default duration of 1 s the burst takes 0.65 to 0.85 s. The random part keeps the
    // icons of one gain from moving in step.
    const float burstTime = _animationDuration * 0.5f + Engine::Random::Range(0.15f, 0.35f);
    // The callbacks run later, when the animator, the icon or the target may be gone, so they
    // capture handles and check each one instead of holding raw pointers.
    Engine::Handle<CurrencyAnimator> self(this);
    Engine::Handle<Engine::GameObject> iconHandle(icon);
    Engine::Handle<Engine::Transform> targetHandle(target);
    Engine::DOMove(t, burst, burstTime)
        ->SetEase(Engine::Ease::Linear)
        ->SetUpdate(true)
        ->SetTarget(icon)
        ->OnComplete([self, iconHandle, targetHandle, key] {
            CurrencyAnimator* me = self.Get();
            Engine::GameObject* go = iconHandle.Get();
            Engine::Transform* end = targetHandle.Get();
            if (!me || !go || !end) return;
            // The pause before the second leg varies per icon, and more for coins, so a burst
            // lands as a trickle rather than all at once.
            const float d = key ? Engine::Random::Range(0.15f, 0.35f) : Engine::Random::Range(0.15f, 0.55f);
            // The target's position is read when this leg starts, so a bar that moved during the
            // burst is still hit.
            Engine::DOMove(go->transform(), end->position(), me->_animationDuration)
                ->SetDelay(d)
                ->SetUpdate(true)
                ->SetTarget(go)
                ->OnComplete([self, iconHandle, key] {
                    if (CurrencyAnimator* a = self.Get())
                        if (Engine::GameObject* g = iconHandle.Get()) a->Land(key, g);
                });
            // The shrink starts half a flight after the move and lasts the other half, so both end
            // together: with a 1 s flight and d = 0.3, the shrink runs from 0.8 to 1.3 s and the
            // move from 0.3 to 1.3 s. Only the move calls Land, so an icon is counted once.
            Engine::DOScale(go->transform(), 0.0f, me->_halfDuration())
                ->SetDelay(d + me->_halfDuration())
                ->SetUpdate(true)
                ->SetTarget(go);
        });
}

void CurrencyAnimator::Land(bool key, Engine::GameObject* icon) {
    --_flying;
    ++_landed;
    if (auto* bar = _uIFacade ? dynamic_cast<UI::ConstantScreen*>(_uIFacade->ConstantScreen()) : nullptr) {
        if (key)
            bar->PlayKeyCollectEffect();
        else
            bar->PlayCoinCollectEffect();
    }
    Presentation::VibrationService::AddInCounter();
    if (_audioSourceManager) _audioSourceManager->LandInCounterSound();
    // Released last, under the same pool name that Fly took it from; a mismatch would mix coins
    // and keys.
    Engine::ObjectPool::Release(key ? "KeyIcons" : "CoinIcons", icon);
}

void CurrencyAnimator::RegisterType(Engine::TypeRegistry& registry) {
    // Only the tuning values are registered; the landing points and counters are filled in at run
    // time.
    registry.Component<CurrencyAnimator>("CurrencyAnimator")
        .Field("_animationDuration", &CurrencyAnimator::_animationDuration)
        .Field("_circleRadius", &CurrencyAnimator::_circleRadius)
        .Field("_poolSize", &CurrencyAnimator::_poolSize)
        .Construct(&CurrencyAnimator::Construct);
}

}  // namespace DEV::Scripts::UI
