/*
 * Keeps colliders registered while they run and builds their world shapes. `OnEnable` enters a
 * collider in the `PhysicsWorld` and, if it is a trigger, in `Triggers`; `OnDisable` undoes both.
 * Changes of shape or transform go through `reshape`, which invalidates the body. `worldShape`
 * combines transform and offset and leaves the form to each `shapeAt`.
 */
#include "engine/physics/Collider.hpp"

#include "engine/physics/PhysicsWorld.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Registry.hpp"

#include <utility>

namespace Engine {
namespace {

void addEdges(std::vector<Shape::Convex>& edges, const Outline& outline, bool closed, const Affine& toWorld) {
    // A closed outline starts at 0, whose predecessor wraps round to the last point. Four points
    // give 4 edges closed and 3 open.
    for (std::size_t i = closed ? 0 : 1; i < outline.size(); ++i)
        edges.push_back(
            {{toWorld.Point(outline[(i + outline.size() - 1) % outline.size()]), toWorld.Point(outline[i])}, 2});
}

} // namespace

void Collider::SetTrigger(bool trigger) {
    // While it is not running, just the flag changes; `OnEnable` registers it later.
    if (std::exchange(mTrigger, trigger) == trigger || !IsRunning())
        return;
    if (trigger)
        Triggers::Add(*this);
    else
        Triggers::Remove(*this);
}

void Collider::SetOffset(Vec2 offset) {
    mOffset = offset;
    reshape();
}

Rect Collider::Bounds() const {
    return worldShape().bounds;
}

void Collider::OnEnable() {
    mBody = PerGame<PhysicsWorld>().Add(*this);
    if (mTrigger)
        Triggers::Add(*this);
}

void Collider::OnDisable() {
    // Back to -1, so that later changes of shape leave the world alone.
    PerGame<PhysicsWorld>().Remove(std::exchange(mBody, -1));
    if (mTrigger)
        Triggers::Remove(*this);
}

void Collider::reshape() {
    // Constructors get here through `SetOffset`, before there is a body.
    if (mBody >= 0)
        PerGame<PhysicsWorld>().Invalidate(mBody);
}

void Collider::copySettingsTo(Collider& clone) const {
    clone.pContactMask = pContactMask;
    clone.pMaterial = pMaterial;
    // Uses the setters, so that a clone already running updates its registration and its body.
    clone.SetTrigger(mTrigger);
    clone.SetOffset(mOffset);
    clone.SetEnabled(IsEnabled());
}

Shape Collider::worldShape() const {
    // The offset applies first, so it turns and scales with the object.
    const Affine toWorld = Object().LocalToWorld() * Affine{.origin = mOffset};
    const Shape nothing{.bounds = {toWorld.origin, toWorld.origin}};
    // A flattened transform gives a shape without parts, whose bounds are a single point.
    return std::abs(toWorld.Determinant()) < 1e-8f ? nothing : shapeAt(toWorld);
}

void BoxCollider::SetSize(Vec2 size) {
    mSize = size;
    reshape();
}

void BoxCollider::CloneOnto(GameObject& object) const {
    copySettingsTo(object.Add<BoxCollider>(mSize));
}

Shape BoxCollider::shapeAt(const Affine& toWorld) const {
    const Rect box = Rect::Around({}, mSize);
    // An upright box stays a plain rectangle; otherwise its corners are listed in order round the
    // outline.
    if (toWorld.IsUpright())
        return Shape::Box(toWorld.Bounds(box));
    return Shape::Of({{{toWorld.Point(box.min), toWorld.Point({box.max.x, box.min.y}), toWorld.Point(box.max),
                        toWorld.Point({box.min.x, box.max.y})},
                       4}});
}

void CircleCollider::SetRadius(float radius) {
    mRadius = radius;
    reshape();
}

void CircleCollider::CloneOnto(GameObject& object) const {
    copySettingsTo(object.Add<CircleCollider>(mRadius));
}

Shape CircleCollider::shapeAt(const Affine& toWorld) const {
    // A radius of 0.5 at scale (2, 3) becomes 1.5.
    return Shape::Circle(toWorld.origin, mRadius * std::max(Length(toWorld.x), Length(toWorld.y)));
}

void EdgeCollider::SetPoints(Outline points) {
    mPoints = std::move(points);
    reshape();
}

void EdgeCollider::CloneOnto(GameObject& object) const {
    auto& clone = object.Add<EdgeCollider>();
    clone.SetPoints(mPoints);
    copySettingsTo(clone);
}

Shape EdgeCollider::shapeAt(const Affine& toWorld) const {
    std::vector<Shape::Convex> edges;
    addEdges(edges, mPoints, false, toWorld);
    return Shape::Of(std::move(edges));
}

void PolygonCollider::SetPaths(std::vector<Outline> paths) {
    mPaths = std::move(paths);
    reshape();
}

void PolygonCollider::CloneOnto(GameObject& object) const {
    auto& clone = object.Add<PolygonCollider>();
    clone.SetPaths(mPaths);
    copySettingsTo(clone);
}

Shape PolygonCollider::shapeAt(const Affine& toWorld) const {
    std::vector<Shape::Convex> edges;
    // The edges of all paths share one shape, so a path inside another cuts a hole under the
    // even-odd rule.
    for (const Outline& path : mPaths)
        addEdges(edges, path, true, toWorld);
    return Shape::Of(std::move(edges), true);
}

} // namespace Engine
