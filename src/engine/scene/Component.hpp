#pragma once

#include "engine/scene/Ref.hpp"

namespace Engine {

class Collider;
class GameObject;

/// A piece of behaviour or data on a `GameObject`. Override the steps you need; only a class that overrides
/// a per-frame step is visited each frame. A destructor must not touch the scene: use `OnDestroy`.
class Component : public Entity {
public:
    /// Valid from `Awake` on, and right after `GameObject::Add`; not in the constructor.
    GameObject& Object() const { return *mObject; }

    bool IsEnabled() const { return mEnabled; }
    void SetEnabled(bool enabled);
    /// Awake, enabled, not destroyed, and on an object that is active in the hierarchy.
    bool IsRunning() const { return mRunning; }

    /// Stops the component now and takes it off its object at the end of the frame.
    void DestroyComponent();
    /// True from the call that destroys it, or its object, until its handles expire at the frame's end.
    bool IsDestroyed() const;

    /// Once, when added, active or not; inside a template or `Scene::Build`, when the building is done.
    virtual void Awake() {}
    virtual void OnEnable() {}
    /// Once, before its first per-frame step.
    virtual void Start() {}
    virtual void Update() {}
    /// After every `Update` and the tweens.
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    /// At the end of the frame in which it was destroyed; not when the whole game ends.
    virtual void OnDestroy() {}

    /// Gives a cloned object a twin of this component. A class that does not override it is left off the clone.
    virtual void CloneOnto(GameObject& /*object*/) const {}

    /// Contacts of this object with another, one of the two carrying a trigger. An object with several colliders
    /// counts once. Stay comes in every step of the contact, the first included.
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}

protected:
    /// The object's world transform has become stale. Not repeated until somebody has read it again.
    virtual void OnMoved() {}
    virtual void OnParentChanged(bool /*keptWorldPlacement*/) {}

private:
    friend class GameObject;
    friend class Scene;

    /// The per-frame steps that the class overrides, and those that it is listed for.
    enum Step : std::uint8_t { StartStep = 1, UpdateStep = 2, LateUpdateStep = 4 };

    void wake();
    void refreshRunning();

    GameObject* mObject = nullptr;
    std::uint8_t mSteps = 0;
    std::uint8_t mListedSteps = 0;
    bool mEnabled = true;
    bool mAwake = false;
    bool mRunning = false;
    bool mDestroyed = false;
};

} // namespace Engine
