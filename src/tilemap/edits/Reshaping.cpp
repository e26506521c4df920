/*
 * Changes a map's size and inserts or removes columns and rows. The public methods first register
 * the map for undo, then work out an offset for each cell and leave the moving to MoveCells.
 * Afterwards the new size is set and RemoveUnusedSubComponent drops the chunks and merged
 * colliders left without cells. Resize and RemoveCell remove the cells that have no place in the
 * result before the others move.
 */
#include "tilemap/Map.hpp"

#include "tilemap/CellObject.hpp"
#include "tilemap/Chunk.hpp"
#include "tilemap/colliders/MapCollider.hpp"
#include "tilemap/editor/ComponentUtility.hpp"

namespace Tessary {
namespace {

using ComponentUtility::Edit;

/// How far the content moves along one axis when the map grows by `growth`.
template <class Pivot>
int shiftFor(int growth, Pivot pivot, Pivot farSide) {
    // Growing by 5 moves the content by 5 for the far side, by 2 for the centre and by 0 for the
    // near side. Division truncates towards zero, so shrinking by 5 around the centre gives -2.
    return pivot == farSide ? growth : pivot == Pivot::Center ? growth / 2 : 0;
}

/// The columns or rows next to `pos` that a removal of `size` takes from a map of that `length`.
struct Band {
    int first;
    int end;

    Band(int pos, int size, int length) {
        const int start = size >= 0 ? pos + 1 : pos + size;
        first = std::clamp(start, 0, length);
        end = std::clamp(start + std::abs(size), first, length);
    }

    int Count() const { return end - first; }
    bool Contains(int line) const { return line >= first && line < end; }
};

} // namespace

void Map::Resize(int width, int height, HorizontalPivot horizontalPivot, VerticalPivot verticalPivot) {
    if (width == mWidth && height == mHeight)
        return;
    RegisterComplete("Resize");
    const Edit edit(*this, "Resize");
    const Point2 offset{shiftFor(width - mWidth, horizontalPivot, HorizontalPivot::Right),
                        shiftFor(height - mHeight, verticalPivot, VerticalPivot::Top)};
    for (Cell* cell : GetCells()) {
        // Tested at the position the cell would move to, while it still stands at the old one.
        if (cell && !(cell->position + offset).IsInsideRect(0, 0, width, height))
            RemoveTile(cell, false);
    }
    std::vector<MoveCell> moves;
    if (offset != Point2::zero) {
        for (Cell* cell : GetCells())
            moves.push_back({cell, offset});
    }
    MoveCells(moves);
    setSize({width, height});
    RemoveUnusedSubComponent();
    UpdateCanvasPosition();
}

void Map::InsertCell(Point2 pos, Point2 size) {
    RegisterComplete("Insert Cell");
    const Edit edit(*this, "Insert Cell");
    shiftCellsBeyond(pos, size, {std::abs(size.x), std::abs(size.y)});
}

void Map::RemoveCell(Point2 pos, Point2 size) {
    RegisterComplete("Remove Cell");
    const Edit edit(*this, "Remove Cell");
    const Band columns(pos.x, size.x, mWidth);
    const Band rows(pos.y, size.y, mHeight);
    // Works on a list of handles of its own, so removing tiles does not disturb the loop, and a
    // cell that has gone reads as null.
    const std::vector<Ref<Cell>> cells = GetCells();
    for (auto handle = cells.rbegin(); handle != cells.rend(); ++handle) {
        if (Cell* cell = *handle; cell && (columns.Contains(cell->position.x) || rows.Contains(cell->position.y)))
            RemoveTile(cell, false);
    }
    // The clamped counts are used, not size, so the map shrinks by exactly the lines it had.
    shiftCellsBeyond(pos, size, {-columns.Count(), -rows.Count()});
}

/// Moves what lies beyond the inserted or removed lines, and the map's edge with it.
void Map::shiftCellsBeyond(Point2 pos, Point2 size, Point2 shift) {
    // Lines past this one move. Inserting at pos 3 with size 2 moves columns from 4 on, with size
    // -2 from 3 on. In a removal the band is already empty: after columns 4 and 5 go, column 6
    // lands on 4.
    const Point2 lastKept{size.x >= 0 ? pos.x : pos.x - 1, size.y >= 0 ? pos.y : pos.y - 1};
    std::vector<MoveCell> moves;
    for (Cell* cell : GetCells()) {
        const Point2 offset{cell->position.x > lastKept.x ? shift.x : 0, cell->position.y > lastKept.y ? shift.y : 0};
        if (offset != Point2::zero)
            moves.push_back({cell, offset});
    }
    MoveCells(moves);
    setSize(Point2{mWidth, mHeight} + shift);
    RemoveUnusedSubComponent();
}

// Works in two passes: all cells are lifted out before the first is set down. Otherwise a cell
// moving from column 1 to 2 could meet the one that has yet to move from 2 to 3.
void Map::MoveCells(const std::vector<MoveCell>& moveCells) {
    std::vector<std::unique_ptr<Cell>> lifted;
    for (const auto& [cell, offset] : moveCells) {
        // Skips handles without a cell, and cells that the map no longer finds in their own chunk.
        if (!cell || !cell->mChunk || cell->mChunk != GetChunk(*cell))
            continue;
        // The cell leaves its merged collider before its position changes; UpdateCollider below
        // handles it again at the new place.
        if (MapCollider* merged = GetMapCollider(*cell))
            merged->RemoveCell(*cell);
        // The chunk gives up ownership, and lifted keeps the cell alive until a chunk takes it
        // over.
        lifted.push_back(cell->mChunk->RemoveCell(*cell));
        cell->position = cell->position + offset;
    }
    mChangedCellDic = true;
    for (auto& owned : lifted) {
        Chunk& chunk = chunkFor(owned->position);
        Cell& cell = chunk.AddCell(std::move(owned));
        if (CellObject* cellObject = cell.cellObject())
            cellObject->SetPosition(cell.position.ToVec2());
        UpdateCollider(cell);
    }
}

void Map::RemoveUnusedSubComponent() {
    ComponentUtility::RegisterCompleteObjectUndo(*this, "Resize");
    // Loops over a copy, so that destroying a chunk may change mChunks; the colliders below are
    // handled the same way.
    for (Chunk* chunk : std::vector(mChunks)) {
        if (!chunk->hasCells())
            destroyChunk(*chunk);
    }
    for (MapCollider* merged : std::vector(mMapColliders)) {
        if (merged && !merged->hasCells())
            destroyMapCollider(*merged);
    }
    ComponentUtility::SetDirty(*this);
}

} // namespace Tessary
