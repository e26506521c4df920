/*
 * Answers overlap and cast queries against the `PhysicsWorld`. Overlaps come back as spans, from
 * which the public functions take the first collider, a copy or a limited number. Casts share one
 * template that passes hits to a visitor in no promised order, so the callers pick the nearest or
 * sort.
 */
#include "engine/physics/Physics.hpp"

#include "engine/physics/PhysicsWorld.hpp"

namespace Engine::Physics {
namespace {

std::span<Collider* const> inBox(Vec2 center, Vec2 size, LayerMask mask) {
    return PerGame<PhysicsWorld>().Overlapping(Shape::Box(Rect::Around(center, size)), mask);
}

std::span<Collider* const> inCircle(Vec2 center, float radius, LayerMask mask) {
    return PerGame<PhysicsWorld>().Overlapping(Shape::Circle(center, radius), mask);
}

Collider* firstOf(std::span<Collider* const> colliders) {
    return colliders.empty() ? nullptr : colliders.front();
}

std::vector<Collider*> allOf(std::span<Collider* const> colliders) {
    // A span owns nothing, so the caller gets its own list.
    return {colliders.begin(), colliders.end()};
}

bool isNearer(const CastHit& a, const CastHit& b) {
    // The id settles equal distances, so the order does not hang on how bodies are stored. Both
    // hits must have a collider.
    return std::pair(a.distance, a.collider->InstanceId()) < std::pair(b.distance, b.collider->InstanceId());
}

template <class Visit>
void cast(Vec2 center, Vec2 size, Vec2 direction, float distance, LayerMask mask, Visit visit) {
    // Makes `distance` count in world units: direction (0, 2) with distance 3 covers 3, not 6. A
    // zero direction hits nothing.
    direction = Normalized(direction);
    if (direction == Vec2{})
        return;
    const Rect box = Rect::Around(center, size);
    // Covers the whole path. A unit box going 3 to the right from (0, 0) spans x from -0.5 to 3.5.
    // On a slant it covers more than the path, so the shape test decides.
    const Rect swept = box.Union(Rect::Around(center + direction * distance, size));
    for (const PhysicsWorld::Body* body : PerGame<PhysicsWorld>().Near(swept, mask))
        if (const std::optional<float> met = body->shape.MeetsBoxAfter(box, direction, distance))
            visit(CastHit{body->collider, *met, center + direction * *met});
}

} // namespace

Collider* OverlapBox(Vec2 center, Vec2 size, LayerMask mask) {
    return firstOf(inBox(center, size, mask));
}

std::vector<Collider*> OverlapBoxAll(Vec2 center, Vec2 size, LayerMask mask) {
    return allOf(inBox(center, size, mask));
}

Collider* OverlapCircle(Vec2 center, float radius, LayerMask mask) {
    return firstOf(inCircle(center, radius, mask));
}

std::vector<Collider*> OverlapCircleAll(Vec2 center, float radius, LayerMask mask) {
    return allOf(inCircle(center, radius, mask));
}

int OverlapCircle(Vec2 center, float radius, LayerMask mask, std::span<Collider*> buffer) {
    const auto found = inCircle(center, radius, mask);
    // With 5 found and room for 3 it returns 3, so a full buffer may mean that more were there.
    // Unused places keep their content.
    const std::size_t count = std::min(found.size(), buffer.size());
    std::ranges::copy(found.first(count), buffer.begin());
    return static_cast<int>(count);
}

CastHit BoxCast(Vec2 center, Vec2 size, Vec2 direction, float distance, LayerMask mask) {
    CastHit nearest;
    cast(center, size, direction, distance, mask, [&nearest](const CastHit& hit) {
        // The empty check comes first, as `isNearer` reads the collider of both.
        if (!nearest || isNearer(hit, nearest))
            nearest = hit;
    });
    return nearest;
}

std::vector<CastHit> BoxCastAll(Vec2 center, Vec2 size, Vec2 direction, float distance, LayerMask mask) {
    std::vector<CastHit> hits;
    cast(center, size, direction, distance, mask, [&hits](const CastHit& hit) { hits.push_back(hit); });
    std::ranges::sort(hits, isNearer);
    return hits;
}

CastHit RayCast(Vec2 origin, Vec2 direction, float distance, LayerMask mask) {
    // A ray is a box of no size.
    return BoxCast(origin, {}, direction, distance, mask);
}

} // namespace Engine::Physics
