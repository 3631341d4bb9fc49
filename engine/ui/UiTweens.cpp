// Interface tween shortcuts.
#include "engine/ui/UiTweens.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"

namespace Engine {

namespace {
// Turns each shortcut into a property tween made of a getter, a setter, an end value and a
// duration. The shortcuts differ only in the lambdas they hand to Bind, which builds the tween and
// ties it to the element. The lambdas capture the raw element pointer, so that tie is what keeps
// them from outliving it.
template <typename T, typename O>
Tween* Bind(O* target, std::function<T()> get, std::function<void(const T&)> set, const T& to,
            float duration) {
    // The lambdas dereference the element without a test, so a null one must not reach To; it gets
    // a progress tween of the same duration with an empty callback.
    if (!target) return Tween::Progress(duration, {});
    return Tween::To<T>(std::move(get), std::move(set), to, duration)->SetTarget(target);
}
}  // namespace

Tween* DOFade(CanvasGroup* g, float to, float duration) {
    return Bind<float>(
        g, [g] { return g->alpha(); }, [g](const float& a) { g->SetAlpha(a); }, to, duration);
}

Tween* DOFade(Graphic* g, float to, float duration) {
    return Bind<float>(
        g, [g] { return g->color().a; },
        [g](const float& a) {
            // The colour is read again at each step and only a replaced, so a change to r, g or b
            // during the fade survives.
            Color c = g->color();
            c.a = a;
            g->SetColor(c);
        },
        to, duration);
}

Tween* DOColor(Graphic* g, const Color& to, float duration) {
    return Bind<Color>(
        g, [g] { return g->color(); }, [g](const Color& c) { g->SetColor(c); }, to, duration);
}

Tween* DOFillAmount(Image* i, float to, float duration) {
    // Only the end value is clamped: asking for 1.5 tweens to 1.
    return Bind<float>(
        i, [i] { return i->fillAmount(); }, [i](const float& v) { i->SetFillAmount(v); }, Mathf::Clamp01(to),
        duration);
}

Tween* DOAnchorPos(RectTransform* r, Vector2 to, float duration) {
    return Bind<Vector2>(
        r, [r] { return r->anchoredPosition(); }, [r](const Vector2& v) { r->SetAnchoredPosition(v); }, to,
        duration);
}

Tween* DOAnchorPosX(RectTransform* r, float to, float duration) {
    return Bind<float>(
        r, [r] { return r->anchoredPosition().x; },
        [r](const float& x) {
            // The current y is kept at each step, so an x and a y tween can run together on one
            // rectangle.
            r->SetAnchoredPosition({x, r->anchoredPosition().y});
        },
        to, duration);
}

Tween* DOAnchorPosY(RectTransform* r, float to, float duration) {
    return Bind<float>(
        r, [r] { return r->anchoredPosition().y; },
        [r](const float& y) {
            r->SetAnchoredPosition({r->anchoredPosition().x, y});
        },
        to, duration);
}

Tween* DOSizeDelta(RectTransform* r, Vector2 to, float duration) {
    return Bind<Vector2>(
        r, [r] { return r->sizeDelta(); }, [r](const Vector2& v) { r->SetSizeDelta(v); }, to, duration);
}

Tween* DOValue(Slider* s, float to, float duration) {
    return Bind<float>(
        s, [s] { return s->value(); }, [s](const float& v) { s->SetValue(v); }, to, duration);
}

}  // namespace Engine
