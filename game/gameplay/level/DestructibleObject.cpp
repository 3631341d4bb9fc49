// Breaking boxes and chests.
#include "game/gameplay/level/DestructibleObject.h"

#include "engine/core/TypeRegistry.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/render/ParticleSystem.h"
#include "game/core/EventManager.h"
#include "game/presentation/AudioSourceManager.h"
#include "game/presentation/VibrationService.h"
#include "game/ui/framework/UIFacade.h"
#include "game/ui/gameplay/GameplayScreen.h"
#include "game/ui/screens/PopupRewardScreen.h"

namespace DEV::Scripts::Gameplay::Level {

// Wears breakable objects down by collision and bursts them. Box and Chest pass each collision,
// with their own strength and threshold, to TakeStrike, which filters it, subtracts the impulse
// and tells whether the object may break. On true they call the shared Destroy for the events,
// debris and hiding, then add their own ending: a sound for a box, a delayed coin popup for a
// chest. Destroy sets isDestroy, which makes TakeStrike refuse later strikes.
void DestructibleObject::Construct(Presentation::AudioSourceManager* audioSourceManager) {
    _audioSourceManager = audioSourceManager;
}

void DestructibleObject::Awake() {
    if (_solid) _solid->SetActive(true);
}

bool DestructibleObject::TakeStrike(const Engine::Collision& collision, float& strength,
                                    float minimumDamageThreshold) const {
    if (isDestroy) return false;
    const Engine::GameObject* other = collision.gameObject
                                          ? collision.gameObject
                                          : (collision.collider ? collision.collider->gameObject() : nullptr);
    // The mask holds one bit per layer: a striker on layer 3 needs the bit of value 8, and a mask
    // left at 0 lets no strike count.
    if (!other || (_whatCanDestroy & (1 << other->layer())) == 0) return false;
    const float s = collision.impulse.magnitude();
    if (!(s > minimumDamageThreshold)) return false;
    // strength is the caller's own field, passed by reference, so the loss lasts between strikes
    // although this method is const. The whole impulse counts, not just the part above the
    // threshold: with strength 50 and threshold 10, a hit of 10 is ignored, 30 leaves 20, and
    // another 20 leaves 0 and breaks it.
    strength -= s;
    return strength <= 0;
}

void DestructibleObject::Destroy() {
    Korvel::EventManager::Raise(Korvel::EventName::BoxesDestroyed);
    _onDestroy.Invoke();
    isDestroy = true;
    Presentation::VibrationService::BoxDestroy();
    if (_destructionTrigger) _destructionTrigger->SetEnabled(false);
    for (Engine::ParticleSystem* debris : _particleSystems)
        if (debris) debris->Play();
    if (_solid) _solid->SetActive(false);
}

void Box::OnCollisionEnter(const Engine::Collision& collision) {
    if (!TakeStrike(collision, _strength, _minimumDamageThreshold)) return;
    Destroy();
    if (_audioSourceManager) _audioSourceManager->BoxDestroy();
}

void Chest::Construct(UI::UIFacade* uiFacade) {
    _uiFacade = uiFacade;
}

void Chest::OnCollisionEnter(const Engine::Collision& collision) {
    if (!TakeStrike(collision, _strength, _minimumDamageThreshold)) return;
    Destroy();
    // Destroy above is the member, which does not remove this component, so the chest can still
    // run the routine.
    StartRoutine(ShowRewardPopupSeq());
}

Engine::Routine Chest::ShowRewardPopupSeq() {
    co_await Engine::WaitSeconds(0.5f);
    // Looked up after the wait, so it is the screen of that moment; a missing facade, another
    // screen type or no popup ends the routine without an offer.
    auto* screen = _uiFacade ? dynamic_cast<UI::GameplayScreen*>(_uiFacade->GameplayScreen()) : nullptr;
    if (UI::PopupRewardScreen* popup = screen ? screen->PopupRewardScreen() : nullptr)
        popup->Show(Save::CurrencyType::Soft, _coinsAmount, true);
}

void DestructibleObject::RegisterType(Engine::TypeRegistry& registry) {
    registry.Component<DestructibleObject>("DestructibleObject")
        .Field("_whatCanDestroy", &DestructibleObject::_whatCanDestroy)
        .Field("_destructionTrigger", &DestructibleObject::_destructionTrigger)
        .Field("_solid", &DestructibleObject::_solid)
        .Field("_particleSystems", &DestructibleObject::_particleSystems)
        .Field("_onDestroy", &DestructibleObject::_onDestroy)
        .Method("Destroy", &DestructibleObject::Destroy)
        .Construct(&DestructibleObject::Construct);
}

void Box::RegisterType(Engine::TypeRegistry& registry) {
    registry.Component<Box>("Box")
        .Base<DestructibleObject>()
        .Field("_strength", &Box::_strength)
        .Field("_minimumDamageThreshold", &Box::_minimumDamageThreshold);
}

void Chest::RegisterType(Engine::TypeRegistry& registry) {
    registry.Component<Chest>("Chest")
        .Base<DestructibleObject>()
        .Field("_strength", &Chest::_strength)
        .Field("_minimumDamageThreshold", &Chest::_minimumDamageThreshold)
        .Field("_coinsAmount", &Chest::_coinsAmount)
        .Construct(&Chest::Construct);
}

}  // namespace DEV::Scripts::Gameplay::Level
