#pragma once

#include "engine/base/Affine.hpp"
#include "engine/scene/Component.hpp"

#include <memory>
#include <string>

namespace Engine {

struct Shape;

/// Bit n stands for the objects whose `pLayer` is n.
using LayerMask = std::uint32_t;
inline constexpr LayerMask AllLayers = ~LayerMask{0};

constexpr LayerMask MaskOf(int layer) {
    return LayerMask{1} << layer;
}

/// Names a surface. Nothing here has forces, so it only tells colliders apart.
struct PhysicsMaterial {
    std::string name;
};

/// A shape that follows its object's transform; at scale 0 it touches nothing. Colliders never push.
class Collider : public Component {
public:
    /// The layers that it touches as a trigger.
    LayerMask pContactMask = AllLayers;
    std::shared_ptr<const PhysicsMaterial> pMaterial;

    /// A trigger reports its contacts (`Component::OnTriggerEnter`). Queries find triggers like any collider.
    bool IsTrigger() const { return mTrigger; }
    void SetTrigger(bool trigger);

    Vec2 Offset() const { return mOffset; }
    void SetOffset(Vec2 offset);

    /// In the world; also while it is disabled.
    Rect Bounds() const;

    void OnEnable() override;
    void OnDisable() override;

protected:
    /// The shape in the world, given the transform of the collider's offset point.
    virtual Shape shapeAt(const Affine& toWorld) const = 0;
    /// To be called after a change of shape.
    void reshape();
    /// Hands over everything but the shape.
    void copySettingsTo(Collider& clone) const;
    void OnMoved() override { reshape(); }

private:
    friend class PhysicsWorld;

    Shape worldShape() const;

    Vec2 mOffset;
    int mBody = -1;
    bool mTrigger = false;
};

class BoxCollider : public Collider {
public:
    explicit BoxCollider(Vec2 size = {1, 1}, Vec2 offset = {}) : mSize(size) { SetOffset(offset); }

    Vec2 Size() const { return mSize; }
    void SetSize(Vec2 size);

    void CloneOnto(GameObject& object) const override;

private:
    Shape shapeAt(const Affine& toWorld) const override;

    Vec2 mSize;
};

/// It stays a circle: the larger of the two scales counts.
class CircleCollider : public Collider {
public:
    explicit CircleCollider(float radius = 0.5f, Vec2 offset = {}) : mRadius(radius) { SetOffset(offset); }

    float Radius() const { return mRadius; }
    void SetRadius(float radius);

    void CloneOnto(GameObject& object) const override;

private:
    Shape shapeAt(const Affine& toWorld) const override;

    float mRadius;
};

using Outline = std::vector<Vec2>;

/// An open chain of line segments.
class EdgeCollider : public Collider {
public:
    const Outline& Points() const { return mPoints; }
    void SetPoints(Outline points);

    void CloneOnto(GameObject& object) const override;

private:
    Shape shapeAt(const Affine& toWorld) const override;

    Outline mPoints;
};

/// Closed outlines of any form, filled by the even-odd rule.
class PolygonCollider : public Collider {
public:
    const std::vector<Outline>& Paths() const { return mPaths; }
    void SetPaths(std::vector<Outline> paths);

    void CloneOnto(GameObject& object) const override;

private:
    Shape shapeAt(const Affine& toWorld) const override;

    std::vector<Outline> mPaths;
};

} // namespace Engine
