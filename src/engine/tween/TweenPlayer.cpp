/*
 * Keeps a list of nodes, each with its own clock, and moves them all on once per call of
 * `Advance`. Ended nodes are removed only after the pass, so indices stay valid while callbacks
 * run.
 */
#include "engine/tween/TweenPlayer.hpp"

#include "engine/tween/TweenNode.hpp"

namespace Engine {

TweenPlayer::~TweenPlayer() {
    // A callback may hold a handle to its own node; without this such a cycle would keep the node
    // alive.
    for (const Entry& entry : mEntries)
        entry.node->Release();
}

Tween TweenPlayer::Start(std::shared_ptr<TweenNode> node) {
    mEntries.push_back({node});
    return Tween(std::move(node));
}

void TweenPlayer::Advance(float seconds) {
    // Callbacks add entries; those first play in the next frame.
    for (std::size_t i = 0, count = mEntries.size(); i < count; ++i) {
        // Refers to the node and not to the entry, since a callback that starts a tween may move
        // the entries.
        TweenNode& node = *mEntries[i].node;
        if (node.pIsNested)
            continue;
        if (node.pOwner)
            node.PlayTo(mEntries[i].time += seconds);
        else
            node.Kill();
    }
    std::erase_if(mEntries, [](const Entry& entry) {
        // Tested first: a nested node now belongs to its sequence and must keep its callbacks, so
        // it is dropped without `Release`.
        if (entry.node->pIsNested)
            return true;
        if (!entry.node->IsPlaying())
            entry.node->Release();
        return !entry.node->IsPlaying();
    });
}

void TweenPlayer::KillIf(const std::function<bool(const TweenNode&)>& condition) {
    // Tweens started by a kill action lie beyond `count` and are spared.
    for (std::size_t i = 0, count = mEntries.size(); i < count; ++i) {
        TweenNode& node = *mEntries[i].node;
        if (!node.pIsNested && condition(node))
            node.Kill();
    }
}

std::size_t TweenPlayer::PlayingCount() const {
    return static_cast<std::size_t>(std::ranges::count_if(
        mEntries, [](const Entry& entry) { return !entry.node->pIsNested && entry.node->IsPlaying(); }));
}

} // namespace Engine
