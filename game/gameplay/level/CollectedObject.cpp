// The pickup's collection: credit, haptic, sound, the icon's flight and the shrink.
#include "game/gameplay/level/CollectedObject.h"

#include "engine/anim/TransformTweens.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "game/core/CoroutineRunner.h"
#include "game/core/EventManager.h"
#include "game/gameplay/level/PickupEffects.h"
#include "game/presentation/AudioSourceManager.h"
#include "game/presentation/VibrationService.h"
#include "game/save/GameSaveManager.h"
#include "game/ui/framework/UIFacade.h"
#include "game/ui/screens/ConstantScreen.h"
#include "game/ui/screens/CurrencyAnimator.h"

namespace DEV::Scripts::Gameplay::Level {

using Save::CurrencyType;

// Collects a pickup when the fighter touches it. Awake subscribes to LevelStart, which opens the
// pickup for collection; the first accepted trigger then sets IsActive, starts the shrink and
// credits the save in the same call, without waiting for any animation. Sound, haptic and icon
// follow the credit and depend on it in no way. Each injected service is checked before use, so a
// missing one drops only its own part.
void CollectedObject::Construct(Save::GameSaveManager* gameSaveManager, UI::UIFacade* uiFacade,
                                Presentation::AudioSourceManager* audioSourceManager,
                                UI::CurrencyAnimator* currencyAnimator) {
    _gameSaveManager = gameSaveManager;
    _uiFacade = uiFacade;
    _audioSourceManager = audioSourceManager;
    _currencyAnimator = currencyAnimator;
}

void CollectedObject::Awake() {
    SetPoolName();
    Korvel::EventManager::Subscribe(Korvel::EventName::LevelStart, this, &CollectedObject::OnLevelStart);
}

void CollectedObject::OnLevelStart() {
    _isAvailableToCollect = true;
}

void CollectedObject::OnTriggerEnter(Engine::Collider* other) {
    if (!other || !_isAvailableToCollect) return;
    // The mask holds one bit per layer: a collider on layer 8 tests 1 << 8 = 256 and passes only
    // if the mask contains 256. A mask of 0, the default, accepts nobody.
    if ((_playerMask & (1 << other->gameObject()->layer())) == 0) return;
    // Several segments of the fighter can enter in the same physics step, before the collider is off.
    if (IsActive) return;
    // Set here and not in the routine, so the guard above already holds for the next segment's
    // call.
    IsActive = true;
    StartRoutine(Collected());

    if (_currencyType == KeyCurrency) {
        // On the shared host: the key panel's fade outlives this pickup's shrink.
        using Common::Infrastructure::CoroutineRunner;
        // The cast gives null when the facade's screen is another type; the key is then counted
        // without its animation.
        auto* bar = _uiFacade ? dynamic_cast<UI::ConstantScreen*>(_uiFacade->ConstantScreen()) : nullptr;
        CoroutineRunner* runner = CoroutineRunner::Instance.Get();
        if (bar) {
            if (runner)
                runner->StartRoutine(bar->PlayCollectKeyAnim());
            else
                bar->StartRoutine(bar->PlayCollectKeyAnim());
        }
        // One key per pickup: _amount plays no part in this branch.
        if (_gameSaveManager) _gameSaveManager->IncreaseKeysCount();
    } else if (_gameSaveManager) {
        _gameSaveManager->AddCurrency(_currencyType, _amount);
    }

    Presentation::VibrationService::CollectSomething();
    if (_audioSourceManager) {
        // Whatever is neither soft nor hard currency falls through to the key sound.
        if (_currencyType == CurrencyType::Soft)
            _audioSourceManager->CoinCollectedSound();
        else if (_currencyType == CurrencyType::Hard)
            _audioSourceManager->GemCollectedSound();
        else
            _audioSourceManager->KeyCollectedSound();
    }

    if (_currencyAnimator) {
        if (const Engine::Camera* camera = Engine::Camera::main()) {
            Engine::Vector3 onScreen = camera->WorldToScreenPoint(transform()->position());
            // WorldToScreenPoint returns the distance from the camera in z, which has no meaning
            // for a flat icon position.
            onScreen.z = 0;
            // The 1 is fixed: a pickup worth 5 credits 5 above but still passes 1 here.
            _currencyAnimator->AnimateCollected(onScreen, 1, _currencyType);
        }
    }
}

Engine::Routine CollectedObject::Collected() {
    PlayLeftBehind(_particleSystem, transform()->parent());
    if (auto* collider = GetComponent<Engine::Collider>()) collider->SetEnabled(false);
    // Comes before DOScale so that idle motion has ended when the shrink takes over the scale.
    StopIdleTweens(transform());
    Engine::DOScale(transform(), 0.0f, 0.25f);
    // Matches the tween's length, so the routine ends together with the shrink.
    co_await Engine::WaitSeconds(0.25f);
}

void CollectedObject::RegisterType(Engine::TypeRegistry& registry) {
    registry.Component<CollectedObject>("CollectedObject")
        .Field("_playerMask", &CollectedObject::_playerMask)
        .Field("_currencyType", &CollectedObject::_currencyType)
        .Field("_amount", &CollectedObject::_amount)
        .Field("_particleSystem", &CollectedObject::_particleSystem)
        .Construct(&CollectedObject::Construct);
}

void Coin::RegisterType(Engine::TypeRegistry& registry) {
    // Base links the variant to CollectedObject's registration, where the shared fields and the
    // injection are declared.
    registry.Component<Coin>("Coin").Base<CollectedObject>();
}

void Gem::RegisterType(Engine::TypeRegistry& registry) {
    registry.Component<Gem>("Gem").Base<CollectedObject>();
}

void Key::RegisterType(Engine::TypeRegistry& registry) {
    registry.Component<Key>("Key").Base<CollectedObject>();
}

}  // namespace DEV::Scripts::Gameplay::Level
