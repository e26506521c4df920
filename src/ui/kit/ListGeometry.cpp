/*
 * Computes sizes and positions from the frame width alone, so a list can place an entry that has
 * not been built.
 */
#include "ui/kit/ListGeometry.hpp"

#include <limits>

namespace Deepcall {

Vec2 ListGeometry::EntrySize(float frame_width_) const {
    return {pitch.x > 0 ? pitch.x : frame_width_ - BarWidth, pitch.y};
}

// Y is negated because entries hang from the top left. In a Grid 300 wide, (300 - 10) / 64 gives 4
// columns, so index 5 lies at (98, -96).
Vec2 ListGeometry::EntryCenter(float frame_width_, int index_) const {
    const int perRow = Columns(frame_width_);
    const Vec2 center = margin + EntrySize(frame_width_) * (Vec2(index_ % perRow, index_ / perRow) + 0.5f);
    return {center.x, -center.y};
}

Vec2 ListGeometry::ContentSize(float frame_width_, int count_) const {
    if (isStrip)
        return pitch * Vec2(count_, 1) + margin * 2.0f;
    const int perRow = Columns(frame_width_);
    const int rows = (count_ + perRow - 1) / perRow;
    return {frame_width_, pitch.y * static_cast<float>(rows) + 2 * margin.y};
}

// At least 1, since EntryCenter and ContentSize divide by it.
int ListGeometry::Columns(float frame_width_) const {
    if (isStrip)
        return std::numeric_limits<int>::max();
    return pitch.x > 0 ? std::max(1, static_cast<int>((frame_width_ - BarWidth) / pitch.x)) : 1;
}

} // namespace Deepcall
