// Canvas groups: opacity, interactability and input blocking for a whole subtree of interface elements.
#pragma once

#include "engine/core/Component.h"

namespace Engine {

/// Multiplies the opacity of everything below it and can switch off its input. Groups cascade unless
/// ignoreParentGroups is set.
class CanvasGroup : public Behaviour {
public:
    CanvasGroup();
    ~CanvasGroup() override;

    /// Opacity 0..1.
    float alpha() const { return _alpha; }
    void SetAlpha(float a);
    /// Whether elements below may be used.
    bool interactable() const { return _interactable; }
    void SetInteractable(bool v) { _interactable = v; }
    /// Whether elements below take pointer hits (false lets the pointer through to what lies beneath).
    bool blocksRaycasts() const { return _blocksRaycasts; }
    void SetBlocksRaycasts(bool v) { _blocksRaycasts = v; }
    /// Whether the groups above are ignored.
    bool ignoreParentGroups() const { return _ignoreParentGroups; }
    void SetIgnoreParentGroups(bool v) { _ignoreParentGroups = v; }

    /// Combined effect of the groups at and above a transform.
    struct Effect {
        float alpha = 1;
        bool interactable = true;
        bool blocksRaycasts = true;
    };
    /// What the active, enabled groups at and above a transform add up to.
    static Effect EffectAt(const Transform* t);

private:
    float _alpha = 1;
    bool _interactable = true;
    bool _blocksRaycasts = true;
    bool _ignoreParentGroups = false;
};

/// Clips the drawing and the pointer hits of everything below it to its rectangle.
class RectMask2D : public Behaviour {
public:
    RectMask2D();
    ~RectMask2D() override;
};

}  // namespace Engine
