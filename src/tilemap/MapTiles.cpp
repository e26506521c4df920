/*
 * Puts tiles into cells, takes them out again, and keeps chunks, colliders, cell objects and
 * neighbouring auto-tiles in step. PutTile creates the cell and its chunk on demand, and
 * RemoveTile destroys a chunk once its last cell is gone. Both change the slot table directly and
 * retile the neighbours only after the cell itself is up to date.
 */
#include "tilemap/Map.hpp"

#include "tilemap/CellObject.hpp"
#include "tilemap/Chunk.hpp"
#include "tilemap/editor/ComponentUtility.hpp"

namespace Tessary {
namespace {

using ComponentUtility::Edit;

constexpr std::string_view PutAction = "Put Tile";

/// Answers whether the field held something else.
template <class Field, class Value>
bool write(Chunk& chunk, Field& field, Value value) {
    if (field == value)
        return false;
    const Edit edit(chunk, PutAction);
    field = value;
    return true;
}

Point2 withinPattern(const Tile& tile, Point2 tilePos) {
    if (tile.type != Tile::Type::Normal)
        return Point2::zero;
    // In a pattern 3 cells wide, column 4 becomes 1 and column -1 becomes 2.
    return {Map::Mod(tilePos.x, tile.width), Map::Mod(tilePos.y, tile.height)};
}

} // namespace

int Map::Mod(int a, int b) {
    if (b == 0)
        return a;
    const int remainder = a % b;
    // In C++ the remainder takes the sign of a, so Mod(-1, 3) starts as -1 and is lifted to 2.
    return remainder < 0 ? remainder + b : remainder;
}

bool Map::PutTile(Point2 pos, Tile* tile, int partsID, Point2 tilePos, bool autoTiling, bool changeParts,
                  bool isCreateCellObject) {
    if (!tile || !IsCellContains(pos))
        return false;

    // A reference into the table itself, so the table must not be rebuilt or cleared before the
    // new cell is stored through it.
    Cell*& slot = cellDic()[slotOf(pos)];
    // A new cell counts as a change even if the writes below find nothing different.
    bool changed = !slot;
    if (!slot)
        slot = &chunkFor(pos).AddCell(std::make_unique<Cell>(this, pos, tile));
    Cell& cell = *slot;
    Chunk& chunk = *cell.mChunk;

    if (write(chunk, cell.tile, tile)) {
        cell.tileIDObsolete = tile->tileSet()->IndexOfTile(tile);
        changed = true;
    }
    changed |= write(chunk, cell.tilePos, withinPattern(*tile, tilePos));
    setCellObject(cell, isCreateCellObject);
    UpdateCollider(cell);
    if (changeParts && autoTiling) {
        changed |= GenerateIndices(cell);
        changed |= retileAround(pos);
    } else if (changeParts) {
        changed |= write(chunk, cell.partsID, partsID);
    }
    // Covers this cell's chunk; neighbours in other chunks mark theirs in GenerateIndices.
    chunk.dirty |= changed;
    return changed;
}

void Map::AdoptCell(std::unique_ptr<Cell> cell) {
    // The position is read before the cell is moved away.
    Chunk& chunk = chunkFor(cell->position);
    ClearDictionaries();
    UpdateCollider(chunk.AddCell(std::move(cell)));
}

void Map::setCellObject(Cell& cell, bool wanted) {
    CellObject* current = cell.cellObject();
    if (wanted == (current != nullptr))
        return;
    const Edit edit(*cell.mChunk, PutAction);
    // The cell lets go of its object before that is destroyed, so it is never left pointing to a
    // destroyed one.
    cell.SetCellObject(wanted ? &CellObject::Create(*this, cell.position) : nullptr);
    if (current)
        current->Destroy();
}

bool Map::RemoveTile(Cell* cell, bool autoTiling) {
    if (!cell || cell->IsDestroyed() || GetCell(cell->position) != cell)
        return false;
    cell->Destroy();
    // A destroy callback may have cleared the whole map.
    if (GetCell(cell->position) != cell)
        return true;

    releaseCollider(*cell);
    if (CellObject* cellObject = cell->cellObject())
        cellObject->Destroy();

    // Position and chunk are taken now because the chunk owns the cell, which may not outlive
    // RemoveCell.
    const Point2 pos = cell->position;
    Chunk& chunk = *cell->mChunk;
    cellDic()[slotOf(pos)] = nullptr;
    chunk.RemoveCell(*cell);
    if (!chunk.hasCells()) {
        ComponentUtility::RegisterCompleteObjectUndo(*this, "Remove Tile");
        destroyChunk(chunk);
    }
    if (autoTiling)
        retileAround(pos);
    ComponentUtility::SetDirty(*this);
    return true;
}

} // namespace Tessary
