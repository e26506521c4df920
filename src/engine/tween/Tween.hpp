#pragma once

#include "engine/base/Callback.hpp"
#include "engine/scene/Ref.hpp"
#include "engine/tween/Ease.hpp"

#include <memory>

namespace Engine {

class TweenNode;

enum class Loop { Restart, BackAndForth };

/// A handle to a value animation or a sequence of them (made in "Tweens.hpp"). The animation plays by itself
/// from the moment it is made, until it is put into a sequence; dropping the handle does not stop it. On an empty
/// handle or a finished animation `Kill` and `IsPlaying` are safe.
class Tween {
public:
    static constexpr int Forever = -1;

    Tween() = default;
    explicit Tween(std::shared_ptr<TweenNode> node) : mNode(std::move(node)) {}

    /// Of a value animation; out-quad unless set.
    Tween& SetEase(Ease ease);
    /// Plays `count` times in all. Only a value animation can go back and forth.
    Tween& SetLoops(int count, Loop loop = Loop::Restart);
    Tween& SetDelay(float seconds);
    Tween& OnComplete(Action action);
    /// Runs when it is cut off before its end: by `Kill`, `Tweens::KillAll` or the death of its owner. The owner
    /// may therefore be gone: capture handles.
    Tween& OnKill(Action action);

    // Sequences. An item whose target is gone does nothing, but still takes its time.

    /// Starts when everything before it has ended.
    Tween& Append(const Tween& item);
    /// Starts together with the item appended last.
    Tween& Join(const Tween& item);
    Tween& Insert(float atSeconds, const Tween& item);
    Tween& AppendInterval(float seconds);
    Tween& AppendCallback(Action action);

    /// Stops where it is, without completing.
    void Kill();
    bool IsPlaying() const;

private:
    TweenNode& node() const;

    std::shared_ptr<TweenNode> mNode;
};

} // namespace Engine
