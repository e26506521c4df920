#pragma once

#include "engine/base/Callback.hpp"
#include "engine/behaviour/BehaviourTree.hpp"

#include <vector>

/// The words that behaviour graphs are written in.
namespace Engine::Behaviour {

using Graphs = std::vector<BehaviourGraph>;

/// Runs its children until one fails. A running child is resumed, not started over.
BehaviourGraph Sequence(Graphs children);
/// Runs its children until one succeeds.
BehaviourGraph Selector(Graphs children);
BehaviourGraph Condition(std::function<bool()> test);
/// Always succeeds.
BehaviourGraph Do(Action action);
BehaviourGraph Wait(float seconds);
/// Draws its length anew for each run.
BehaviourGraph Wait(float least, float most);

template <std::derived_from<ActionTask> T, class... Args>
BehaviourGraph Task(Args&&... args) {
    return std::make_unique<T>(std::forward<Args>(args)...);
}

template <std::same_as<BehaviourGraph>... Children>
Graphs ListOf(Children... children) {
    Graphs list;
    (list.push_back(std::move(children)), ...);
    return list;
}

template <std::same_as<BehaviourGraph>... Children>
BehaviourGraph Sequence(Children... children) {
    return Sequence(ListOf(std::move(children)...));
}

template <std::same_as<BehaviourGraph>... Children>
BehaviourGraph Selector(Children... children) {
    return Selector(ListOf(std::move(children)...));
}

} // namespace Engine::Behaviour
