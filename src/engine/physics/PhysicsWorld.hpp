#pragma once

#include "engine/physics/Collider.hpp"
#include "engine/physics/Shape.hpp"
#include "engine/scene/Registry.hpp"

#include <span>

class b2DynamicTree;

namespace Engine {

/// The running colliders that are triggers.
using Triggers = Registry<Collider>;

/// The running colliders with their shapes in the world, indexed by place.
class PhysicsWorld {
public:
    struct Body {
        Collider* collider = nullptr;
        Shape shape;
        int proxy = -1;
        bool stale = false;
    };

    PhysicsWorld();
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    /// Answers the number of the collider's body.
    int Add(Collider& collider);
    void Remove(int body);
    /// The shape is worked out again before the next query.
    void Invalidate(int body);

    /// The bodies on those layers whose bounds may reach into `area`, in no order. Valid until the next call.
    std::span<const Body* const> Near(const Rect& area, LayerMask mask);
    /// The colliders that overlap `shape`, oldest first. Valid until the next call.
    std::span<Collider* const> Overlapping(const Shape& shape, LayerMask mask);
    const Shape& ShapeOf(const Collider& collider);

private:
    Body& at(int body) { return mBodies[static_cast<std::size_t>(body)]; }
    void refresh();
    void dropProxy(Body& body);

    std::unique_ptr<b2DynamicTree> mTree;
    std::vector<Body> mBodies;
    std::vector<int> mFreeBodies;
    std::vector<int> mStaleBodies;
    std::vector<int> mBodyOfProxy;
    std::vector<const Body*> mNear;
    std::vector<Collider*> mOverlapping;
};

} // namespace Engine
