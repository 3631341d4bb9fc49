// Layout groups: place the children of a rectangle in a row or a column with padding, spacing and alignment.
#pragma once

#include "engine/core/Component.h"
#include "engine/ui/TextLayout.h"

namespace Engine {

class RectTransform;

/// Space kept free inside a rectangle's edges, canvas units.
struct RectOffset {
    float left = 0, right = 0, top = 0, bottom = 0;
};

/// Sizes a child asks a layout group for (negative = no opinion).
class LayoutElement : public Behaviour {
public:
    float preferredWidth = -1;
    float preferredHeight = -1;
    float flexibleWidth = -1;
    float flexibleHeight = -1;
    /// Whether layout groups skip this child.
    bool ignoreLayout = false;
};

/// Base of the row and column groups. Runs before raycasts and drawing each frame.
class LayoutGroup : public Behaviour {
public:
    RectOffset padding;
    float spacing = 0;
    TextAnchor childAlignment = TextAnchor::UpperLeft;
    /// Whether the group sets the children's sizes (from their preferred sizes) or keeps them.
    bool childControlWidth = false;
    bool childControlHeight = false;
    /// Whether children share out spare room along each axis.
    bool childForceExpandWidth = true;
    bool childForceExpandHeight = true;
    /// Places the children from last to first.
    bool reverseArrangement = false;

    /// Places the children now.
    void SetLayout();
    /// Lays out every enabled group, parents before children.
    static void UpdateAll();

    void OnEnable() override;
    void OnDisable() override;
    ~LayoutGroup() override;

protected:
    /// True for a row, false for a column.
    virtual bool Horizontal() const = 0;
};

/// Places children left to right.
class HorizontalLayoutGroup : public LayoutGroup {
protected:
    bool Horizontal() const override { return true; }
};

/// Places children top to bottom.
class VerticalLayoutGroup : public LayoutGroup {
protected:
    bool Horizontal() const override { return false; }
};

}  // namespace Engine
