#pragma once

#include "engine/base/Math.hpp"
#include "engine/scene/Ref.hpp"
#include "tilemap/Fwd.hpp"

#include <memory>
#include <typeinfo>
#include <vector>

namespace Tessary {

using Polygons = std::vector<std::vector<Vec2>>;

/// Describes the collider that a tile gives each cell holding it, in cells from the cell's centre. It owns none.
class TileColliderBase : public Entity {
public:
    Vec2 offset;
    std::shared_ptr<const PhysicsMaterial> physicsMaterial;
    bool isTrigger = false;
    /// Lets cells without a cell object share one polygon collider. Only boxes and polygons can.
    bool isCombine = false;
    /// Merges per block of 16 × 16 cells, not over the whole map.
    bool isSplitMapCollider = true;

    explicit TileColliderBase(Tile& tile) : mTile(&tile) { pHideFlags = {.hiddenInTree = true, .hiddenInPanel = true}; }

    Tile* tile() const { return mTile; }

    /// Brings a cell's collider in line, `pos` being the cell's centre in the space of `colliderObject`. A collider
    /// that is missing, of another kind or on another object is superseded: removing it is the caller's task.
    Collider& UpdateCollider(Collider* collider, GameObject& colliderObject, Vec2 pos, bool isCellObject,
                             bool& changed) const;
    /// Whether the collider of a cell centred at `cellPos` differs from the description.
    bool IsUpdateCollider(const Collider* collider, Vec2 cellPos) const;

    /// A tool shows a cell object's collider but may not change it, and does not list the many on the map's object.
    static void UpdateHideFlags(Collider& collider, bool isCellObject);

    virtual const std::type_info& GetRequireColliderType() const = 0;
    /// Whether it has outlines to merge.
    virtual bool HasPolygons() const { return false; }
    /// Appends its closed outlines, counter-clockwise, for a cell centred at `cellPos`.
    virtual void GetPolygons(Vec2 /*cellPos*/, Polygons& /*polygons*/) const {}

private:
    bool isRequiredKind(const Collider& collider) const;
    virtual Collider& addRequiredKind(GameObject& object) const = 0;
    // Both take a collider of the required kind.
    virtual bool hasOtherShape(const Collider& collider) const = 0;
    virtual void writeShape(Collider& collider) const = 0;

    Tile* mTile;
};

} // namespace Tessary
