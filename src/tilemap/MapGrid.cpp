/*
 * Finds cells and chunks by index, position or ray, and keeps the lookup tables that make this
 * quick. The chunks hold the cells; mCellDic is a flat table of plain pointers into them, rebuilt
 * from the chunks after mChangedCellDic is raised. Code that changes the map's size or drops a
 * chunk with cells must therefore mark the table as changed. Rays and world points are converted
 * to local coordinates first and then floored to a cell.
 */
#include "tilemap/Map.hpp"

#include "tilemap/Chunk.hpp"
#include "tilemap/colliders/MapCollider.hpp"
#include "tilemap/editor/ComponentUtility.hpp"

#include <limits>

namespace Tessary {
namespace {

std::optional<Vec2> meetPlane(const Map::Ray& ray) {
    // A ray parallel to the plane z = 0 never meets it, and dividing by such a small number would
    // be meaningless.
    if (std::abs(ray.direction.z) < std::numeric_limits<float>::min())
        return std::nullopt;
    const float distance = -ray.origin.z / ray.direction.z;
    // Only points ahead count: an origin at z = -10 with direction z = 2 gives distance 5, while
    // an origin on the plane gives 0 and misses.
    return distance > 0 ? std::optional(Vec2(ray.origin + ray.direction * distance)) : std::nullopt;
}

} // namespace

Cell* Map::GetCell(int index) const {
    for (const Chunk* chunk : mChunks) {
        // The index runs on through the chunks in list order. With chunks of 3 and 5 cells, index
        // 4 becomes 1 in the second, and index 8 ends in null.
        if (index < chunk->cellCount())
            return chunk->GetCell(index);
        index -= chunk->cellCount();
    }
    return nullptr;
}

int Map::cellCount() const {
    int count = 0;
    for (const Chunk* chunk : mChunks)
        count += chunk->cellCount();
    return count;
}

std::vector<Ref<Cell>> Map::GetCells() const {
    std::vector<Ref<Cell>> cells;
    cells.reserve(cellCount());
    for (const Chunk* chunk : mChunks) {
        for (const auto& cell : chunk->cells())
            cells.emplace_back(cell.get());
    }
    return cells;
}

void Map::rebuildCellDic() const {
    // The slot of the row above the top one equals the number of cells, 12 for a map of 4 by 3.
    mCellDic.assign(slotOf({0, mHeight}), nullptr);
    for (const Chunk* chunk : mChunks) {
        for (const auto& cell : chunk->cells()) {
            // Cells outside the current size stay in their chunk but get no slot.
            if (IsCellContains(cell->position))
                mCellDic[slotOf(cell->position)] = cell.get();
        }
    }
    mChangedCellDic = false;
}

void Map::ClearDictionaries() {
    // Assigning a new vector also gives back the memory, which clear() would keep. References to
    // slots are invalid afterwards.
    mCellDic = std::vector<Cell*>();
    mChangedCellDic = true;
    mColliderCellDic.reset();
}

void Map::setSize(Point2 size) {
    mWidth = std::max(size.x, 0);
    mHeight = std::max(size.y, 0);
    mChangedCellDic = true;
}

Chunk* Map::GetChunk(Point2 pos) const {
    const auto found = mChunkDic.find(pos);
    return found == mChunkDic.end() ? nullptr : found->second;
}

Chunk* Map::GetChunk(const Cell& cell) const {
    return GetChunk(Chunk::CellToChunkPos(cell));
}

Chunk& Map::AddChunk(Point2 pos) {
    Chunk& chunk = Chunk::Create(*this, pos);
    // applyTint skips the chunks while the colour stays the same, so a chunk added later must be
    // tinted here. If there is no block yet, applyTint reaches the chunk when it creates one.
    if (mMaterialPropertyBlock)
        tint(chunk);
    ComponentUtility::RegisterCompleteObjectUndo(*this, "Create Chunk");
    mChunks.emplace_back(&chunk);
    mChunkDic[pos] = &chunk;
    ComponentUtility::SetDirty(*this);
    return chunk;
}

Chunk& Map::chunkFor(Point2 cellPos) {
    const Point2 pos = Chunk::CellPosToChunkPos(cellPos);
    Chunk* chunk = GetChunk(pos);
    return chunk ? *chunk : AddChunk(pos);
}

void Map::forgetChunk(Chunk& chunk) {
    // A chunk that isn't listed, such as one already forgotten, ends the call here.
    if (std::erase(mChunks, &chunk) == 0)
        return;
    mChunkDic.erase(chunk.position);
    for (const auto& cell : chunk.cells()) {
        if (MapCollider* merged = GetMapCollider(*cell))
            merged->RemoveCell(*cell);
    }
    // The table would otherwise keep pointers to this chunk's cells. An empty chunk has none in
    // it, so the tables can stay.
    if (chunk.hasCells())
        ClearDictionaries();
}

void Map::destroyChunk(Chunk& chunk) {
    forgetChunk(chunk);
    chunk.Destroy();
}

Point2 Map::LocalPointToMapPoint(Vec2 localPos) {
    // From truncates toward zero, so flooring comes first: -0.3 belongs to cell -1, not 0.
    return Point2::From({std::floor(localPos.x), std::floor(localPos.y)});
}

Vec2 Map::MapPointToWorldPoint(Point2 pos) const {
    return Object().LocalToWorld().Point(MapPointToLocalPoint(pos));
}

Point2 Map::WorldPointToMapPoint(Vec2 worldPos) const {
    return LocalPointToMapPoint(Object().LocalToWorld().Inverse().Point(worldPos));
}

bool Map::RayToPoint(const Ray& ray, Point2& pos) const {
    const std::optional<Vec2> hit = meetPlane(ray);
    // pos is written even on failure: zero if the plane is missed, otherwise the cell position
    // outside the map. Raycast differs in leaving localPos untouched when the plane is missed.
    pos = hit ? WorldPointToMapPoint(*hit) : Point2::zero;
    return hit && IsCellContains(pos);
}

bool Map::Raycast(const Ray& ray, Vec2& localPos) const {
    const std::optional<Vec2> hit = meetPlane(ray);
    if (!hit)
        return false;
    localPos = Object().LocalToWorld().Inverse().Point(*hit);
    return IsCellContains(LocalPointToMapPoint(localPos));
}

} // namespace Tessary
