#pragma once

#include "ui/kit/SelectionCursor.hpp"

namespace Deepcall {

/// How a list places its entries: from the top left, by their centres, in as many columns as fit.
struct ListGeometry {
    /// The room that a list leaves for its scroll bar.
    static constexpr float BarWidth = 10;
    static constexpr float CellSize = 64;

    /// A width of 0 stands for the whole width of the list.
    Vec2 pitch;
    Vec2 margin;
    SelectionCursor::Style cursor = SelectionCursor::ForCells;
    /// One row that scrolls sideways.
    bool isStrip = false;

    static constexpr ListGeometry Lines(float height_ = 80) {
        return {{0, height_}, {0, 10}, SelectionCursor::ForLines};
    }
    static constexpr ListGeometry Grid(float size_ = CellSize) { return {{size_, size_}, {2, 0}}; }
    static constexpr ListGeometry Strip(float size_ = CellSize) {
        return {{size_, size_}, {4, 4}, SelectionCursor::ForCells, true};
    }

    Vec2 EntrySize(float frame_width_) const;
    Vec2 EntryCenter(float frame_width_, int index_) const;
    Vec2 ContentSize(float frame_width_, int count_) const;
    int Columns(float frame_width_) const;
};

} // namespace Deepcall
