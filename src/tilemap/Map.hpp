#pragma once

#include "engine/scene/GameObject.hpp"
#include "tilemap/Cell.hpp"
#include "tilemap/TileSet.hpp"
#include "tilemap/editor/Attributes.hpp"

#include <glm/vec3.hpp>

#include <optional>
#include <unordered_map>

namespace Tessary {

/// Makes its object a grid of tiles. Cell (x, y) covers [x, x + 1) × [y, y + 1) of the object's space, y upward.
/// An edit answers whether it changed anything, and skips positions off the map.
class Map : public Component {
public:
    static constexpr DontMoveAttribute DontMove{false};
    static constexpr int kCurrentSerializeVersion = 210;
    static constexpr int DefaultSize = 16;

    /// The side of the content that stays in place when the size changes.
    enum class HorizontalPivot { Left, Center, Right };
    enum class VerticalPivot { Top, Center, Bottom };

    struct CellResult {
        Map* map;
        Cell* cell;
    };

    struct MoveCell {
        Ref<Cell> cell;
        Point2 offset;
    };

    /// In world space, in which every map lies in the plane z = 0.
    struct Ray {
        glm::vec3 origin;
        glm::vec3 direction;
    };

    /// What a map stored in an older version brings along; its first frame upgrades it.
    struct Obsolete {
        std::vector<std::unique_ptr<Cell>> cells;
        Ref<MeshRenderer> dummyRenderer;
    };

    /// Tints the map from the next repaint on.
    Color color;
    /// Its object has an interface rectangle, so that it is drawn on a canvas.
    bool isCanvas = false;
    /// Raised after a repaint that rebuilt a chunk.
    Event<> onRepainted;

    int serializeVersion = 0;
    Obsolete obsolete;

    Map();
    ~Map() override;

    // All maps, in the order they woke. Only running ones are answered or searched.

    static int mapCount();
    /// Throws `std::out_of_range` outside the list, as do the other look-ups by index unless they say otherwise.
    static Map* GetMap(int index);
    static std::optional<CellResult> FindCell(Vec2 worldPos);
    static std::vector<CellResult> FindCells(Vec2 worldPos);
    /// The cell whose own collider this is, on whichever map.
    static Cell* FindCell(const Collider& collider);

    // The grid

    int width() const { return mWidth; }
    int height() const { return mHeight; }
    bool IsCellContains(Point2 pos) const { return pos.IsInsideRect(0, 0, mWidth, mHeight); }

    Cell* GetCell(Point2 pos) const { return IsCellContains(pos) ? cellDic()[slotOf(pos)] : nullptr; }
    Tile* GetTile(Point2 pos) const {
        const Cell* cell = GetCell(pos);
        return cell ? cell->tile.Get() : nullptr;
    }

    /// Cells count chunk by chunk. None for an index beyond the last.
    Cell* GetCell(int index) const;
    int cellCount() const;
    std::vector<Ref<Cell>> GetCells() const;

    int chunkCount() const { return static_cast<int>(mChunks.size()); }
    Chunk* GetChunk(int index) const { return mChunks.at(index); }
    /// By its position in chunks.
    Chunk* GetChunk(Point2 pos) const;
    Chunk* GetChunk(const Cell& cell) const;
    /// There must be none at that position yet.
    Chunk& AddChunk(Point2 pos);
    /// Frees the look-up tables; each is built again when it is next needed.
    void ClearDictionaries();

    // Coordinates. A map point stands for its cell's lower left corner.

    static Vec2 MapPointToLocalPoint(Point2 pos) { return pos.ToVec2(); }
    static Vec2 CellCenter(Point2 pos) { return pos.ToVec2() + 0.5f; }
    static Point2 LocalPointToMapPoint(Vec2 localPos);
    Vec2 MapPointToWorldPoint(Point2 pos) const;
    Point2 WorldPointToMapPoint(Vec2 worldPos) const;
    Cell* GetCellFromWorldPos(Vec2 worldPos) const { return GetCell(WorldPointToMapPoint(worldPos)); }
    /// Both answer whether the ray meets the map, and give the point even when it meets the plane beside it.
    bool RayToPoint(const Ray& ray, Point2& pos) const;
    bool Raycast(const Ray& ray, Vec2& localPos) const;

    // Single cells

