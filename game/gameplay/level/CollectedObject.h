// Coins, gems and keys placed in a level: the fighter's body touching one credits it at once, the pickup
// shrinks away with a burst, and an icon flies from it into the currency bar.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "game/core/ServiceForward.h"
#include "game/save/SaveEnums.h"

namespace Engine {
class Collider;
class ParticleSystem;
class TypeRegistry;
}  // namespace Engine

namespace DEV::Scripts::Gameplay::Level {

/// A pickup credited on touch, from LevelStart on, once.
class CollectedObject : public Engine::Behaviour {
public:
    /// The currency value that stands for chest keys (no balance of its own: the key count goes up).
    static constexpr Save::CurrencyType KeyCurrency = Save::CurrencyType::IAP;

    /// Injection: where the gain goes, the currency bar, the sounds and the flying icons.
    void Construct(Save::GameSaveManager* gameSaveManager, UI::UIFacade* uiFacade,
                   Presentation::AudioSourceManager* audioSourceManager,
                   UI::CurrencyAnimator* currencyAnimator);

    /// Records the variant's pool name (nothing reads it).
    virtual void SetPoolName() {}
    /// The pickup's exit: the burst is left behind in the level, the collider goes off and the pickup
    /// shrinks to nothing over 0.25 s (it stays in the level at scale zero).
    Engine::Routine Collected();

    /// The pool name the variant recorded.
    const std::string& PoolName() const { return poolName; }
    /// What it credits.
    Save::CurrencyType CurrencyType() const { return _currencyType; }
    /// How much it credits.
    int Amount() const { return _amount; }
    /// Whether it may be collected yet (from LevelStart on).
    bool IsAvailableToCollect() const { return _isAvailableToCollect; }

    /// Set once collected.
    bool IsActive = false;

    /// Records the pool name and waits for LevelStart.
    void Awake() override;
    /// A collider of the player's layers touching it collects it.
    void OnTriggerEnter(Engine::Collider* other) override;
    static void RegisterType(Engine::TypeRegistry& registry);

protected:
    std::string poolName;

private:
    void OnLevelStart();

    Save::GameSaveManager* _gameSaveManager = nullptr;
    UI::UIFacade* _uiFacade = nullptr;
    Presentation::AudioSourceManager* _audioSourceManager = nullptr;
    UI::CurrencyAnimator* _currencyAnimator = nullptr;
    int32_t _playerMask = 0;
    Save::CurrencyType _currencyType = Save::CurrencyType::Soft;
    int _amount = 1;
    Engine::ParticleSystem* _particleSystem = nullptr;
    bool _isAvailableToCollect = false;
};

/// A coin: soft currency.
class Coin : public CollectedObject {
public:
    void SetPoolName() override { poolName = _poolName; }
    static void RegisterType(Engine::TypeRegistry& registry);

private:
    static constexpr const char* _poolName = "CoinPrefabs";
};

/// A gem: hard currency.
class Gem : public CollectedObject {
public:
    void SetPoolName() override { poolName = _poolName; }
    static void RegisterType(Engine::TypeRegistry& registry);

private:
    static constexpr const char* _poolName = "GemPrefabs";
};

/// A chest key (three open the chest mini-game).
class Key : public CollectedObject {
public:
    void SetPoolName() override { poolName = _poolName; }
    static void RegisterType(Engine::TypeRegistry& registry);

private:
    static constexpr const char* _poolName = "KeyPrefabs";
};

}  // namespace DEV::Scripts::Gameplay::Level
