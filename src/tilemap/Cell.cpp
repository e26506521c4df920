/*
 * Keeps what one map position shows: its tile, quarter parts, vertex colours and cell object.
 * Colours are allocated only when first painted, and CheckCombineMesh tells whether the four
 * quarters can be drawn as one.
 */
#include "tilemap/Cell.hpp"

#include "engine/physics/Collider.hpp"
#include "tilemap/CellObject.hpp"
#include "tilemap/Map.hpp"
#include "tilemap/Quarter.hpp"

#include <utility>

namespace Tessary {
namespace {

int vertexEntry(int x, int y, int index) {
    // With four vertices per quarter, vertex 2 of quarter (1, 1) is entry 3 * 4 + 2 = 14.
    return (2 * y + x) * Quarter::VertexCount + index;
}

} // namespace

Cell::Cell(Map* owner, Point2 at, Tile* shown)
    : map(owner), position(at), tile(shown), tileIDObsolete(shown ? shown->tileSet()->IndexOfTile(shown) : 0) {}

Cell::Cell(Map& owner, const Cell& cell)
    : map(&owner), position(cell.position), tile(cell.tile), tilePos(cell.tilePos), partsID(cell.partsID),
      tileIDObsolete(cell.tileIDObsolete) {
    if (cell.mVertexColors)
        mVertexColors = std::make_unique<VertexColors>(*cell.mVertexColors);
    const CellObject* source = cell.cellObject();
    if (!source)
        return;
    mCellObject = &CellObject::Instantiate(owner, *source);
    const auto sources = source->Object().GetAll<Collider>();
    const auto clones = mCellObject->Object().GetAll<Collider>();
    // Finds the clone's collider by its place among the source's: the second there is the second
    // here. A collider that is not on the cell object is not found, which gives the source's count
    // and leaves the copy without one.
    if (const auto place = std::ranges::find(sources, cell.collider.Get()) - sources.begin();
        place < std::ssize(clones))
        collider = clones[place];
}

CellObject* Cell::cellObject() const {
    return Live(mCellObject);
}

void Cell::SetCellObject(CellObject* object) {
    mCellObject = object;
}

void Cell::SetVertexColor(int x, int y, int index, Color color) {
    if (!mVertexColors)
        mVertexColors = std::make_unique<VertexColors>();
    mVertexColors->at(vertexEntry(x, y, index)) = color;
}

Color Cell::GetVertexColor(int x, int y, int index) const {
    return mVertexColors ? mVertexColors->at(vertexEntry(x, y, index)) : Colors::White;
}

bool Cell::CheckCombineMesh(Tile::Type tileType, int& partsIndex, Color& vertexColor) const {
    // Both outputs are set along the way, so they count only when the result is true: parts 2, 2,
    // 2 and 5 leave 2 here but return false.
    partsIndex = -1;
    vertexColor = Colors::White;
    if (tileType == Tile::Type::AutoFloorBlock)
        return false;
    vertexColor = GetVertexColor(0, 0, 0);
    if (tileType == Tile::Type::AutoFloorColumn) {
        partsIndex = GetPartsIndex(0, 0);
        if (GetPartsIndex(1, 0) != partsIndex || GetPartsIndex(0, 1) != partsIndex || GetPartsIndex(1, 1) != partsIndex)
            return false;
    }
    return !mVertexColors || std::ranges::all_of(*mVertexColors, [&](Color color) { return Near(color, vertexColor); });
}

void Cell::Destroy() {
    // The flag is set before the event, so a handler that calls Destroy again does not raise it
    // twice.
    if (!std::exchange(mDestroyed, true))
        destroyCallback.Raise(*this);
}

} // namespace Tessary