    /// Without `changeParts` the parts stay; with it they become `partsID`, or with `autoTiling` those of the cell and
    /// its neighbours are worked out. Making or destroying the cell object or the collider counts as no change.
    bool PutTile(Point2 pos, Tile* tile, int partsID, Point2 tilePos, bool autoTiling, bool changeParts,
                 bool isCreateCellObject);
    bool RemoveTile(Cell* cell, bool autoTiling);
    bool RemoveTile(Point2 pos, bool autoTiling) { return RemoveTile(GetCell(pos), autoTiling); }
    /// Takes in a copied or stored cell as it is, and gives it its collider. Its place must be free.
    void AdoptCell(std::unique_ptr<Cell> cell);
    /// From 0 to `b` - 1; `a` itself when `b` is 0.
    static int Mod(int a, int b);

    // Auto-tiling

    /// Whether tiles join what lies beyond the map's edge. Changing it re-tiles nothing.
    bool edgeCombine() const { return mEdgeCombine; }
    void SetEdgeCombine(bool edgeCombine);
    /// Works out the cell's parts from its neighbours.
    bool GenerateIndices(Cell& cell);
    /// Re-tiles the cells next to the points and, unless `aroundOnly`, those on them.
    bool UpdateAutoTiles(const PointSet& points, bool aroundOnly);

    // Reshaping, which re-tiles nothing

    void Resize(int width, int height, HorizontalPivot horizontalPivot, VerticalPivot verticalPivot);
    /// Both work on the columns and rows after `pos`, or before it for a negative size.
    void InsertCell(Point2 pos, Point2 size);
    void RemoveCell(Point2 pos, Point2 size);
    /// A cell may move onto a place that another one leaves. Chunks that become empty stay.
    void MoveCells(const std::vector<MoveCell>& moveCells);
    /// Destroys the chunks and merged colliders that hold no cells.
    void RemoveUnusedSubComponent();

    // Drawing

    const std::shared_ptr<TileSet>& tileSet() const { return mTileSet; }
    /// Re-attaches every cell and stamp to the new set.
    void SetTileSet(std::shared_ptr<TileSet> tileSet);
    /// As of the last repaint.
    const std::shared_ptr<Material>& material() const { return mCachedMaterial; }
    int sortingLayerID() const { return mSortingLayerID; }
    int sortingOrder() const { return mSortingOrder; }
    void SetSortingLayerID(int sortingLayerID);
    void SetSortingOrder(int sortingOrder);
    /// Has every mesh and merged collider rebuilt: at once with `repaint`, else late in the frame.
    void SetDirty(bool repaint);
    /// Rebuilds the meshes that are out of date and applies the tint.
    void Repaint();
    void UpdateCanvasPosition();

    // Colliders

    /// Gives the cell the collider that its tile describes: its own, or a place in a merged one.
    bool UpdateCollider(Cell& cell);
    /// Also true, always, for a described cell that is combinable or has a cell object.
    bool IsUpdateCollider(const Cell& cell) const;
    static bool IsCombinableCollider(const TileColliderBase& tileCollider);
    /// Updates every cell's collider, then rebuilds and repaints everything.
    bool Refresh();
    /// Rebuilds the merged colliders that are out of date.
    void UpdateMapCollider();
    Cell* GetCellFromCollider(const Collider& collider) const;

    int mapColliderCount() const { return static_cast<int>(mMapColliders.size()); }
    MapCollider* GetMapCollider(int index) const { return mMapColliders.at(index); }
    MapCollider* GetMapCollider(const Cell& cell) const;
    MapCollider* GetMapCollider(Point2 position, const Tile* tile) const;
    MapCollider* GetMapCollider(const PolygonCollider& polygonCollider) const;

    // Bulk edits. A pattern lies upright from the rectangle's upper left cell, or from the seed of a flood, and a
    // flood covers the cells of the seed's tile that hang together side by side.

    bool FillTile(Point2 pos, int width, int height, Tile* tile, int partsID, bool autoTiling, bool isCreateCellObject);
    bool BucketTile(Point2 pos, Tile* tile, int partsID, bool autoTiling, bool isCreateCellObject);
    bool RemoveRectangleTile(Point2 pos, int width, int height, bool autoTiling);
    bool RemoveBucketTile(Point2 pos, bool autoTiling);
    /// Blends toward the centre; with `halftile` both brushes paint just the quarters that they cover wholly.
    bool ColorBrush(Vec2 center, float radius, Color paint, bool halftile);
    bool ColorBrushRectangle(Vec2 pos, float width, float height, Color paint, bool halftile);
    /// Takes over everything but `edgeCombine`.
    void Copy(const Map& source);
    /// Removes every cell; the size, the settings and the stamps remain.
    void AllClear();

