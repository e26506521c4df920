#pragma once

#include <functional>
#include <utility>

namespace Engine {

using Action = std::function<void()>;

/// Runs a stored callback, if there is one, from a copy: the callback may overwrite or destroy its own field.
template <class Signature, class... Args>
void Call(std::function<Signature> callback, Args&&... args) {
    if (callback)
        callback(std::forward<Args>(args)...);
}

/// Forgets a stored callback and then runs it, so that it may store the next one.
template <class Signature, class... Args>
void CallOnce(std::function<Signature>& callback, Args&&... args) {
    Call(std::exchange(callback, {}), std::forward<Args>(args)...);
}

} // namespace Engine
