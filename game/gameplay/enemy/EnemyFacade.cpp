// The death sequence runs as a routine on the facade so a bomber can hold it for its countdown; once the
// hip's joint is gone the body is a plain ragdoll and lies where it falls until the enemy is removed.
#include "game/gameplay/enemy/EnemyFacade.h"

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/Joint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Text.h"
#include "game/core/EventManager.h"
#include "game/gameplay/enemy/EnemyBodyPart.h"
#include "game/gameplay/enemy/EnemyBodyPartController.h"
#include "game/gameplay/enemy/EnemyBomber.h"
#include "game/gameplay/enemy/EnemyHealthController.h"
#include "game/gameplay/enemy/EnemyMelee.h"
#include "game/gameplay/enemy/EnemyRagdollCollider.h"
#include "game/gameplay/enemy/EnemyShooter.h"
#include "game/gameplay/enemy/EnemyType.h"
#include "game/gameplay/level/CollectedBlocksController.h"
#include "game/gameplay/level/DamageEffectCharacter.h"
#include "game/gameplay/player/MovementSettingsUnitRoot.h"
#include "game/meta/upgrades/UpgradeStatsSystem.h"
#include "game/presentation/AudioSourceManager.h"
#include "game/presentation/CameraController.h"
#include "game/presentation/VibrationService.h"
#include "game/save/GameSaveManager.h"
#include "game/ui/framework/UIFacade.h"
#include "game/ui/gameplay/ComboText.h"
#include "game/ui/gameplay/GameplayScreen.h"
#include "game/ui/gameplay/SlowMoText.h"