    // The same, one cell a step. Building an edit changes nothing.

    std::unique_ptr<PutTileAsync> FillTileAsync(Point2 pos, int width, int height, Tile* tile, int partsID,
                                                bool autoTiling, bool isCreateCellObject);
    std::unique_ptr<PutTileAsync> BucketTileAsync(Point2 pos, Tile* tile, int partsID, bool autoTiling,
                                                  bool isCreateCellObject);
    /// None when the rectangle holds no cell.
    std::unique_ptr<RemoveTileAsync> RemoveRectangleTileAsync(Point2 pos, int width, int height, bool autoTiling);
    std::unique_ptr<RemoveTileAsync> RemoveBucketTileAsync(Point2 pos, bool autoTiling);
    std::unique_ptr<Tessary::RefreshAsync> RefreshAsync();
    [[deprecated("use Map.AllClear method")]] std::unique_ptr<Async> AllClearAsync();

    // Stamps

    int stampCount() const { return static_cast<int>(mStamps.size()); }
    /// None outside the list.
    Stamp* GetStamp(int index) const;
    int IndexOfStamp(const Stamp* stamp) const;
    /// None when the rectangle holds no cell.
    Stamp* CreateStamp(Point2 pos, int width, int height);
    Stamp& AddStamp(std::unique_ptr<Stamp> stamp);
    void RemoveStamp(const Stamp* stamp);
    /// The stamped cells keep their parts; `autoTiling` re-tiles those around them.
    bool PutStamp(Point2 pos, const Stamp& stamp, bool autoTiling, bool isCreateCellObject);

    // Life

    void UpdateSerialize();
    void ChangeEnable(bool enable);
    /// Records the map, its chunks and its merged colliders in the edit history.
    void RegisterComplete(std::string_view name);
    void DestroySubComponents();

    void Awake() override;
    void Start() override;
    void OnEnable() override { ChangeEnable(true); }
    void OnDisable() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    friend class Chunk;

    std::size_t slotOf(Point2 pos) const { return static_cast<std::size_t>(pos.y) * mWidth + pos.x; }
    std::vector<Cell*>& cellDic() const {
        if (mChangedCellDic) [[unlikely]]
            rebuildCellDic();
        return mCellDic;
    }
    void rebuildCellDic() const;
    void setSize(Point2 size);
    Chunk& chunkFor(Point2 cellPos);
    void forgetChunk(Chunk& chunk);
    void destroyChunk(Chunk& chunk);
    void destroyMapCollider(MapCollider& merged);
    void destroyAllCells();

    void setCellObject(Cell& cell, bool wanted);
    void releaseCollider(Cell& cell);
    void setCollider(Cell& cell, Collider* collider);
    void joinMapCollider(Cell& cell);
    bool retileAround(Point2 pos);
    CombinationSideFlags joinedSides(const Tile& tile, Point2 pos) const;
    void shiftCellsBeyond(Point2 pos, Point2 size, Point2 shift);
    void changedTileSet();
    void applySorting();
    void noticeMaterialChanges();
    void applyTint();
    void tint(Chunk& chunk) const;
    void upgradeFromVersion0();
    void upgradeFromVersion200();

    int mWidth = DefaultSize;
    int mHeight = DefaultSize;
    bool mEdgeCombine = true;
    int mSortingLayerID = 0;
    int mSortingOrder = 0;
    std::shared_ptr<TileSet> mTileSet;
    std::vector<Ref<Chunk>> mChunks;
    std::vector<Ref<MapCollider>> mMapColliders;
    std::vector<std::unique_ptr<Stamp>> mStamps;

    // What the last repaint saw.
    std::shared_ptr<Material> mCachedMaterial;
    std::shared_ptr<Texture> mCachedTexture;
    Color mCachedColor;
    /// Carries the tint to every chunk. None until the map is first tinted.
    std::shared_ptr<MaterialPropertyBlock> mMaterialPropertyBlock;
    bool mDirtyChunk = false;
    bool mDirtyMapCollider = false;

    std::unordered_map<Point2, Chunk*> mChunkDic;
    /// A slot per position, row by row.
    mutable std::vector<Cell*> mCellDic;
    mutable bool mChangedCellDic = true;
    /// By the collider's instance id, which is never reused. Built on first use, since most maps are never asked.
    mutable std::optional<std::unordered_map<std::uint64_t, Ref<Cell>>> mColliderCellDic;
};

} // namespace Tessary
