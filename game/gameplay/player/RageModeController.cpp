// Rage mode's kill count and multiplier. Kills are counted across levels: only starting rage mode empties the
// meter, so a partly filled meter carries over to the next level.
#include "game/gameplay/player/RageModeController.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "game/core/EventManager.h"
#include "game/gameplay/player/PlayerEffectsController.h"
#include "game/presentation/AudioSourceManager.h"
#include "game/presentation/CameraController.h"
#include "game/ui/framework/UIFacade.h"
#include "game/ui/gameplay/GameplayScreen.h"
#include "game/ui/gameplay/RageModeButton.h"

namespace DEV::Scripts::Gameplay::Characters::Player {

using Korvel::EventManager;
using Korvel::EventName;

float RageModeController::DamageBoost = 1.0f;

namespace {
constexpr float kStartShakeSeconds = 0.3f;
constexpr float kStartShakeAmplitude = 5.0f;

/// Whether the object or one of its parents is about to be destroyed (the level being replaced).
bool Leaving(const Engine::GameObject* go) {
    for (const Engine::Transform* t = go->transform(); t; t = t->parent())
        if (t->gameObject()->destroyQueued()) return true;
    return false;
}
}  // namespace

void RageModeController::Construct(UI::UIFacade* uiFacade, CameraService::CameraController* cameraController,
                                   Presentation::AudioSourceManager* audioSourceManager) {
    _uiFacade = uiFacade;
    _cameraController = cameraController;
    _audioSourceManager = audioSourceManager;
}

UI::RageModeButton* RageModeController::Button() const {
    return _rageModeButton.Get();
}

PlayerEffectsController* RageModeController::Effects() const {
    return _playerEffectsController.Get();
}

void RageModeController::Awake() {
    // A fresh game scene starts without the multiplier, whatever an earlier scene left behind.
    DamageBoost = 1.0f;
    auto* screen = _uiFacade ? dynamic_cast<UI::GameplayScreen*>(_uiFacade->GameplayScreen()) : nullptr;
    UI::RageModeButton* button = screen ? screen->RageModeButton() : nullptr;
    _rageModeButton = button;
    if (button) {
        button->SetRageModeController(this);
        button->Reset();
    }
    EventManager::Subscribe(EventName::LevelLoadingCompleted, this,
                            &RageModeController::OnLevelLoadingCompleted);
    EventManager::Subscribe(EventName::EnemyDeath, this, &RageModeController::OnEnemyDeath);
}

void RageModeController::OnLevelLoadingCompleted() {
    _playerEffectsController.Reset();
    if (Engine::World* world = Engine::World::Current()) {
        // The previous level is destroyed at the end of this frame; its fighter must not be the one found.
        for (PlayerEffectsController* effects : world->FindObjectsOfType<PlayerEffectsController>(true)) {
            if (Leaving(effects->gameObject())) continue;
            _playerEffectsController = effects;
            break;
        }
    }
    DisableRageMode();
}

void RageModeController::OnEnemyDeath() {
    if (_isRageModeActive) return;
    ++_currentKillCount;
    const float fill = _killsCountToFill > 0
                           ? static_cast<float>(_currentKillCount) / static_cast<float>(_killsCountToFill)
                           : 1.0f;
    if (UI::RageModeButton* button = Button()) button->Fill(std::clamp(fill, 0.0f, 1.0f));
}

void RageModeController::EnableRageMode() {
    _isRageModeActive = true;
    if (_cameraController) _cameraController->SetCameraShake(kStartShakeSeconds, kStartShakeAmplitude);
    if (PlayerEffectsController* effects = Effects()) effects->ShowRageEffects();
    _currentKillCount = 0;
    DamageBoost = kRageDamageBoost;
}

void RageModeController::DisableRageMode() {
    if (_isRageModeActive) {
        if (UI::RageModeButton* button = Button()) button->Reset();
    }
    _isRageModeActive = false;
    if (PlayerEffectsController* effects = Effects()) effects->HideRageEffects();
    DamageBoost = 1.0f;
}

void RageModeController::RegisterType(Engine::TypeRegistry& registry) {
    registry.Component<RageModeController>("RageModeController")
        .Field("_killsCountToFill", &RageModeController::_killsCountToFill)
        .Field("_duration", &RageModeController::_duration)
        .Method("EnableRageMode", &RageModeController::EnableRageMode)
        .Method("DisableRageMode", &RageModeController::DisableRageMode)
        .Construct(&RageModeController::Construct);
}

}  // namespace DEV::Scripts::Gameplay::Characters::Player
