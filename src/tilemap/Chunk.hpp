#pragma once

#include "engine/render/Mesh.hpp"
#include "engine/scene/Component.hpp"
#include "tilemap/Cell.hpp"
#include "tilemap/editor/Attributes.hpp"

namespace Tessary {

/// Owns the cells of one block of a map and draws them as one mesh, from a child object of the map.
class Chunk final : public Component {
public:
    static constexpr DontMoveAttribute DontMove{true};
    static constexpr int chunkWidth = 32;

    const Point2 position; ///< In chunks.
    /// The mesh is rebuilt at the map's next repaint.
    bool dirty = true;

    Chunk(Map& map, Point2 at);

    static Point2 CellPosToChunkPos(Point2 cellPos) { return cellPos / chunkWidth; }
    static Point2 CellToChunkPos(const Cell& cell) { return CellPosToChunkPos(cell.position); }
    static Chunk& Create(Map& map, Point2 position);

    Map* map() const { return mMap; }
    Point2 GetBasePos() const { return position * chunkWidth; }

    /// In the order they were added.
    const std::vector<std::unique_ptr<Cell>>& cells() const { return mCells; }
    int cellCount() const { return static_cast<int>(mCells.size()); }
    bool hasCells() const { return !mCells.empty(); }
    /// Throws `std::out_of_range` outside the list.
    Cell* GetCell(int index) const { return mCells.at(index).get(); }
    Cell& AddCell(std::unique_ptr<Cell> cell);
    /// Hands the cell over to the caller; none when it is not this chunk's.
    std::unique_ptr<Cell> RemoveCell(const Cell& cell);

    /// A chunk has a renderer or, on a canvas map, a graphic.
    MeshRenderer* renderer() const;
    ChunkGraphic* graphic() const;
    const Mesh& cachedMesh() const { return *mCachedMesh; }

    void SetSorting(int sortingLayerID, int sortingOrder);
    /// The first is for the renderer and the second for the graphic.
    void SetPropertyBlock(std::shared_ptr<const MaterialPropertyBlock> block);
    void SetColor(Color color);
    void UpdateMesh();
    void UpdateCanvasPosition();
    /// Shows or hides the chunk, and switches those of its cells' colliders that lie on the map's object.
    void ChangeEnable(bool enable);
    void UpdateHideFlags();
    /// Destroys the chunk's object and every cell, with its cell object or collider.
    void Destroy();

    void OnDisable() override;
    void OnDestroy() override;

private:
    void initialize();

    Ref<Map> mMap;
    std::vector<std::unique_ptr<Cell>> mCells;
    std::shared_ptr<Mesh> mCachedMesh = std::make_shared<Mesh>();
    Ref<MeshRenderer> mRenderer;
    Ref<ChunkGraphic> mChunkGraphic;
    bool mTornDown = false;
};

} // namespace Tessary
