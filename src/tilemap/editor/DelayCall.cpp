/*
 * Callbacks wait in per-game state rather than in the component, so they can be queued before an
 * instance exists; the instance's Update then drains them once a frame.
 */
#include "tilemap/editor/DelayCall.hpp"

#include "engine/scene/GameObject.hpp"
#include "engine/scene/PerGame.hpp"
#include "tilemap/Event.hpp"

#include <mutex>

namespace Tessary {
namespace {

struct Queue {
    Ref<DelayCall> instance;
    DelayCall::Redirect redirect;
    std::mutex mutex;
    Event<> pending;
};

// Empties the queue under the lock but hands the callbacks out to run unlocked. A callback that
// calls AddListener would otherwise lock the same mutex twice; as it is, what it queues waits for
// the next Update.
Event<> takePending() {
    auto& queue = PerGame<Queue>();
    const std::scoped_lock lock(queue.mutex);
    return queue.pending.Take();
}

} // namespace

void DelayCall::Initialize() {
    Ref<DelayCall>& instance = PerGame<Queue>().instance;
    if (instance)
        return;
    GameObject& object = GameObject::Create("DelayCall");
    object.pHideFlags = {.hiddenInTree = true, .notEditable = true, .notSaved = true};
    instance = &object.Add<DelayCall>();
}

int DelayCall::AddListener(DelayCallFunction function) {
    auto& queue = PerGame<Queue>();
    if (queue.redirect) {
        queue.redirect(std::move(function));
        // A redirected callback never enters the queue, so there is no queue ticket to answer.
        return 0;
    }
    const std::scoped_lock lock(queue.mutex);
    return queue.pending.Add(std::move(function));
}

void DelayCall::RemoveListener(int ticket) {
    auto& queue = PerGame<Queue>();
    const std::scoped_lock lock(queue.mutex);
    queue.pending.Remove(ticket);
}

DelayCall::Redirect& DelayCall::overrideAddListener() {
    return PerGame<Queue>().redirect;
}

void DelayCall::Update() {
    takePending().Raise();
}

} // namespace Tessary
