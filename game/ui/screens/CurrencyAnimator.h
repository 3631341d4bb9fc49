// Makes currency gains visible: pooled coin or key icons spring out around the point of the gain and fly into
// the currency bar, each landing with the bar icon's pulse, a haptic tick and a sound.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "game/core/ServiceForward.h"
#include "game/save/SaveEnums.h"

namespace Engine {
class TypeRegistry;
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

    /// Icons in the air now.
    int FlyingCount() const { return _flying; }
    /// Icons landed since the scene started.
    int LandedCount() const { return _landed; }

    /// Takes the bar's icons as the landing points (and makes the icon pools from them when data has none).
    void Start() override;
    /// Registers the type for data.
    static void RegisterType(Engine::TypeRegistry& registry);

private:
    void Fly(bool key, Engine::Vector3 startTarget, Engine::Vector3 iconScale);
    void Land(bool key, Engine::GameObject* icon);
    void EnsurePool(const char* name, Engine::Transform* icon);

    UIFacade* _uIFacade = nullptr;
    Presentation::AudioSourceManager* _audioSourceManager = nullptr;
    float _animationDuration = 1.0f;
    float _circleRadius = 5.0f;
    Engine::Transform* _coinEndTarget = nullptr;
    Engine::Transform* _gemEndTarget = nullptr;
    Engine::Transform* _keyEndTarget = nullptr;
    int _poolSize = 20;
    int _flying = 0;
    int _landed = 0;
};

}  // namespace DEV::Scripts::UI
