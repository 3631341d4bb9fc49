// Flashes run on real time like every interface tween, so a kill-cam slow motion does not stretch them.
#include "game/ui/gameplay/Vignette.h"

#include "engine/anim/Sequence.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTweens.h"
#include "game/core/EventManager.h"

namespace DEV::Scripts::UI {

namespace {
constexpr float kFlashHalf = 0.5f;       // seconds in, and again out
constexpr float kLowHealthFade = 0.25f;  // seconds, at the level's end
}  // namespace

void Vignette::Awake() {
    if (_vignetteLowHealth) _vignetteLowHealth->SetColor(_lowHealthColor);
    Korvel::EventManager::Subscribe(Korvel::EventName::LevelComplete, this, &Vignette::HideLowHealthEffect);
    Korvel::EventManager::Subscribe(Korvel::EventName::LevelFail, this, &Vignette::HideLowHealthEffect);
}

void Vignette::HideLowHealthEffect() {
    if (_vignetteLowHealth) Engine::DOFade(_vignetteLowHealth, 0, kLowHealthFade)->SetUpdate(true);
}

void Vignette::PlayLowHealthEffect(float percentsPlayerHealth) {
    if (!_vignetteLowHealth || !DarkensAt(percentsPlayerHealth)) return;
    Engine::Color c = _vignetteLowHealth->color();
    // Health may end below zero on the killing hit; the layer is simply fully dark then.
    c.a = Engine::Mathf::Clamp01(1 - 2 * percentsPlayerHealth);
    _vignetteLowHealth->SetColor(c);
}

void Vignette::PlayDamageEffect() {
    PlayFlash(_damageColor, _isDamageEffectPlay);
}

void Vignette::PlayHealEffect() {
    PlayFlash(_healColor, _isHealEffectPlay);
}

void Vignette::PlayFlash(const Engine::Color& color, bool& running) {
    if (running || !_vignette) return;
    running = true;
    _vignette->SetColor(color);
    Engine::Sequence* flash = Engine::Sequence::Create();
    flash->Append(Engine::DOFade(_vignette, 1, kFlashHalf));
    flash->Append(Engine::DOFade(_vignette, 0, kFlashHalf));
    // The flag lives in this component: a flash that outlives it must not write to it.
    Engine::Handle<Vignette> self(this);
    flash->SetUpdate(true)->SetTarget(_vignette)->OnComplete([self, &running] {
        if (self) running = false;
    });
}

void Vignette::RegisterType(Engine::TypeRegistry& registry) {
    registry.Component<Vignette>("Vignette")
        .Field("_vignette", &Vignette::_vignette)
        .Field("_vignetteLowHealth", &Vignette::_vignetteLowHealth)
        .Field("_healColor", &Vignette::_healColor)
        .Field("_damageColor", &Vignette::_damageColor)
        .Field("_lowHealthColor", &Vignette::_lowHealthColor)
        .Method("PlayDamageEffect", &Vignette::PlayDamageEffect)
        .Method("PlayHealEffect", &Vignette::PlayHealEffect);
}

}  // namespace DEV::Scripts::UI
