/*
 * Plays nodes by absolute time since their start, not by steps. The base class takes off the
 * delay, splits the rest into loops and fires completion; a value tween turns the time within a
 * loop into eased progress, and a sequence hands it to its items, less their start. A completed
 * node can be rewound, a killed one cannot.
 */
#include "engine/tween/TweenNode.hpp"

namespace Engine {

double TweenNode::TotalDuration() const {
    // The delay counts once: 0.5 s and three loops of 2 s make 6.5 s.
    return pLoops == Tween::Forever ? std::numeric_limits<double>::infinity() : pDelay + loopDuration() * pLoops;
}

void TweenNode::PlayTo(double time) {
    // One call may finish several loops. With a delay of 1, loops of 2 s and time 6, `inLoop` is
    // 5, then 3, then 1, where it stops.
    while (IsPlaying()) {
        const double duration = loopDuration();
        // A sequence with an endless item has infinite duration, and 0 times infinity is not a
        // number, hence the case for no loops done.
        const double inLoop = time - pDelay - (mLoopsDone == 0 ? 0 : mLoopsDone * duration);
        if (inLoop < -Slack)
            return;
        const bool loopEnds = inLoop >= duration - Slack;
        playLoopTo(loopEnds ? duration : inLoop, pLoop == Loop::BackAndForth && mLoopsDone % 2 == 1);
        // A callback run by the loop may have killed this node, which must then not complete.
        if (!loopEnds || !IsPlaying())
            return;

        if (++mLoopsDone == pLoops) {
            // Set before the callback, so that a `Kill` from inside it does nothing.
            mState = State::Complete;
            if (pOwner)
                Call(pOnComplete);
            return;
        }
        rewindLoop();
        // An endless loop of no length would never leave this `while`; it plays once per call
        // instead.
        if (duration == 0 && pLoops == Tween::Forever)
            return;
    }
}

void TweenNode::Rewind() {
    if (mState == State::Killed)
        return;
    mState = State::Playing;
    mLoopsDone = 0;
    rewindLoop();
}

void TweenNode::Kill() {
    if (!IsPlaying())
        return;
    mState = State::Killed;
    killParts();
    CallOnce(pOnKill);
}

void TweenNode::Release() {
    pOnComplete = {};
    pOnKill = {};
}

void ValueTween::playLoopTo(double time, bool backwards) {
    if (!pOwner || !mBegin)
        return;
    // Kept through rewinding, so every loop starts from the values read the first time.
    if (!mApply)
        mApply = mBegin();
    // The comparison also covers a duration of 0, which would divide by zero.
    const auto progress = static_cast<float>(time >= mSeconds ? 1 : time / mSeconds);
    mApply(Eased(pEase, backwards ? 1 - progress : progress));
}

void ValueTween::Release() {
    TweenNode::Release();
    mBegin = {};
    mApply = {};
}

void SequenceTween::Append(std::shared_ptr<TweenNode> item) {
    mLastAppendedAt = mDuration;
    Join(std::move(item));
}

void SequenceTween::Insert(double at, std::shared_ptr<TweenNode> item) {
    Check(!item->pIsNested, "put a tween into two sequences");
    item->pIsNested = true;
    // The item's length is read now; a delay or loops set on it later do not lengthen the
    // sequence.
    mDuration = std::max(mDuration, at + item->TotalDuration());
    mItems.insert(std::ranges::upper_bound(mItems, at, {}, &Item::start), {at, std::move(item)});
}

void SequenceTween::playLoopTo(double time, bool /*backwards*/) {
    // A callback may kill this sequence or add to it.
    for (std::size_t i = 0; i < mItems.size() && IsPlaying() && mItems[i].start <= time + Slack; ++i) {
        // A copy, because a callback that adds an item may move the vector's storage.
        const Item item = mItems[i];
        item.node->PlayTo(time - item.start);
    }
}

void SequenceTween::rewindLoop() {
    for (const Item& item : mItems)
        item.node->Rewind();
}

void SequenceTween::killParts() {
    for (const Item& item : std::vector(mItems))
        item.node->Kill();
}

void SequenceTween::Release() {
    TweenNode::Release();
    for (const Item& item : std::exchange(mItems, {}))
        item.node->Release();
}

} // namespace Engine
