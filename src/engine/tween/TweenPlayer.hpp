/*
 * Shares ownership of the running nodes and drives them by elapsed seconds, until they end or a
 * sequence takes them over.
 */
#pragma once

#include "engine/tween/Tween.hpp"

#include <vector>

namespace Engine {

/// Plays the tweens that are in no sequence, oldest first.
class TweenPlayer {
public:
    TweenPlayer() = default;
    // A copy would share the nodes, and destroying it would release callbacks still in use.
    TweenPlayer(const TweenPlayer&) = delete;
    TweenPlayer& operator=(const TweenPlayer&) = delete;
    ~TweenPlayer();

    Tween Start(std::shared_ptr<TweenNode> node);
    void Advance(float seconds);
    void KillIf(const std::function<bool(const TweenNode&)>& condition);
    std::size_t PlayingCount() const;

private:
    struct Entry {
        std::shared_ptr<TweenNode> node;
        // Total seconds since the start, delay included, as `PlayTo` expects.
        double time = 0;
    };

    std::vector<Entry> mEntries;
};

} // namespace Engine
