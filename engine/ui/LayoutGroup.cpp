// Row and column placement. Children get top-left anchors and pivots so their place does not depend on
// their own anchor settings, as layout groups usually do.
#include "engine/ui/LayoutGroup.h"

#include <algorithm>
#include <vector>

#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Engine {

namespace {
// Arranges the children of each registered group along one axis and aligns them across it. Groups
// join a shared list when enabled and leave it when disabled or destroyed; UpdateAll walks a
// depth-sorted copy of that list. SetLayout gathers the eligible children, measures them through
// Preferred, shares out the spare room and then writes anchors, pivots, sizes and positions.
// Parents must go first, because a nested group reads the rectangle its parent may just have
// resized.
std::vector<LayoutGroup*>& Groups() {
    static std::vector<LayoutGroup*> list;
    return list;
}

// Counts the transform itself, so a root has depth 1 and null has 0.
int Depth(const Transform* t) {
    int d = 0;
    for (; t; t = t->parent())
        ++d;
    return d;
}

// The size a child would like along an axis: a layout element's, a text's, or its current one.
float Preferred(RectTransform* child, bool horizontal, bool controlled) {
    const Rect r = child->rect();
    const float current = horizontal ? r.width : r.height;
    if (!controlled) return current;
    if (auto* le = child->gameObject()->GetComponent<LayoutElement>(); le && le->enabled()) {
        const float p = horizontal ? le->preferredWidth : le->preferredHeight;
        if (p >= 0) return p;
    }
    if (auto* text = child->gameObject()->GetComponent<Text>(); text && text->enabled())
        return horizontal ? text->preferredWidth() : text->preferredHeight();
    return current;
}
}  // namespace

LayoutGroup::~LayoutGroup() {
    std::erase(Groups(), this);
}

// The search keeps a group from being listed, and so laid out, twice.
void LayoutGroup::OnEnable() {
    if (std::find(Groups().begin(), Groups().end(), this) == Groups().end()) Groups().push_back(this);
}

void LayoutGroup::OnDisable() {
    std::erase(Groups(), this);
}

// Sorting a copy leaves the registry in registration order, which the stable sort keeps among
// groups of equal depth.
void LayoutGroup::UpdateAll() {
    std::vector<LayoutGroup*> groups = Groups();
    std::stable_sort(groups.begin(), groups.end(), [](LayoutGroup* a, LayoutGroup* b) {
        return Depth(a->transform()) < Depth(b->transform());
    });
    for (LayoutGroup* g : groups)
        if (g->isActiveAndEnabled()) g->SetLayout();
}

void LayoutGroup::SetLayout() {
    auto* self = dynamic_cast<RectTransform*>(transform());
    if (!self) return;
    std::vector<RectTransform*> kids;
    for (Transform* c : transform()->children()) {
        auto* rt = dynamic_cast<RectTransform*>(c);
        if (!rt || !rt->gameObject()->activeSelf()) continue;
        if (auto* le = rt->gameObject()->GetComponent<LayoutElement>();
            le && le->enabled() && le->ignoreLayout)
            continue;
        kids.push_back(rt);
    }
    // Reversed before measuring, since the size lists below share their indices with kids.
    if (reverseArrangement) std::reverse(kids.begin(), kids.end());
    const Rect area = self->rect();
    const bool h = Horizontal();
    const float innerW = area.width - padding.left - padding.right;
    const float innerH = area.height - padding.top - padding.bottom;
    const float mainInner = h ? innerW : innerH;
    const bool controlMain = h ? childControlWidth : childControlHeight;
    const bool controlCross = h ? childControlHeight : childControlWidth;
    const bool expandMain = h ? childForceExpandWidth : childForceExpandHeight;
    const bool expandCross = h ? childForceExpandHeight : childForceExpandWidth;

    std::vector<float> mainSizes, crossSizes;
    float total = 0;
    for (RectTransform* k : kids) {
        mainSizes.push_back(Preferred(k, h, controlMain));
        crossSizes.push_back(Preferred(k, !h, controlCross));
        total += mainSizes.back();
    }
    if (!kids.empty()) total += spacing * static_cast<float>(kids.size() - 1);
    // Children that need more room than there is are not shrunk; spare stays 0 and the run extends
    // past the padding. Three children of 50 with spacing 10 need 170, so an inner length of 230
    // leaves 60.
    float spare = std::max(0.0f, mainInner - total);
    float extraEach = 0;
    if (expandMain && !kids.empty()) {
        // With 60 spare and three children, controlled ones grow by 20 each; uncontrolled ones get
        // slots 20 wider and are aligned inside them.
        if (controlMain) {
            for (float& s : mainSizes)
                s += spare / static_cast<float>(kids.size());
        } else {
            extraEach =
                spare / static_cast<float>(kids.size());  // the slots widen, the children keep their size
        }
        // The room is now handed out, so the run must start at the padding instead of being
        // shifted by the alignment as well.
        spare = 0;
    }
    // Alignment of the whole run along the main axis and of each child across it.
    const int row = static_cast<int>(childAlignment) / 3, col = static_cast<int>(childAlignment) % 3;
    // The alignment value is read as a cell of a three by three grid. Value 5 gives row 1, column
    // 2: a horizontal group then aligns 1.0 along its run and 0.5 across it.
    const float mainAlign = h ? col * 0.5f : row * 0.5f;
    const float crossAlign = h ? row * 0.5f : col * 0.5f;
    const float crossInner = h ? innerH : innerW;
    float cursor = spare * mainAlign;
    for (size_t i = 0; i < kids.size(); ++i) {
        RectTransform* k = kids[i];
        float cross = crossSizes[i];
        // Stretching across needs control of that axis; otherwise the child keeps its size and
        // crossOffset places it.
        if (controlCross && expandCross) cross = crossInner;
        const float slot = mainSizes[i] + extraEach;
        const float offsetInSlot = (slot - mainSizes[i]) * mainAlign;
        const float crossOffset = (crossInner - cross) * crossAlign;
        k->SetAnchors({0, 1}, {0, 1});
        k->SetPivot({0, 1});
        const float w = h ? mainSizes[i] : cross, hh = h ? cross : mainSizes[i];
        // With both anchors at one point the size delta is the full size. Both axes are written
        // together, so an uncontrolled one gets back the size measured earlier.
        if (controlMain || controlCross) k->SetSizeDelta({w, hh});
        const float x = h ? padding.left + cursor + offsetInSlot : padding.left + crossOffset;
        const float y = h ? padding.top + crossOffset : padding.top + cursor + offsetInSlot;
        // Offsets are counted downwards from the top edge while the interface's y axis points up,
        // hence the minus sign.
        k->SetAnchoredPosition({x, -y});
        cursor += slot + spacing;
    }
}

}  // namespace Engine
