#pragma once

#include "engine/tween/Tweens.hpp"

namespace Engine {

/// One animation on its own time line: delay, loops, completion and killing. What it plays is up to the subclass.
class TweenNode {
public:
    explicit TweenNode(Entity& owner) : pOwner(&owner) {}
    virtual ~TweenNode() = default;

    Ref<Entity> pOwner;
    Ease pEase = Ease::OutQuad;
    int pLoops = 1;
    Loop pLoop = Loop::Restart;
    double pDelay = 0;
    Action pOnComplete;
    Action pOnKill;
    /// It is played by a sequence, not by the player.
    bool pIsNested = false;
    bool pIsTimer = false;

    bool IsPlaying() const { return mState == State::Playing; }
    /// Delay and loops included; infinite for an endless loop.
    double TotalDuration() const;

    /// Plays on up to that many seconds after its start.
    void PlayTo(double time);
    /// Makes it ready to be played again, from the same start values.
    void Rewind();
    void Kill();
    /// Lets go of the callbacks, which may hold handles to this very animation.
    virtual void Release();

protected:
    /// Steps of 1/60 s do not add up exactly; this keeps 0.2 s at twelve frames.
    static constexpr double Slack = 1e-5;

    virtual double loopDuration() const = 0;
    virtual void playLoopTo(double time, bool backwards) = 0;
    virtual void rewindLoop() {}
    virtual void killParts() {}

private:
    enum class State { Playing, Complete, Killed };

    State mState = State::Playing;
    int mLoopsDone = 0;
};

class ValueTween final : public TweenNode {
public:
    ValueTween(Entity& target, float seconds, std::function<Tweens::Apply()> begin)
        : TweenNode(target), mSeconds(std::max(seconds, 0.0f)), mBegin(std::move(begin)) {}

    void Release() override;

private:
    double loopDuration() const override { return mSeconds; }
    void playLoopTo(double time, bool backwards) override;

    double mSeconds;
    std::function<Tweens::Apply()> mBegin;
    Tweens::Apply mApply;
};

class SequenceTween final : public TweenNode {
public:
    using TweenNode::TweenNode;

    void Append(std::shared_ptr<TweenNode> item);
    void Join(std::shared_ptr<TweenNode> item) { Insert(mLastAppendedAt, std::move(item)); }
    void Insert(double at, std::shared_ptr<TweenNode> item);
    void Release() override;

private:
    struct Item {
        double start;
        std::shared_ptr<TweenNode> node;
    };

    double loopDuration() const override { return mDuration; }
    void playLoopTo(double time, bool backwards) override;
    void rewindLoop() override;
    void killParts() override;

    std::vector<Item> mItems; // by start, then in the order given
    double mDuration = 0;
    double mLastAppendedAt = 0;
};

} // namespace Engine
