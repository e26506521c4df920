/*
 * Keeps the children of an object as a doubly linked list and moves objects within and between
 * such lists. `link` and `unlink` are the primitives; they touch neither cached transforms nor
 * active flags, which `SetParent` refreshes itself afterwards.
 */
#include "engine/scene/GameObject.hpp"

#include "engine/scene/Scene.hpp"

#include <utility>

namespace Engine {

GameObject* GameObject::Parent() const {
    // Top-level objects hang under the scene's own root, which has no parent; that root is hidden
    // from callers as none.
    return mParent && mParent->mParent ? mParent : nullptr;
}

void GameObject::SetParent(GameObject* parent, Keep keep) {
    GameObject& newParent = parent ? *parent : Scene::Current().Root();
    if (mDestroyed || &newParent == mParent)
        return;
    Check(!newParent.IsWithin(*this), "made an object its own ancestor");

    // Taken before the move, while the old parent still counts. It also makes the cached matrix
    // fresh, without which `invalidateWorld` would return early and skip `OnMoved`.
    const Affine world = LocalToWorld();
    const float rotation = Rotation();
    unlink();
    link(newParent, nullptr);
    invalidateWorld();
    if (keep == Keep::World) {
        SetRotation(rotation);
        // Taking the new parent and the new local rotation out of the old matrix leaves the local
        // scale on its diagonal. Without rotation, a world scale of 6 under a parent scaled by 2
        // gives 3. Any skew is dropped.
        const Affine scaled = (newParent.LocalToWorld() * Affine::From({}, mRotation, {1, 1})).Inverse() * world;
        SetLocalScale({scaled.x.x, scaled.y.y});
        SetPosition(world.origin);
    }
    for (const auto& component : mComponents)
        component->OnParentChanged(keep == Keep::World);
    if (newParent.mDestroyed)
        markDestroyed();
    refreshActive();
}

void GameObject::link(GameObject& parent, GameObject* before) {
    mParent = &parent;
    mNextSibling = before;
    // Puts this object in the neighbour's back link and takes over the old value. Linking X before
    // B in A, B gives X the previous sibling A; with no `before`, the parent's last child plays
    // that part.
    mPreviousSibling = std::exchange(before ? before->mPreviousSibling : parent.mLastChild, this);
    (mPreviousSibling ? mPreviousSibling->mNextSibling : parent.mFirstChild) = this;
    ++parent.mChildCount;
}

void GameObject::unlink() {
    (mPreviousSibling ? mPreviousSibling->mNextSibling : mParent->mFirstChild) = mNextSibling;
    (mNextSibling ? mNextSibling->mPreviousSibling : mParent->mLastChild) = mPreviousSibling;
    mPreviousSibling = nullptr;
    mNextSibling = nullptr;
    --mParent->mChildCount;
}

std::vector<GameObject*> GameObject::Children() const {
    std::vector<GameObject*> children;
    children.reserve(static_cast<std::size_t>(mChildCount));
    for (GameObject* child = mFirstChild; child; child = child->mNextSibling)
        children.push_back(child);
    return children;
}

GameObject* GameObject::Child(int index) const {
    GameObject* child = index < 0 ? nullptr : mFirstChild;
    for (; child && index > 0; --index)
        child = child->mNextSibling;
    return child;
}

GameObject* GameObject::FindChild(std::string_view name) const {
    GameObject* child = mFirstChild;
    while (child && child->pName != name)
        child = child->mNextSibling;
    return child;
}

int GameObject::SiblingIndex() const {
    int index = 0;
    for (const GameObject* sibling = mPreviousSibling; sibling; sibling = sibling->mPreviousSibling)
        ++index;
    return index;
}

void GameObject::SetSiblingIndex(int index) {
    // A destroyed object may have left the list already; unlinking it again would wipe the
    // parent's first and last child.
    if (mDestroyed)
        return;
    unlink();
    // The index counts among the remaining siblings: moving A to 2 in A, B, C finds no child 2 in
    // B, C, so A goes last.
    link(*mParent, mParent->Child(std::max(index, 0)));
}

void GameObject::SetAsLastSibling() {
    SetSiblingIndex(mParent->mChildCount);
}

bool GameObject::IsWithin(const GameObject& ancestor) const {
    return this == &ancestor || (mParent && mParent->IsWithin(ancestor));
}

} // namespace Engine
