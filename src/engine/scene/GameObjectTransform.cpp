/*
 * Holds the local placement and a world matrix that is rebuilt on demand. Setters mark the subtree
 * stale, and `LocalToWorld` recomputes upwards as far as needed.
 */
#include "engine/scene/GameObject.hpp"

#include <utility>

namespace Engine {

void GameObject::SetLocalPosition(Vec2 position) {
    if (std::exchange(mPosition, position) != position)
        invalidateWorld();
}

void GameObject::SetLocalRotation(float degrees) {
    if (std::exchange(mRotation, degrees) != degrees)
        invalidateWorld();
}

void GameObject::SetLocalScale(Vec2 scale) {
    if (std::exchange(mScale, scale) != scale)
        invalidateWorld();
}

float GameObject::Rotation() const {
    // Sums angles rather than reading the matrix, so 300 under 90 gives 390.
    return mParent ? mParent->Rotation() + mRotation : mRotation;
}

void GameObject::SetPosition(Vec2 position) {
    SetLocalPosition(mParent->LocalToWorld().Inverse().Point(position));
}

void GameObject::SetRotation(float degrees) {
    SetLocalRotation(degrees - mParent->Rotation());
}

const Affine& GameObject::LocalToWorld() const {
    if (mWorldStale) {
        const Affine local = Affine::From(mPosition, mRotation, mScale);
        // Asking the parent first freshens the ancestors too. So a fresh object has no stale
        // ancestor, the rule that lets `invalidateWorld` stop at a stale one.
        mLocalToWorld = mParent ? mParent->LocalToWorld() * local : local;
        mWorldStale = false;
    }
    return mLocalToWorld;
}

void GameObject::invalidateWorld() {
    // Everything under a stale object is stale already.
    if (std::exchange(mWorldStale, true))
        return;
    for (const auto& component : mComponents)
        component->OnMoved();
    for (GameObject* child = mFirstChild; child; child = child->mNextSibling)
        child->invalidateWorld();
}

} // namespace Engine
