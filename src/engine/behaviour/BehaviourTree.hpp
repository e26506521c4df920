#pragma once

#include "engine/scene/Component.hpp"

#include <any>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace Engine {

class BehaviourTree;

/// The named variables that the nodes of one tree share.
class Blackboard {
public:
    template <class T>
    void Set(std::string name, T value) {
        mValues.insert_or_assign(std::move(name), std::move(value));
    }

    /// A default `T` when the variable is missing or of another type.
    template <class T>
    T Get(std::string_view name) const {
        const auto found = mValues.find(name);
        const T* value = found == mValues.end() ? nullptr : std::any_cast<T>(&found->second);
        return value ? *value : T{};
    }

private:
    std::map<std::string, std::any, std::less<>> mValues;
};

/// A node of a behaviour graph; "Nodes.hpp" makes them.
class BehaviourNode {
public:
    enum class Status { Success, Failure, Running };

    virtual ~BehaviourNode() = default;
    virtual Status Tick(BehaviourTree& tree) = 0;
    /// Gives up a run that has not ended.
    virtual void Abort() {}
};

using BehaviourGraph = std::unique_ptr<BehaviourNode>;

/// Ticks a graph once a frame, starting it over in the frame after it has ended. Disabling it stops the running task.
class BehaviourTree : public Component {
public:
    Blackboard pBlackboard;
    /// While it answers true no leaf starts and no wait counts down; a running task is still ticked.
    std::function<bool()> pHold;

    void SetGraph(BehaviourGraph graph);
    /// Whether a new leaf may start now.
    bool MayAdvance() const;

    void Update() override;
    void OnDisable() override;

private:
    BehaviourGraph mGraph;
    bool mTicking = false;
    bool mAbortWanted = false;
};

/// A leaf that may take many frames. It runs until it calls `EndAction` or its tree stops it.
class ActionTask : public BehaviourNode {
public:
    Status Tick(BehaviourTree& tree) final;
    void Abort() final;

protected:
    virtual void OnStart() {}
    /// Every frame of the run, also the first unless `OnStart` ended it.
    virtual void OnTick() {}
    /// Only when stopped from outside, not after `EndAction`.
    virtual void OnStop() {}

    void EndAction(bool success) { mStatus = success ? Status::Success : Status::Failure; }
    BehaviourTree& Tree() const { return *mTree; }

private:
    BehaviourTree* mTree = nullptr;
    Status mStatus = Status::Failure;
};

} // namespace Engine
