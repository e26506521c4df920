#pragma once

#include "engine/physics/Collider.hpp"

#include <span>

namespace Engine {

/// What a cast met; false when it met nothing.
struct CastHit {
    Collider* collider = nullptr;
    /// How far the cast travelled.
    float distance = 0;
    /// Where the ray's tip or the box's centre was then.
    Vec2 point;

    explicit operator bool() const { return collider != nullptr; }
};

/// Queries over the running colliders, including those made or moved in this frame. Boxes are axis-aligned.
/// Shapes that only lie flush against each other do not overlap.
namespace Physics {

/// Overlaps answer the oldest collider first.
Collider* OverlapBox(Vec2 center, Vec2 size, LayerMask mask);
std::vector<Collider*> OverlapBoxAll(Vec2 center, Vec2 size, LayerMask mask);
Collider* OverlapCircle(Vec2 center, float radius, LayerMask mask);
std::vector<Collider*> OverlapCircleAll(Vec2 center, float radius, LayerMask mask);
/// Fills `buffer` as far as it goes and answers how far that was.
int OverlapCircle(Vec2 center, float radius, LayerMask mask, std::span<Collider*> buffer);

/// Casts answer the nearest collider first and ignore what they overlap at the start. `direction` need not be of
/// length 1. A box sliding flush along a wall meets nothing; a ray does not slip through the seam between two cells.
CastHit BoxCast(Vec2 center, Vec2 size, Vec2 direction, float distance, LayerMask mask);
std::vector<CastHit> BoxCastAll(Vec2 center, Vec2 size, Vec2 direction, float distance, LayerMask mask);
CastHit RayCast(Vec2 origin, Vec2 direction, float distance, LayerMask mask);

} // namespace Physics
} // namespace Engine
