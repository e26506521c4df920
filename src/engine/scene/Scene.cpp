/*
 * Owns the object tree, finds objects in it, and drives the per-frame steps of its components. A
 * component enters the step lists when it starts running, and is dropped lazily, the next time a
 * list is processed, once it has stopped. Destroyed objects and components gather in two lists
 * until `RemoveDestroyed` notifies and then frees them.
 */
#include "engine/scene/Scene.hpp"

namespace Engine {
namespace {

// Searches depth first, a child's descendants before its next sibling. An inactive child hides its
// whole subtree.
GameObject* findActive(const GameObject& parent, std::string_view name) {
    for (GameObject* child = parent.FirstChild(); child; child = child->NextSibling()) {
        if (!child->IsActiveSelf())
            continue;
        if (child->pName == name)
            return child;
        if (GameObject* found = findActive(*child, name))
            return found;
    }
    return nullptr;
}

} // namespace

// Made without `Create`, so it has no parent and is left out of `mObjectCount`.
Scene::Scene() : mRoot(new GameObject({})) {}

Scene::~Scene() {
    Clear();
    delete mRoot;
}

GameObject* Scene::Find(std::string_view name) {
    return findActive(Current().Root(), name);
}

std::vector<GameObject*> Scene::FindWithTag(std::string_view tag) {
    std::vector<GameObject*> found;
    for (const auto& [id, tagged] : Current().mTags)
        if (tagged.tag == tag && !tagged.object->IsDestroyed())
            found.push_back(tagged.object);
    return found;
}

void Scene::Build(const Action& build) {
    Scene& scene = Current();
    ++scene.mBuildDepth;
    build();
    // Only the outermost build wakes components. The list is emptied first, so a build started
    // inside an `Awake` gathers and wakes just its own.
    if (--scene.mBuildDepth == 0)
        for (Component* component : std::exchange(scene.mUnwoken, {}))
            component->wake();
}

void Scene::list(Component& component) {
    const auto listFor = [&component](Component::Step step, std::vector<Ref<Component>>& listed) {
        // True when the class has the step and is not yet listed for it: steps 3 with listed steps
        // 2 leave 1, so only `Start` is listed. This prevents double entries.
        if ((component.mSteps & ~component.mListedSteps & step) != 0) {
            component.mListedSteps |= step;
            listed.emplace_back(&component);
        }
    };
    listFor(Component::StartStep, mStarts);
    listFor(Component::UpdateStep, mUpdates);
    listFor(Component::LateUpdateStep, mLateUpdates);
}

void Scene::RunStarts() {
    // Repeats because a `Start` may set further components running.
    while (!mStarts.empty()) {
        for (Component* component : std::exchange(mStarts, {})) {
            if (!component)
                continue;
            // Cleared even if the component has stopped, so that it is listed again when it next
            // runs; its `Start` remains due.
            component->mListedSteps &= ~Component::StartStep;
            if (component->mRunning) {
                // Removed for good before the call, which keeps `Start` to one run and opens the
                // way for the per-frame steps.
                component->mSteps &= ~Component::StartStep;
                component->Start();
            }
        }
    }
}

void Scene::RunUpdates() {
    runStep(mUpdates, Component::UpdateStep, &Component::Update);
}

void Scene::RunLateUpdates() {
    runStep(mLateUpdates, Component::LateUpdateStep, &Component::LateUpdate);
}

void Scene::runStep(std::vector<Ref<Component>>& listed, Component::Step step, void (Component::*call)()) {
    RunStarts();
    // A component that stopped and resumed since the last pass keeps its entry and its place; one
    // still stopped loses both and rejoins at the end.
    std::erase_if(listed, [step](Component* component) {
        if (component && !component->mRunning)
            component->mListedSteps &= ~step;
        return !component || !component->mRunning;
    });
    // The list grows while it is walked; what joins now is first visited in the next frame.
    for (std::size_t i = 0, count = listed.size(); i < count; ++i) {
        Component& component = *listed[i];
        // Checked again at the visit, since an earlier call in this walk may have stopped the
        // component.
        if (component.mRunning && (component.mSteps & Component::StartStep) == 0)
            (component.*call)();
    }
}

void Scene::RemoveDestroyed() {
    // An `OnDestroy` may destroy more, and may read anything that goes in this frame: nothing is freed until all ran.
    std::size_t objectsTold = 0;
    std::size_t componentsTold = 0;
    // Indices rather than iterators, because an `OnDestroy` may append to either list.
    while (objectsTold < mDestroyedObjects.size() || componentsTold < mDestroyedComponents.size()) {
        if (componentsTold < mDestroyedComponents.size())
            notifyDestroyed(*mDestroyedComponents[componentsTold++]);
        else
            mDestroyedObjects[objectsTold++]->Walk([](GameObject& object) {
                for (std::size_t i = 0; i < object.mComponents.size(); ++i)
                    notifyDestroyed(*object.mComponents[i]);
            });
    }

    // Components go before objects: once an object is freed, `Object()` would dangle for a
    // component destroyed separately on it.
    for (Component* component : std::exchange(mDestroyedComponents, {}))
        std::erase_if(component->Object().mComponents, [component](const auto& own) { return own.get() == component; });
    for (GameObject* object : std::exchange(mDestroyedObjects, {}))
        free(*object);
}

void Scene::notifyDestroyed(Component& component) {
    // Clearing the flag keeps `OnDestroy` to one call when both the component and its object were
    // destroyed, and skips components that never awoke.
    if (std::exchange(component.mAwake, false))
        component.OnDestroy();
}

void Scene::free(GameObject& object) {
    // The next sibling is read before the child is freed, and children go before their parent.
    for (GameObject* child = object.mFirstChild; child;)
        free(*std::exchange(child, child->mNextSibling));
    if (object.mTagged)
        mTags.erase(object.InstanceId());
    --mObjectCount;
    delete &object;
}

void Scene::Clear() {
    // Frees everything without calling `OnDisable` or `OnDestroy`. The root itself stays, so the
    // scene can be filled again.
    while (GameObject* object = mRoot->mFirstChild) {
        object->unlink();
        mDestroyedObjects.push_back(object);
    }
    for (GameObject* object : std::exchange(mDestroyedObjects, {}))
        free(*object);
    mDestroyedComponents.clear();
}

} // namespace Engine
