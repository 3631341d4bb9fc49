// Canvas group effects, combined up the hierarchy. Groups and masks come and go from the kept canvas
// trees; their switches and values are read on every walk.
#include "engine/ui/CanvasGroup.h"

#include <algorithm>

#include "engine/ui/CanvasTree.h"

namespace Engine {

CanvasGroup::CanvasGroup() {
    CanvasTree::ContentsChanged();
}

CanvasGroup::~CanvasGroup() {
    CanvasTree::ContentsChanged();
}

RectMask2D::RectMask2D() {
    CanvasTree::ContentsChanged();
}

RectMask2D::~RectMask2D() {
    CanvasTree::ContentsChanged();
}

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
