#pragma once

#include "core/Prelude.hpp"
#include "engine/base/Callback.hpp"
#include "engine/scene/Ref.hpp"
#include "masterdata/Avatar.hpp"
#include "masterdata/SW.hpp"

#include <string>
#include <string_view>
#include <vector>

namespace Deepcall {

class Npc;

/// A conversation or a scene, written from top to bottom. Each step starts when the one before it has ended.
///
///     Script(npc).Say(Speaker::Buyer, {"こんにちは"}).Set(BuyerStatus, Idle).Do(openPicker).Play();
///
/// A script that has a partner, or is between `Pause` and `Resume`, is cut off by a change of map and by the defeat of
/// the party, and one with a partner also once the partner is gone: it releases its pause and does nothing more.
///
/// This is checked before every step and before either answer of `Ask`, so what is given to `Do`, `Require`, `Await` or
/// `Ask` may hold the partner's `Npc&` and the leader. A callback that outlives its step, such as one handed to a
/// screen, is not covered: it holds a `Ref<Npc>`, and starts a new script with it.
class Script {
public:
    using Lines = std::vector<std::string>;

    struct Line {
        std::string_view speaker;
        std::string text;
    };

    Script() = default;
    explicit Script(const Ref<Npc>& partner_) : mPartner(partner_) {}
    explicit Script(Npc& partner_);

    // Each of these is one opening of the message window.

    Script& Say(std::string_view speaker_, Lines lines_);
    Script& Narrate(std::string line_) { return Say({}, {std::move(line_)}); }
    Script& Dialogue(const std::vector<Line>& lines_);
    /// The script ends in the answer, and its pause before the question.
    Script& Ask(std::string_view speaker_, Lines lines_, Action yes_, Action no_ = {});

    Script& Do(Action action_);
    Script& Set(SW::Index index_, std::int64_t value_);
    Script& Unlock(Master::Avatar::Type portrait_);
    template <class Screen>
    Script& Open(Ref<Screen> screen_) {
        return Do([screen_] { screen_->Show(); });
    }

    Script& Wait(float seconds_);
    /// Starts something, and goes on when that calls `done`.
    Script& Await(std::function<void(Action done)> start_);
    /// Ends the script here unless the condition holds by then.
    Script& Require(std::function<bool()> condition_);
    /// Stops the world until `Resume`, an `Ask` or the script's end.
    Script& Pause();
    Script& Resume();

    void Play() const;

private:
    class Playback;
    using Step = std::function<void(Playback&)>;

    Script& add(Step step_);

    Ref<Npc> mPartner;
    std::vector<Step> mSteps;
};

} // namespace Deepcall
