// Canvas group effects, combined up the hierarchy.
#include "engine/ui/CanvasGroup.h"

#include <algorithm>

namespace Engine {

void CanvasGroup::SetAlpha(float a) {
    _alpha = std::clamp(a, 0.0f, 1.0f);
}

CanvasGroup::Effect CanvasGroup::EffectAt(const Transform* t) {
    Effect e;
    for (; t; t = t->parent()) {
        bool stop = false;
        for (CanvasGroup* g : t->gameObject()->GetComponents<CanvasGroup>()) {
            if (!g->isActiveAndEnabled()) continue;
            e.alpha *= g->alpha();
            e.interactable = e.interactable && g->interactable();
            e.blocksRaycasts = e.blocksRaycasts && g->blocksRaycasts();
            stop = stop || g->ignoreParentGroups();
        }
        if (stop) break;
    }
    return e;
}

}  // namespace Engine
