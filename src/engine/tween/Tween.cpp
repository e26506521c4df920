/*
 * Handles here are thin: the setters write into a shared node and return the handle for chaining,
 * while the factories build a node and give it to the game's player. Sequence calls pass the
 * item's node on to the sequence's node. Intervals, callbacks, delayed calls and timers are all
 * the same thing, a value tween that animates nothing and only waits.
 */
#include "engine/tween/Tween.hpp"

#include "engine/scene/PerGame.hpp"
#include "engine/tween/TweenNode.hpp"
#include "engine/tween/TweenPlayer.hpp"

namespace Engine {
namespace {

SequenceTween& asSequence(TweenNode& node) {
    auto* sequence = dynamic_cast<SequenceTween*>(&node);
    Check(sequence != nullptr, "added an item to a tween that is no sequence");
    return *sequence;
}

/// Lets time pass and then runs `action`.
std::shared_ptr<TweenNode> pause(Entity& owner, float seconds, Action action) {
    // Without a begin function nothing is applied, but the duration still runs and completion
    // still fires.
    auto node = std::make_shared<ValueTween>(owner, seconds, nullptr);
    node->pOnComplete = std::move(action);
    return node;
}

} // namespace

// Setters and sequence calls need a node and come through here; `Kill` and `IsPlaying` test
// `mNode` themselves, so they accept an empty handle.
TweenNode& Tween::node() const {
    Check(mNode != nullptr, "used a tween handle that is empty");
    return *mNode;
}

Tween& Tween::SetEase(Ease ease) {
    node().pEase = ease;
    return *this;
}

Tween& Tween::SetLoops(int count, Loop loop) {
    // A sequence ignores the direction it is told to play in.
    Check(loop == Loop::Restart || dynamic_cast<ValueTween*>(&node()), "a sequence cannot play backwards");
    // Any negative count means endless, and 0 becomes 1, because the node compares its finished
    // loops with this number only after adding one.
    node().pLoops = count < 0 ? Forever : std::max(count, 1);
    node().pLoop = loop;
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    node().pDelay = seconds;
    return *this;
}

Tween& Tween::OnComplete(Action action) {
    node().pOnComplete = std::move(action);
    return *this;
}

Tween& Tween::OnKill(Action action) {
    node().pOnKill = std::move(action);
    return *this;
}

Tween& Tween::Append(const Tween& item) {
    asSequence(node()).Append(item.mNode);
    return *this;
}

Tween& Tween::Join(const Tween& item) {
    asSequence(node()).Join(item.mNode);
    return *this;
}

Tween& Tween::Insert(float atSeconds, const Tween& item) {
    asSequence(node()).Insert(atSeconds, item.mNode);
    return *this;
}

Tween& Tween::AppendInterval(float seconds) {
    // The pause goes straight into the sequence and never enters the player's list.
    return Append(Tween(pause(*node().pOwner, seconds, {})));
}

Tween& Tween::AppendCallback(Action action) {
    // Lasting 0 seconds, it completes as soon as the sequence reaches it and does not push later
    // items back.
    return Append(Tween(pause(*node().pOwner, 0, std::move(action))));
}

void Tween::Kill() {
    // The kill action may reassign this very handle.
    if (const std::shared_ptr<TweenNode> held = mNode)
        held->Kill();
}

bool Tween::IsPlaying() const {
    // A node whose owner has died still counts itself as playing until it is next advanced, so the
    // owner is asked as well.
    return mNode && mNode->IsPlaying() && mNode->pOwner;
}

Tween Tweens::Sequence(Entity& owner) {
    return PerGame<TweenPlayer>().Start(std::make_shared<SequenceTween>(owner));
}

Tween Tweens::DelayedCall(Entity& owner, float seconds, Action action) {
    return PerGame<TweenPlayer>().Start(pause(owner, seconds, std::move(action)));
}

Tween Tweens::Timer(Entity& owner, float seconds, Action action) {
    auto node = pause(owner, seconds, std::move(action));
    node->pIsTimer = true;
    return PerGame<TweenPlayer>().Start(std::move(node));
}

Tween Tweens::Animate(Entity& target, float seconds, std::function<Apply()> begin) {
    return PerGame<TweenPlayer>().Start(std::make_shared<ValueTween>(target, seconds, std::move(begin)));
}

void Tweens::KillAll() {
    // Sequences and delayed calls are not flagged as timers, so they are killed too.
    PerGame<TweenPlayer>().KillIf([](const TweenNode& node) { return !node.pIsTimer; });
}

void Tweens::KillOwnedBy(const Entity& owner) {
    PerGame<TweenPlayer>().KillIf([&owner](const TweenNode& node) { return node.pOwner == &owner; });
}

std::size_t Tweens::PlayingCount() {
    return PerGame<TweenPlayer>().PlayingCount();
}

} // namespace Engine
