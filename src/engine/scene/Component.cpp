/*
 * Folds the awake, enabled, destroyed and hierarchy flags into one running state and reports its
 * changes as `OnEnable` or `OnDisable`.
 */
#include "engine/scene/Component.hpp"

#include "engine/scene/Scene.hpp"

namespace Engine {

void Component::SetEnabled(bool enabled) {
    mEnabled = enabled;
    refreshRunning();
}

void Component::DestroyComponent() {
    if (IsDestroyed())
        return;
    mDestroyed = true;
    Scene::Current().mDestroyedComponents.emplace_back(this);
    refreshRunning();
}

bool Component::IsDestroyed() const {
    return mDestroyed || mObject->IsDestroyed();
}

void Component::wake() {
    if (IsDestroyed())
        return;
    Awake();
    // Set after `Awake`, so toggling the component inside `Awake` triggers neither callback.
    mAwake = true;
    refreshRunning();
}

void Component::refreshRunning() {
    const bool running = mAwake && mEnabled && !mDestroyed && mObject->IsActiveInHierarchy();
    if (running == mRunning)
        return;
    // Stored before the callbacks: an `OnEnable` that disables its own component then gets a
    // proper `OnDisable`.
    mRunning = running;
    if (running) {
        if (mSteps != 0)
            Scene::Current().list(*this);
        OnEnable();
    } else {
        OnDisable();
    }
}

} // namespace Engine
