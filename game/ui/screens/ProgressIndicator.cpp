// Progress cell states and the pulse of the current level's cell.
#include "game/ui/screens/ProgressIndicator.h"

#include <stdexcept>

#include "engine/anim/TransformTweens.h"
#include "engine/anim/Tween.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/screens/ProgressController.h"

namespace DEV::Scripts::UI {

// Shows one level's kind as a bar height and an icon, and pulses the bar through an endless scale
// tween. The owning row calls SetState and then either PlayAnimation or StopAnimation on each
// update. Kind changes the height and the pulse changes the scale, so the two do not disturb each
// other. The scale remembered in Awake is the base for both starting and stopping the pulse.
void ProgressIndicator::Awake() {
    // The cast gives null when the object's transform is not a RectTransform; the sizing and pulse
    // code then skips its work.
    if (!_indicator) _indicator = dynamic_cast<Engine::RectTransform*>(transform());
    if (_indicator) _startScale = _indicator->localScale();
}

// Without an owning row a special cell still gets its height and a visible icon, but the icon
// keeps the sprite it already had.
void ProgressIndicator::SetState(ProgressLevelType levelType) {
    const UI::ProgressController::SpriteRef* icon = nullptr;
    const UI::ProgressController* row = _progressController;
    switch (levelType) {
        case ProgressLevelType::Default:
            break;
        case ProgressLevelType::WithChest:
            icon = row ? &row->ChestIcon : nullptr;
            break;
        case ProgressLevelType::Archer:
            icon = row ? &row->ArcherIcon : nullptr;
            break;
        case ProgressLevelType::Bomber:
            icon = row ? &row->BomberIcon : nullptr;
            break;
        case ProgressLevelType::BOOS_LEVEL:
            icon = row ? &row->BossIcon : nullptr;
            break;
        case ProgressLevelType::Swordman:
            icon = row ? &row->SwordmanIcon : nullptr;
            break;
        default:
            // Thrown before anything on the cell is touched, so a bad value leaves the previous
            // look in place.
            throw std::out_of_range("levelType");
    }
    const bool special = levelType != ProgressLevelType::Default;
    if (_indicator)
        _indicator->SetSizeWithCurrentAnchors(Engine::RectAxis::Vertical,
                                              special ? _specialHeight : _baseHeight);
    if (!_icon) return;
    // Plain cells hide the icon object but keep its sprite key; the next special kind replaces it.
    _icon->gameObject()->SetActive(special);
    if (special && icon) _icon->SetSpriteKey(*icon);
}

bool ProgressIndicator::IsAnimationPlaying() const {
    const Engine::Tween* t = _animation.Get();
    return t && t->IsPlaying();
}

// With a start scale of 1 the cell grows to 1.25 in 0.45 s and returns in another 0.45 s,
// repeating until StopAnimation.
void ProgressIndicator::PlayAnimation() {
    if (IsAnimationPlaying() || !_indicator) return;
    // The tween starts from the current scale, so it is put back first; otherwise the low point of
    // the swing could drift from the start scale.
    _indicator->SetLocalScale(_startScale);
    // Interface tweens run on real time, so the pulse keeps its pace through slow motion.
    _animation = Engine::DOScale(_indicator, _startScale * _animationScale, _animationDuration)
                     ->SetEase(_animationEase)
                     ->SetLoops(-1, Engine::LoopType::Yoyo)
                     ->SetUpdate(true);
}

void ProgressIndicator::StopAnimation() {
    // Endless loops never finish by themselves, so the tween has to be killed. The handle is
    // cleared too, and IsAnimationPlaying then reports false.
    if (Engine::Tween* t = _animation.Get()) t->Kill();
    _animation.Reset();
    // Killing can catch the cell in mid-swing, so the scale is set back by hand.
    if (_indicator) _indicator->SetLocalScale(_startScale);
}

void ProgressIndicator::RegisterType(Engine::TypeRegistry& registry) {
    registry.Component<ProgressIndicator>("ProgressIndicator")
        .Field("_indicator", &ProgressIndicator::_indicator)
        .Field("_icon", &ProgressIndicator::_icon)
        .Field("_baseHeight", &ProgressIndicator::_baseHeight)
        .Field("_specialHeight", &ProgressIndicator::_specialHeight)
        .Field("_animationScale", &ProgressIndicator::_animationScale)
        .Field("_animationDuration", &ProgressIndicator::_animationDuration)
        .Field("_animationEase", &ProgressIndicator::_animationEase)
        .Method("PlayAnimation", &ProgressIndicator::PlayAnimation)
        .Method("StopAnimation", &ProgressIndicator::StopAnimation);
}

}  // namespace DEV::Scripts::UI