namespace DEV::Scripts::Gameplay::Characters::Enemy {

using Korvel::EventManager;
using Korvel::EventName;
using Presentation::VibrationService;

namespace {
constexpr float kBreakShakeSeconds = 0.2f;
constexpr float kBreakShakeAmplitude = 2.0f;
}  // namespace

// Any of these may be null: each use in this class tests the pointer first and leaves out just
// that reaction.
void EnemyFacade::Construct(UI::UIFacade* uIFacade, Save::GameSaveManager* gameSaveManager,
                            Presentation::AudioSourceManager* audioSourceManager,
                            CameraService::CameraController* cameraController) {
    _uiFacade = uIFacade;
    _gameSaveManager = gameSaveManager;
    _audioSourceManager = audioSourceManager;
    _cameraController = cameraController;
}

// Gives null when there is no UI facade or when its gameplay screen is missing or of another type,
// so callers test the result before using it.
UI::GameplayScreen* EnemyFacade::Screen() const {
    return _uiFacade ? dynamic_cast<UI::GameplayScreen*>(_uiFacade->GameplayScreen()) : nullptr;
}

// EnemyInitializer calls this while the level is being wired, and player is null when the level
// holds no fighter. The health controller and the flash effect are handed on as they stand, so
// they must already be set.
void EnemyFacade::Init(Level::CollectedBlocksController* collectedBlocksController,
                       Engine::Transform* player) {
    _collectedBlocksController = collectedBlocksController;
    _playerTransform = player;
    if (_enemyType) _enemyType->Init(_healthController, _damageEffectCharacter, player);
    if (_bodyPartController) _bodyPartController->Init(this, _healthController);
}

// Feedback only: health is not touched here.
void EnemyFacade::ApplyDamage() {
    if (_audioSourceManager) _audioSourceManager->EnemyBlow();
    if (_damageEffectCharacter) _damageEffectCharacter->Play();
}

void EnemyFacade::OnDestroyBodyPart(EnemyBodyPart* enemyBodyPart, bool isDamageFromPlayer) {
    if (!enemyBodyPart) return;
    // Three things must hold together: the player dealt the damage, the part is a killing one, and
    // the camera reports its zoom enabled. The null test on the camera belongs to this condition,
    // which is why the branch below uses the camera without testing it again.
    const bool headshot = isDamageFromPlayer &&
                          enemyBodyPart->DestructionType() == DestructionType::Killing && _cameraController &&
                          _cameraController->IsZoomEnable();
    if (headshot) {
        EventManager::Raise(EventName::Headshots);
        _cameraController->StartCameraZoom();
        VibrationService::SlowMoEffect();
        if (UI::GameplayScreen* screen = Screen(); screen && screen->SlowMoText())
            screen->SlowMoText()->Show();
        if (_audioSourceManager) _audioSourceManager->EnemyDeathWithSlowMo();
    } else if (_audioSourceManager) {
        _audioSourceManager->EnemyDeath();
    }
    ShowDestroyPoints();
    if (_cameraController) _cameraController->SetCameraShake(kBreakShakeSeconds, kBreakShakeAmplitude);
    const BodyPartType limb = enemyBodyPart->BodyPartType();
    // The melee variant is told which arm was lost. For an enemy that is neither melee nor shooter
    // both casts give null and nothing is dropped.
    if (limb == BodyPartType::ArmLeft || limb == BodyPartType::ArmRight) {
        if (auto* melee = dynamic_cast<EnemyMelee*>(_enemyType)) melee->DestroyWeapon(limb);
        // A shooter drops its gun here, whichever arm it loses.
        if (auto* shooter = dynamic_cast<EnemyShooter*>(_enemyType)) shooter->DestroyWeapon();
    }
}

// The label is switched off and on again so that it goes through a fresh activation even if it is
// still showing from the previous part; switching on an active object would change nothing. The
// text is set in between, while the label is hidden.
void EnemyFacade::ShowDestroyPoints() {
    if (!_coinsText) return;
    _coinsText->gameObject()->SetActive(false);
    _coinsText->SetText(fmt::format("{0}", kDestroyPoints));
    _coinsText->gameObject()->SetActive(true);
}

// The guard is set before the routine starts, because a bomber's sequence stays suspended for its
// countdown with IsDeath still false. Calls arriving in that time stop here. DeathSequence has no
// guard of its own, so it should be started through this method.
void EnemyFacade::OnDeath() {
    if (_isDying) return;
    _isDying = true;
    StartRoutine(DeathSequence());
}

// The hip object and the joint are both reached through the collider, so they are read before it
// is destroyed. Clearing the pointer makes a second call return at the first line.
void EnemyFacade::Collapse() {
    if (!_rootBoneCollider) return;
    Engine::GameObject* hip = _rootBoneCollider->gameObject();
    Engine::Joint* joint = _rootBoneCollider->Joint();
    if (auto* unit = hip->GetComponent<Player::MovementSettingsUnitRoot>()) Engine::Destroy(unit);
    Engine::Destroy(_rootBoneCollider);
    _rootBoneCollider = nullptr;
    if (joint) Engine::Destroy(joint);
}

// For an enemy that is not a bomber nothing suspends before the destroy delay, so collapse, bounty
// and events happen in one go. For a bomber the before-death event fires at once, while everything
// after the blast waits for the countdown.
Engine::Routine EnemyFacade::DeathSequence() {
    _beforeDeathEvent.Invoke();
    // A bomber's blast goes here: its countdown holds the sequence until every part has blown off.
    if (auto* bomber = dynamic_cast<EnemyBomber*>(_enemyType))
        co_await bomber->ExplosionSeq([this] {
            if (_bodyPartController) _bodyPartController->DestroyAllBodyParts();
        });
    IsDeath = true;
    // Must be read before Collapse, which clears _rootBoneCollider; afterwards this would always
    // fall back to the enemy's root, and the blocks would drop there instead of at the hip.
    Engine::Transform* hip = _rootBoneCollider ? _rootBoneCollider->transform() : transform();
    Collapse();
    if (_enemyType) _enemyType->OnDeath();
    if (_collectedBlocksController) _collectedBlocksController->DropDownBlocks(hip);
    if (UI::GameplayScreen* screen = Screen(); screen && screen->ComboText()) screen->ComboText()->Show();
    // With the default bounty of 300 and a boost of 1.5, the amount is 450.
    if (_gameSaveManager)
        _gameSaveManager->AddCurrency(Save::CurrencyType::Soft,
                                      _bountyForKilling * Upgrades::UpgradeStatsSystem::CoinBoost());
    VibrationService::EnemyDead();
    // EnemyInitializer counts this event and sets LevelComplete when the count reaches the number
    // of enemies, so the last kill's bounty has already been added by then.
    EventManager::Raise(EventName::EnemyDeath);
    EventManager::Raise(EventName::DeathEnemy);
    // Without a part controller the delay is zero. The routine runs on this component, so removing
    // the object has to stay its last step.
    co_await Engine::WaitSeconds(_bodyPartController ? _bodyPartController->DestroyDelay() : 0.0f);
    Engine::Destroy(gameObject());
}

void EnemyFacade::RegisterType(Engine::TypeRegistry& registry) {
    // OnDeath is registered by name as well, so it can be reached from data; such a call passes
    // through the same _isDying guard. The death flags and the level references are left out,
    // being set at run time.
    registry.Component<EnemyFacade>("EnemyFacade")
        .Field("_enemyType", &EnemyFacade::_enemyType)
        .Field("_bodyPartController", &EnemyFacade::_bodyPartController)
        .Field("_healthController", &EnemyFacade::_healthController)
        .Field("_damageEffectCharacter", &EnemyFacade::_damageEffectCharacter)
        .Field("_bountyForKilling", &EnemyFacade::_bountyForKilling)
        .Field("_rootBoneCollider", &EnemyFacade::_rootBoneCollider)
        .Field("_coinsText", &EnemyFacade::_coinsText)
        .Field("_particleSystemsColor", &EnemyFacade::_particleSystemsColor)
        .Field("_applyDamageEvent", &EnemyFacade::_applyDamageEvent)
        .Field("_beforeDeathEvent", &EnemyFacade::_beforeDeathEvent)
        .Field("_deathEvent", &EnemyFacade::_deathEvent)
        .Method("OnDeath", &EnemyFacade::OnDeath)
        .Method("ShowDestroyPoints", &EnemyFacade::ShowDestroyPoints)
        .Construct(&EnemyFacade::Construct);
}

}  // namespace DEV::Scripts::Gameplay::Characters::Enemy
