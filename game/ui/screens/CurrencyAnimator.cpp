// Currency gains: the burst's size as the flight will use it, landed at once for now.
#include "game/ui/screens/CurrencyAnimator.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "game/presentation/AudioSourceManager.h"
#include "game/presentation/VibrationService.h"
#include "game/ui/framework/UIFacade.h"
#include "game/ui/screens/ConstantScreen.h"

namespace DEV::Scripts::UI {

using Save::CurrencyType;

namespace {
constexpr int kMaxCountIcons = 50;

// Digits of the amount's whole part as a 32-bit integer, a minus sign counted.
int WholeDigits(double amount) {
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
    _coinEndTarget = bar->CoinIcon();
    _gemEndTarget = bar->BlockIcon();
    _keyEndTarget = bar->KeyIcon();
}

int CurrencyAnimator::IconCountFor(double amount) {
    // The first character of the amount in its general 15-digit form: a digit for every amount that is not
    // negative (tiny amounts switch to exponent form, so their first significant digit counts).
    const std::string text = fmt::format("{:.15G}", amount);
    if (text.empty() || text[0] < '0' || text[0] > '9') return 0;
    return (text[0] - '0') + 9;
}

float CurrencyAnimator::CoinIconScaleFor(double amount) {
    const int digits = WholeDigits(amount);
    return digits >= 4 ? 1.0f + static_cast<float>(digits - 3) * 0.2f : 1.0f;
}

int CurrencyAnimator::IconCountForCount(int count) {
    return std::min(count, kMaxCountIcons);
}

void CurrencyAnimator::AnimateCollected(Engine::Vector3 startTarget, double amount,
                                        CurrencyType currencyType) {
    const int icons = IconCountFor(amount);
    if (icons <= 0) return;
    switch (currencyType) {
        case CurrencyType::Soft:
            Land(currencyType, icons, CoinIconScaleFor(amount), startTarget);
            break;
        case CurrencyType::IAP:
            Land(currencyType, icons, 1.0f, startTarget);
            break;
        case CurrencyType::Hard:
            break;
    }
}

void CurrencyAnimator::AnimateCollected(Engine::Vector3 startTarget, int count, CurrencyType currencyType) {
    const int icons = IconCountForCount(count);
    if (icons <= 0 || currencyType == CurrencyType::Hard) return;
    Land(currencyType, icons, 1.0f, startTarget);
}

void CurrencyAnimator::AnimateCoinElement(Engine::Vector3 startTarget, Engine::Vector3 iconScale) {
    Land(CurrencyType::Soft, 1, iconScale.x, startTarget);
}

void CurrencyAnimator::AnimateKeyElement(Engine::Vector3 startTarget, Engine::Vector3 iconScale) {
    Land(CurrencyType::IAP, 1, iconScale.x, startTarget);
}

void CurrencyAnimator::Land(CurrencyType currencyType, int icons, float scale, Engine::Vector3 startTarget) {
    const bool keys = currencyType == CurrencyType::IAP;
    Engine::Log::Info("Currency burst of {0} {1} icons at scale {2} from ({3}, {4}) lands at once", icons,
                      keys ? "key" : "coin", scale, startTarget.x, startTarget.y);
    if (auto* bar = _uIFacade ? dynamic_cast<UI::ConstantScreen*>(_uIFacade->ConstantScreen()) : nullptr) {
        if (keys)
            bar->PlayKeyCollectEffect();
        else
            bar->PlayCoinCollectEffect();
    }
    Presentation::VibrationService::AddInCounter();
    if (_audioSourceManager) _audioSourceManager->LandInCounterSound();
}

void CurrencyAnimator::RegisterType(Engine::TypeRegistry& registry) {
    registry.Component<CurrencyAnimator>("CurrencyAnimator")
        .Field("_animationDuration", &CurrencyAnimator::_animationDuration)
        .Field("_circleRadius", &CurrencyAnimator::_circleRadius)
        .Construct(&CurrencyAnimator::Construct);
}

}  // namespace DEV::Scripts::UI
