/*
 * Builds scripts as lists of steps and runs them. Each builder method appends one closure; Play
 * copies the list into a Playback, whose Advance runs the next step. Immediate steps call Advance
 * themselves, while waiting steps hand out a callback that does so later. The Playback also owns
 * the pause, and lets go of it when the list ends or the script is cut off.
 */
#include "town/talk/Script.hpp"

#include "core/DirectorMain.hpp"
#include "core/state/GameData.hpp"
#include "creatures/heroes/Party.hpp"
#include "engine/tween/Tweens.hpp"
#include "town/npc/Npc.hpp"
#include "ui/dialogs/CanvasTalk.hpp"

#include <optional>

namespace Deepcall {

/// One run of a script. It is kept alive by the callback that it waits for.
class Script::Playback : public std::enable_shared_from_this<Playback> {
public:
    explicit Playback(Script script_) : mScript(std::move(script_)) {}

    // The index moves on before the step runs, because a step such as Do calls Advance again from
    // inside. A row of immediate steps therefore runs nested in a single call.
    void Advance() {
        if (mNext == mScript.mSteps.size() || isCutOff())
            Resume();
        else
            mScript.mSteps[mNext++](*this);
    }

    Action Next() {
        return [self = shared_from_this()] { self->Advance(); };
    }

    /// None for none, so that the window plays its own sound for that answer.
    Action Answer(Action answer_) {
        if (!answer_)
            return {};
        // An answer does not call Advance, so steps placed after an Ask never run.
        return [self = shared_from_this(), answer = std::move(answer_)] {
            if (!self->isCutOff())
                answer();
        };
    }

    // The pause lasts as long as an endless tween, because a change of map kills those: it is released even when the
    // fade or the delay that the script waits for never calls back.
    void Pause() {
        DirectorMain& director = DirectorMain::Instance();
        director.Pause();
        mPause = Tweens::Sequence(director).AppendInterval(1).SetLoops(Tween::Forever).OnKill([] {
            DirectorMain::Instance().Resume();
        });
    }

    void Resume() {
        // Emptying mPause before the kill makes a second call harmless, which matters because a
        // script may resume explicitly and then reach its end.
        if (std::optional<Tween> pause = std::exchange(mPause, std::nullopt))
            pause->Kill();
    }

private:
    bool isCutOff() const {
        // A nonzero id tells a partner that has gone from a script that never had one; in both
        // cases the Ref itself is empty.
        const bool hasPartner = mScript.mPartner.InstanceId() != 0;
        if (!hasPartner && !mPause)
            return false;
        const DirectorMain& director = DirectorMain::Instance();
        return director.IsChangingMap() || !director.pParty->GetLeader() || (hasPartner && !mScript.mPartner) ||
               (mPause && !mPause->IsPlaying());
    }

    Script mScript;
    std::size_t mNext = 0;
    std::optional<Tween> mPause;
};

Script::Script(Npc& partner_) : mPartner(&partner_) {}

Script& Script::Say(std::string_view speaker_, Lines lines_) {
    // The speaker is copied into a string, since the step can run long after the caller's view has
    // ended.
    return Await([speaker = std::string(speaker_), lines = std::move(lines_)](Action done) {
        DirectorMain::Instance().pCanvasTalk->Messages(lines, speaker, std::move(done));
    });
}

Script& Script::Dialogue(const std::vector<Line>& lines_) {
    // Two lists of equal length, where entry n of one belongs to entry n of the other.
    Lines speakers;
    Lines texts;
    for (const Line& line : lines_) {
        speakers.emplace_back(line.speaker);
        texts.push_back(line.text);
    }
    return Await([speakers, texts](Action done) {
        DirectorMain::Instance().pCanvasTalk->Messages(texts, speakers, std::move(done));
    });
}

Script& Script::Ask(std::string_view speaker_, Lines lines_, Action yes_, Action no_) {
    return add([speaker = std::string(speaker_), lines_, yes_, no_](Playback& playback) {
        playback.Resume();
        DirectorMain::Instance().pCanvasTalk->MessagesWithYesNo(lines_, speaker, playback.Answer(yes_),
                                                                playback.Answer(no_));
    });
}

Script& Script::Do(Action action_) {
    return add([action = std::move(action_)](Playback& playback) {
        action();
        playback.Advance();
    });
}

Script& Script::Set(SW::Index index_, std::int64_t value_) {
    return Do([=] { SW::Set(index_, value_); });
}

Script& Script::Unlock(Master::Avatar::Type portrait_) {
    return Do([=] { GameData::Instance().AddAvatar(portrait_); });
}

Script& Script::Wait(float seconds_) {
    return Await([=](Action done) { Tweens::DelayedCall(DirectorMain::Instance(), seconds_, std::move(done)); });
}

// The callback should be called once: every call advances the script by a step, so a second one
// would start the following step too early.
Script& Script::Await(std::function<void(Action)> start_) {
    return add([start = std::move(start_)](Playback& playback) { start(playback.Next()); });
}

Script& Script::Require(std::function<bool()> condition_) {
    return add([condition = std::move(condition_)](Playback& playback) {
        if (condition())
            playback.Advance();
        else
            playback.Resume();
    });
}

Script& Script::Pause() {
    return add([](Playback& playback) {
        playback.Pause();
        playback.Advance();
    });
}

Script& Script::Resume() {
    return add([](Playback& playback) {
        playback.Resume();
        playback.Advance();
    });
}

// Since the run has its own copy, the script may be a temporary. The Playback is left to the
// callbacks: when no step waits, it is gone as soon as Advance returns.
void Script::Play() const {
    std::make_shared<Playback>(*this)->Advance();
}

Script& Script::add(Step step_) {
    mSteps.push_back(std::move(step_));
    return *this;
}

} // namespace Deepcall
