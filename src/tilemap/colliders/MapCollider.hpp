#pragma once

#include "engine/physics/Collider.hpp"
#include "tilemap/Cell.hpp"
#include "tilemap/editor/Attributes.hpp"

namespace Tessary {

/// One polygon collider, on the map's object, for all the combinable cells of one tile within one block.
class MapCollider : public Component {
public:
    static constexpr DontMoveAttribute DontMove{false};
    static constexpr int colliderWidth = 16;

    /// The union is rebuilt at the map's next pass.
    bool dirty = true;

    static Point2 CellPosColliderPos(Point2 cellPos) { return cellPos / colliderWidth; }
    static Point2 CellToColliderPos(const Cell& cell) { return CellPosColliderPos(cell.position); }
    static MapCollider& Create(Map& map, Point2 position, Tile& tile);

    Map* map() const { return mMap; }
    Tile* tile() const { return mTile; }
    /// The block; (0, 0) for a collider over the whole map.
    Point2 position() const { return mPosition; }
    PolygonCollider* polygonCollider() const { return Live(mPolygonCollider); }

    bool hasCells() const { return !mCellPositions.empty(); }
    bool ContainsCell(const Cell& cell) const { return mPositionsHash.contains(cell.position); }
    void AddCell(const Cell& cell);
    void RemoveCell(const Cell& cell);

    /// Rebuilds the union, on a new polygon collider if the old one is lost.
    void UpdateCollider();
    void ChangeEnable(bool enable);
    /// Hides it and its polygon collider from the property panel.
    void UpdateHideFlags();
    void DestroySubComponents();
    void Destroy();

    void OnDestroy() override { DestroySubComponents(); }

private:
    void addPolygonCollider();
    Polygons memberOutlines() const;

    Ref<Map> mMap;
    Ref<Tile> mTile;
    Point2 mPosition;
    std::vector<Point2> mCellPositions; ///< In the order they joined, so that the union is the same on every run.
    PointSet mPositionsHash;
    Ref<PolygonCollider> mPolygonCollider;
};

} // namespace Tessary
