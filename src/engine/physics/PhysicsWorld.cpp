/*
 * Keeps a numbered slot for each added collider and a Box2D tree over the slots' bounds. Adding or
 * invalidating only queues a slot; the queries first bring queued slots up to date through
 * refresh(), so several moves between two queries cost one reshaping. Near() then narrows by tree
 * and layer, and Overlapping() tests the exact shapes of what is left.
 */
#include "engine/physics/PhysicsWorld.hpp"

#include "engine/scene/GameObject.hpp"

#include <box2d/b2_dynamic_tree.h>

#include <utility>

namespace Engine {
namespace {

b2AABB toBox2D(const Rect& rect) {
    return {b2Vec2(rect.min.x, rect.min.y), b2Vec2(rect.max.x, rect.max.y)};
}

/// Gives a function the form that the tree calls back.
template <class Visit>
struct TreeQuery {
    bool QueryCallback(int proxy) {
        visit(proxy);
        // True keeps the tree searching; false would end the query at this proxy.
        return true;
    }

    Visit visit;
};

} // namespace

PhysicsWorld::PhysicsWorld() : mTree(std::make_unique<b2DynamicTree>()) {}

// Defined where b2DynamicTree is complete, as the header only declares it and unique_ptr must see
// the whole type to delete it.
PhysicsWorld::~PhysicsWorld() = default;

int PhysicsWorld::Add(Collider& collider) {
    if (mFreeBodies.empty()) {
        mFreeBodies.push_back(static_cast<int>(mBodies.size()));
        mBodies.emplace_back();
    }
    const int body = mFreeBodies.back();
    mFreeBodies.pop_back();
    at(body).collider = &collider;
    Invalidate(body);
    return body;
}

void PhysicsWorld::Remove(int body) {
    dropProxy(at(body));
    at(body).collider = nullptr;
    mFreeBodies.push_back(body);
}

void PhysicsWorld::Invalidate(int body) {
    // The flag keeps a body from being queued twice, even when its slot is freed and taken again
    // before the next refresh.
    if (!std::exchange(at(body).stale, true))
        mStaleBodies.push_back(body);
}

void PhysicsWorld::dropProxy(Body& body) {
    if (body.proxy >= 0)
        mTree->DestroyProxy(std::exchange(body.proxy, -1));
}

void PhysicsWorld::refresh() {
    for (const int index : mStaleBodies) {
        Body& body = at(index);
        body.stale = false;
        // Removed while still queued: its proxy is already gone.
        if (!body.collider)
            continue;
        body.shape = body.collider->worldShape();
        const b2AABB bounds = toBox2D(body.shape.bounds);
        if (body.shape.IsNothing() || !bounds.IsValid()) {
            dropProxy(body);
        } else if (body.proxy >= 0) {
            mTree->MoveProxy(body.proxy, bounds, b2Vec2(0, 0));
        } else {
            body.proxy = mTree->CreateProxy(bounds, nullptr);
            // The tree numbers proxies by itself and reuses those numbers, so this table leads
            // from a proxy back to its body.
            const auto proxy = static_cast<std::size_t>(body.proxy);
            mBodyOfProxy.resize(std::max(mBodyOfProxy.size(), proxy + 1));
            mBodyOfProxy[proxy] = index;
        }
    }
    mStaleBodies.clear();
}

std::span<const PhysicsWorld::Body* const> PhysicsWorld::Near(const Rect& area, LayerMask mask) {
    refresh();
    mNear.clear();
    const auto collect = [&](int proxy) {
        const Body& body = at(mBodyOfProxy[static_cast<std::size_t>(proxy)]);
        if ((mask & MaskOf(body.collider->Object().pLayer)) != 0)
            mNear.push_back(&body);
    };
    TreeQuery<decltype(collect)> query{collect};
    mTree->Query(&query, toBox2D(area));
    return mNear;
}

std::span<Collider* const> PhysicsWorld::Overlapping(const Shape& shape, LayerMask mask) {
    mOverlapping.clear();
    // The tree pads its boxes, so these are only candidates.
    for (const Body* body : Near(shape.bounds, mask))
        if (shape.Overlaps(body->shape))
            mOverlapping.push_back(body->collider);
    std::ranges::sort(mOverlapping, {}, &Collider::InstanceId);
    return mOverlapping;
}

const Shape& PhysicsWorld::ShapeOf(const Collider& collider) {
    refresh();
    return at(collider.mBody).shape;
}

} // namespace Engine
