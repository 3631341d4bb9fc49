// Makes currency gains visible by flying coin or key icons into the currency bar. In this first form the
// count and size of the burst are worked out as the full animation will use them, but the icons land at once:
// the bar's icon pulses, the counter haptic and sound play, and the burst is written to the log. The flight
// itself (pooled icons springing out and flying in) comes with the full currency bar.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "game/save/SaveEnums.h"

namespace Engine {
class TypeRegistry;
}
namespace DEV::Scripts::Presentation {
class AudioSourceManager;
}

namespace DEV::Scripts::UI {

class UIFacade;

/// The game-scene service that animates currency gains.
class CurrencyAnimator : public Engine::Behaviour {
public:
    /// Receives the facade (the currency bar) and the sounds.
    void Construct(UIFacade* uIFacade, Presentation::AudioSourceManager* audioSourceManager);

    /// A gain of an amount: coins for Soft, keys for IAP, nothing for Hard. startTarget is a point of the
    /// screen canvas where the gain happened.
    void AnimateCollected(Engine::Vector3 startTarget, double amount, Save::CurrencyType currencyType);
    /// A gain shown as a number of icons (at most 50).
    void AnimateCollected(Engine::Vector3 startTarget, int count, Save::CurrencyType currencyType);
    /// One coin icon.
    void AnimateCoinElement(Engine::Vector3 startTarget, Engine::Vector3 iconScale);
    /// One key icon.
    void AnimateKeyElement(Engine::Vector3 startTarget, Engine::Vector3 iconScale);

    /// Icons a gain of this amount flies: 9 plus its first digit (none for a negative amount).
    static int IconCountFor(double amount);
    /// Coin icon size for an amount: 1, growing by 0.2 per digit beyond three.
    static float CoinIconScaleFor(double amount);
    /// Icons a count gain flies (the count, capped at 50).
    static int IconCountForCount(int count);

    /// Seconds of an icon's flight.
    float AnimationDuration() const { return _animationDuration; }
    /// Half of it.
    float _halfDuration() const { return _animationDuration * 0.5f; }

    /// Takes the bar's icons as the landing points.
    void Start() override;
    /// Registers the type for data.
    static void RegisterType(Engine::TypeRegistry& registry);

private:
    void Land(Save::CurrencyType currencyType, int icons, float scale, Engine::Vector3 startTarget);

    UIFacade* _uIFacade = nullptr;
    Presentation::AudioSourceManager* _audioSourceManager = nullptr;
    float _animationDuration = 1.0f;
    float _circleRadius = 5.0f;
    Engine::Transform* _coinEndTarget = nullptr;
    Engine::Transform* _gemEndTarget = nullptr;
    Engine::Transform* _keyEndTarget = nullptr;
};

}  // namespace DEV::Scripts::UI
