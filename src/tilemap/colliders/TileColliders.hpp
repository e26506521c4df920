/*
 * Describes box, circle, edge and polygon colliders for tiles and ties each to its engine class.
 * The base class handles plain colliders through private virtual methods, which the template
 * answers by casting to `T` and passing on to `IsDifferent` and `UpdateColliderProperty`. A
 * further kind has to supply these two, and the polygon methods as well if its cells are to be
 * merged.
 */
#pragma once

#include "engine/physics/Collider.hpp"
#include "tilemap/colliders/TileColliderBase.hpp"
#include "tilemap/editor/ComponentUtility.hpp"

namespace Tessary {

/// Binds a description to the kind of collider that it needs.
template <class T>
class TileCollider : public TileColliderBase {
public:
    using TileColliderBase::TileColliderBase;

    const std::type_info& GetRequireColliderType() const final { return typeid(T); }
    /// Whether the collider's shape differs from the description's.
    virtual bool IsDifferent(const T& collider) const = 0;
    // Must write whatever `IsDifferent` compares, or the collider would count as different at each
    // check.
    virtual void UpdateColliderProperty(T& collider) const = 0;

private:
    Collider& addRequiredKind(GameObject& object) const final { return ComponentUtility::AddComponent<T>(object); }
    // The cast is unchecked, so the exact type has to be confirmed first, as `IsUpdateCollider`
    // does.
    bool hasOtherShape(const Collider& collider) const final { return IsDifferent(static_cast<const T&>(collider)); }
    void writeShape(Collider& collider) const final { UpdateColliderProperty(static_cast<T&>(collider)); }
};

/// The outline of a whole cell, clockwise from the top left.
inline Outline CellOutline() {
    return {{-0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, -0.5f}, {-0.5f, -0.5f}};
}

class TileBoxCollider final : public TileCollider<BoxCollider> {
public:
    // Scales the whole-cell outline when merging, so 1 by 1 fills the cell.
    Vec2 size{1, 1};

    using TileCollider::TileCollider;
    bool IsDifferent(const BoxCollider& collider) const override;
    void UpdateColliderProperty(BoxCollider& collider) const override { collider.SetSize(size); }
    bool HasPolygons() const override { return true; }
    void GetPolygons(Vec2 cellPos, Polygons& polygons) const override;
};

// Offers no polygons, so `isCombine` has no effect and cells keep separate colliders.
class TileCircleCollider final : public TileCollider<CircleCollider> {
public:
    // In cells: 0.5 reaches all four sides of a cell when the offset is zero.
    float radius = 0.5f;

    using TileCollider::TileCollider;
    bool IsDifferent(const CircleCollider& collider) const override { return collider.Radius() != radius; }
    void UpdateColliderProperty(CircleCollider& collider) const override { collider.SetRadius(radius); }
};

// A chain has no area to merge, so this kind too leaves `HasPolygons` false.
class TileEdgeCollider final : public TileCollider<EdgeCollider> {
public:
    /// Closes a chain of three points or more.
    bool loop = true;
    Outline points = CellOutline();

    using TileCollider::TileCollider;
    bool IsDifferent(const EdgeCollider& collider) const override;
    void UpdateColliderProperty(EdgeCollider& collider) const override { collider.SetPoints(chain()); }

private:
    // Serves both writing and comparing, so that the added closing point is not taken for a
    // difference.
    Outline chain() const;
};

class TilePolygonCollider final : public TileCollider<PolygonCollider> {
public:
    // Wraps the outline so that a newly added path starts as a whole cell and not empty.
    struct Path {
        Outline points = CellOutline();
    };

    std::vector<Path> paths = std::vector<Path>(1);

    using TileCollider::TileCollider;
    Polygons outlines() const;
    bool IsDifferent(const PolygonCollider& collider) const override;
    void UpdateColliderProperty(PolygonCollider& collider) const override { collider.SetPaths(outlines()); }
    // Holds even for an empty path list; such a cell can join a merged collider but adds no
    // outline to it.
    bool HasPolygons() const override { return true; }
    void GetPolygons(Vec2 cellPos, Polygons& polygons) const override;
};

} // namespace Tessary
