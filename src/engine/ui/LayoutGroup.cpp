/*
 * Sizes and places the active children that have a rectangle. Rows and columns share one routine
 * that differs only in its axis, 0 for x and 1 for y, while a grid gives all children the same
 * cell. Either way the length is worked out first, then `fit` may resize the own rectangle, and
 * the children are placed in the inner area that it returns.
 */
#include "engine/ui/LayoutGroup.hpp"

#include "engine/scene/GameObject.hpp"

namespace Engine {
namespace {

Vec2 preferredSizeOf(const RectTransform& rect) {
    const auto* element = rect.Object().Get<LayoutElement>();
    const Vec2 asked = element ? element->pPreferredSize : Vec2{-1, -1};
    return {asked.x < 0 ? rect.Width() : asked.x, asked.y < 0 ? rect.Height() : asked.y};
}

Vec2 flexibleSizeOf(const RectTransform& rect) {
    const auto* element = rect.Object().Get<LayoutElement>();
    return element ? element->pFlexibleSize : Vec2{};
}

/// `fromTopLeft` counts rightward and downward from the corner of `area`.
void put(RectTransform& child, const Rect& area, Vec2 fromTopLeft, Vec2 size) {
    child.SetSize(size);
    // Turns the downward count into an upward position: with the top at 100, 10 down and a height
    // of 20, the bottom is at 70, and a pivot of 0.5 puts the object at 80.
    const Vec2 bottomLeft{area.min.x + fromTopLeft.x, area.max.y - fromTopLeft.y - size.y};
    child.Object().SetLocalPosition(bottomLeft + size * child.Pivot());
}

} // namespace

void LayoutGroup::Rebuild() {
    std::vector<RectTransform*> children;
    for (const GameObject* child = Object().FirstChild(); child; child = child->NextSibling()) {
        if (auto* rect = child->Get<RectTransform>(); rect && child->IsActiveSelf())
            children.push_back(rect);
    }
    if (pKind == Kind::Grid)
        arrangeGrid(children);
    else
        arrangeLine(children, pKind == Kind::Row ? 0 : 1);
}

Rect LayoutGroup::innerArea() const {
    const Rect area = RectOf(*this).LocalRect();
    return {area.min + Vec2{pPadding.left, pPadding.bottom}, area.max - Vec2{pPadding.right, pPadding.top}};
}

Rect LayoutGroup::fit(int axis, float length) {
    if (pFitToChildren) {
        Vec2 size = RectOf(*this).Size();
        size[axis] = length + (axis == 0 ? pPadding.left + pPadding.right : pPadding.top + pPadding.bottom);
        RectOf(*this).SetSize(size);
    }
    return innerArea();
}

void LayoutGroup::arrangeLine(const std::vector<RectTransform*>& children, int axis) {
    // Begins one gap short, since n children have n - 1 gaps: three of 50 with a spacing of 10
    // make 170.
    float length = children.empty() ? 0 : -pSpacing[axis];
    float flexible = 0;
    for (const RectTransform* child : children) {
        length += preferredSizeOf(*child)[axis] + pSpacing[axis];
        flexible += flexibleSizeOf(*child)[axis];
    }

    const Rect area = fit(axis, length);
    const Vec2 align{pAlign.x, 1 - pAlign.y};
    const float spare = std::max(area.Size()[axis] - length, 0.0f);
    // Flexible children use up all the spare room, so there is nothing left to align. With 60 to
    // spare, shares of 1 and 2 get 20 and 40.
    float along = flexible > 0 ? 0 : spare * align[axis];
    for (RectTransform* child : children) {
        Vec2 size = preferredSizeOf(*child);
        if (flexible > 0)
            size[axis] += spare * flexibleSizeOf(*child)[axis] / flexible;
        Vec2 place = (area.Size() - size) * align;
        place[axis] = along;
        put(*child, area, place, size);
        along += size[axis] + pSpacing[axis];
    }
}

void LayoutGroup::arrangeGrid(const std::vector<RectTransform*>& children) {
    const Vec2 pitch = pCellSize + pSpacing;
    // The last column needs no gap after it, so one spacing is added: cells of 64 with gaps of 10
    // fit 4 times into 286, as 296 / 74. The 0.01 absorbs rounding errors.
    const int columns = std::max(static_cast<int>((innerArea().Size().x + pSpacing.x + 0.01f) / pitch.x), 1);
    const int count = static_cast<int>(children.size());
    // Rows round up: 10 children in 4 columns take 3. Without children the height is minus one
    // spacing, which the next step raises to 0.
    const Vec2 block = Vec2(columns, (count + columns - 1) / columns) * pitch - pSpacing;

    const Rect area = fit(1, std::max(block.y, 0.0f));
    const Vec2 spare = area.Size() - block;
    const Vec2 start{spare.x * pAlign.x, std::max(spare.y, 0.0f) * (1 - pAlign.y)};
    int index = 0;
    for (RectTransform* child : children) {
        // With 4 columns, child 5 goes to row 1, column 1, or column 2 when filling from the
        // right.
        const int column = pFromRight ? columns - 1 - index % columns : index % columns;
        put(*child, area, start + Vec2(column, index / columns) * pitch, pCellSize);
        ++index;
    }
}

} // namespace Engine
