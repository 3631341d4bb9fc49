// Boxes and chests: struck hard enough often enough by what may break them, they burst into debris.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/EventList.h"
#include "game/core/ServiceForward.h"

namespace Engine {
class Collider;
class ParticleSystem;
class TypeRegistry;
struct Collision;
}  // namespace Engine

namespace DEV::Scripts::Gameplay::Level {

/// The shared part of every breakable object.
class DestructibleObject : public Engine::Behaviour {
public:
    /// Injection: the break sound.
    void Construct(Presentation::AudioSourceManager* audioSourceManager);

    /// Breaks it: BoxesDestroyed, the authored listeners, the haptic, the striking collider off, the debris
    /// bursts, the intact model hidden.
    void Destroy();
    /// Whether it has broken.
    bool IsDestroyed() const { return isDestroy; }

    /// The intact model shows.
    void Awake() override;
    static void RegisterType(Engine::TypeRegistry& registry);

protected:
    /// Takes a strike: true once it may break (strength at or below zero). Strikes of objects outside the
    /// mask, at or under the threshold, or after the break change nothing.
    bool TakeStrike(const Engine::Collision& collision, float& strength, float minimumDamageThreshold) const;

    Presentation::AudioSourceManager* _audioSourceManager = nullptr;

private:
    int32_t _whatCanDestroy = 0;
    Engine::Collider* _destructionTrigger = nullptr;
    Engine::GameObject* _solid = nullptr;
    std::vector<Engine::ParticleSystem*> _particleSystems;
    Engine::EventList _onDestroy;
    bool isDestroy = false;
};

/// A box: breaks with its sound.
class Box : public DestructibleObject {
public:
    /// Strength left.
    float Strength() const { return _strength; }
    void OnCollisionEnter(const Engine::Collision& collision) override;
    static void RegisterType(Engine::TypeRegistry& registry);

private:
    float _strength = 50;
    float _minimumDamageThreshold = 10;
};

/// A chest: breaks, then offers its coins in the gameplay screen's reward popup.
class Chest : public DestructibleObject {
public:
    /// Injection: the screens (the gameplay screen's reward popup).
    void Construct(UI::UIFacade* uiFacade);
    /// Waits 0.5 s, then offers the coins with the game stopped while the popup is open.
    Engine::Routine ShowRewardPopupSeq();
    /// Strength left.
    float Strength() const { return _strength; }
    void OnCollisionEnter(const Engine::Collision& collision) override;
    static void RegisterType(Engine::TypeRegistry& registry);

private:
    UI::UIFacade* _uiFacade = nullptr;
    float _strength = 50;
    float _minimumDamageThreshold = 10;
    double _coinsAmount = 0;
};

}  // namespace DEV::Scripts::Gameplay::Level
