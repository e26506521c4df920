/*
 * Creates, clones, destroys and activates scene objects. Changes that affect running go through
 * `refreshActive`, which updates the cached active flags down the tree and then lets the affected
 * components recompute their own state. Destruction here only unlinks and marks;
 * `Scene::RemoveDestroyed` frees the memory later. New components are woken at once, or queued
 * while a `Scene::Build` is in progress.
 */
#include "engine/scene/GameObject.hpp"

#include "engine/scene/Scene.hpp"
#include "engine/tween/Tweens.hpp"

namespace Engine {

GameObject& GameObject::Create(std::string name, GameObject* parent) {
    Scene& scene = Scene::Current();
    auto* object = new GameObject(std::move(name));
    object->link(parent ? *parent : scene.Root(), nullptr);
    object->mActiveInHierarchy = object->mParent->mActiveInHierarchy;
    // A child made under a destroyed parent counts as destroyed too, and is freed along with that
    // parent.
    object->mDestroyed = object->mParent->mDestroyed;
    ++scene.mObjectCount;
    return *object;
}

GameObject::~GameObject() = default;

GameObject& GameObject::Clone(GameObject* parent) const {
    GameObject& copy = mTemplate ? mTemplate.Instantiate(parent) : Create(pName, parent);
    if (!mTemplate) {
        for (const Component* component : GetAll<Component>())
            component->CloneOnto(copy);
        for (const GameObject* child : Children()) {
            // When an object is cloned under itself, the copy is already among its children here
            // and must not be cloned into itself.
            if (child != &copy)
                child->Clone(&copy);
        }
    }
    copy.pName = pName;
    copy.pLayer = pLayer;
    copy.SetLocalPosition(mPosition);
    copy.SetLocalRotation(mRotation);
    copy.SetLocalScale(mScale);
    copy.SetActive(mActiveSelf);
    return copy;
}

void GameObject::Destroy() {
    if (mDestroyed)
        return;
    // It keeps pointing to its parent, which is not freed before it, so its place in the world stays readable.
    unlink();
    markDestroyed();
    Scene::Current().mDestroyedObjects.push_back(this);
    // With `mDestroyed` set the subtree turns inactive, so `OnDisable` comes now, while
    // `OnDestroy` waits for `Scene::RemoveDestroyed`.
    refreshActive();
}

void GameObject::DestroyAfter(float seconds) {
    if (seconds <= 0)
        Destroy();
    else
        Tweens::Timer(*this, seconds, [this] { Destroy(); });
}

void GameObject::DestroyChildren() {
    for (GameObject* child : Children())
        child->Destroy();
}

void GameObject::markDestroyed() {
    Walk([](GameObject& object) { object.mDestroyed = true; });
}

const std::string& GameObject::Tag() const {
    static const std::string none;
    // The flag spares untagged objects the map look-up, and `at` relies on it matching the map.
    return mTagged ? Scene::Current().mTags.at(InstanceId()).tag : none;
}

void GameObject::SetTag(std::string tag) {
    mTagged = true;
    Scene::Current().mTags.insert_or_assign(InstanceId(), Scene::Tagged{this, std::move(tag)});
}

void GameObject::SetActive(bool active) {
    mActiveSelf = active;
    refreshActive();
}

void GameObject::refreshActive() {
    // All flags first: the components that are told afterwards may change the hierarchy.
    std::vector<Component*> affected;
    flagActive(affected);
    for (Component* component : affected)
        component->refreshRunning();
}

void GameObject::flagActive(std::vector<Component*>& affected) {
    // Reads the parent, so this must not be called on the scene's root.
    const bool active = mActiveSelf && !mDestroyed && mParent->mActiveInHierarchy;
    // An unchanged flag leaves the descendants' flags right as well, so the walk stops here, as
    // when a child of an inactive object is deactivated.
    if (active == mActiveInHierarchy)
        return;
    mActiveInHierarchy = active;
    for (const auto& component : mComponents)
        affected.push_back(component.get());
    for (GameObject* child = mFirstChild; child; child = child->mNextSibling)
        child->flagActive(affected);
}

void GameObject::attach(std::unique_ptr<Component> component, std::uint8_t steps) {
    // Refers to the component, not to its place in the vector, which may move if `Awake` adds
    // more.
    Component& added = *mComponents.emplace_back(std::move(component));
    added.mObject = this;
    added.mSteps = steps;
    Scene& scene = Scene::Current();
    if (scene.mBuildDepth > 0)
        scene.mUnwoken.emplace_back(&added);
    else
        added.wake();
}

} // namespace Engine
