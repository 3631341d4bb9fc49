// Pickup idle tweens.
#include "game/gameplay/level/PickupIdleMotion.h"

#include "engine/anim/TransformTweens.h"
#include "engine/core/TypeRegistry.h"

namespace DEV::Scripts::Gameplay::Level {

// Starts up to two endless tweens on one model and keeps no reference to them, so they are stopped
// by killing the tweens on that transform.
void PickupIdleMotion::Start() {
    Engine::Transform* model = _model ? _model : transform();
    if (_spinSeconds > 0) {
        // A model at 30 degrees turns to 390, the same pose, so each restart is seamless.
        // FastBeyond360 keeps the full turn, which a shortest-path rotation would reduce to
        // nothing.
        const Engine::Vector3 turned = model->localEulerAngles() + Engine::Vector3(0, 360, 0);
        Engine::DOLocalRotate(model, turned, _spinSeconds, Engine::RotateMode::FastBeyond360)
            ->SetEase(Engine::Ease::Linear)
            ->SetLoops(-1, Engine::LoopType::Restart);
    }
    // The bob rises from the authored height and returns, never dipping below it: 1 to 1.15 and
    // back.
    if (_bobHeight > 0 && _bobSeconds > 0) {
        Engine::DOLocalMoveY(model, model->localPosition().y + _bobHeight, _bobSeconds)
            ->SetEase(Engine::Ease::InOutSine)
            ->SetLoops(-1, Engine::LoopType::Yoyo);
    }
}

void PickupIdleMotion::RegisterType(Engine::TypeRegistry& registry) {
    registry.Component<PickupIdleMotion>("PickupIdleMotion")
        .Field("_model", &PickupIdleMotion::_model)
        .Field("_spinSeconds", &PickupIdleMotion::_spinSeconds)
        .Field("_bobHeight", &PickupIdleMotion::_bobHeight)
        .Field("_bobSeconds", &PickupIdleMotion::_bobSeconds);
}

}  // namespace DEV::Scripts::Gameplay::Level
