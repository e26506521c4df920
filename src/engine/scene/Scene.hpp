#pragma once

#include "engine/base/Callback.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/PerGame.hpp"

#include <map>

namespace Engine {

/// The one scene: it owns every object and calls the components' steps.
class Scene {
public:
    Scene();
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    static Scene& Current() { return PerGame<Scene>(); }

    /// The first active object of that name, parents before children. It searches the whole scene.
    static GameObject* Find(std::string_view name);
    /// Active or not, oldest first.
    static std::vector<GameObject*> FindWithTag(std::string_view tag);

    /// The first running `T`. It searches the whole scene.
    template <class T>
    static T* FindRunning() {
        for (T* found : Current().mRoot->GetAllInChildren<T>())
            if (found->IsRunning())
                return found;
        return nullptr;
    }

    /// Runs `build`; the components that it adds wake afterwards, in order, with their fields filled in.
    static void Build(const Action& build);

    /// The unnamed object above all roots.
    GameObject& Root() const { return *mRoot; }
    std::size_t ObjectCount() const { return mObjectCount; }

    // The phases of a frame, run by the `Runtime`.
    void RunStarts();
    void RunUpdates();
    void RunLateUpdates();
    void RemoveDestroyed();
    /// Frees everything without calling a step.
    void Clear();

private:
    friend class Component;
    friend class GameObject;

    void list(Component& component);
    void runStep(std::vector<Ref<Component>>& listed, Component::Step step, void (Component::*call)());
    static void notifyDestroyed(Component& component);
    void free(GameObject& object);

    GameObject* mRoot;
    std::size_t mObjectCount = 0;
    int mBuildDepth = 0;
    std::vector<Ref<Component>> mUnwoken;
    std::vector<Ref<Component>> mStarts;
    std::vector<Ref<Component>> mUpdates;
    std::vector<Ref<Component>> mLateUpdates;
    std::vector<GameObject*> mDestroyedObjects;
    std::vector<Ref<Component>> mDestroyedComponents;

    struct Tagged {
        GameObject* object;
        std::string tag;
    };
    std::map<std::uint64_t, Tagged> mTags; // by instance id
};

} // namespace Engine
