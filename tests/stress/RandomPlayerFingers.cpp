// What the random player does with whatever is on the screen.

#include "stress/RandomPlayer.hpp"

#include "engine/base/Screen.hpp"
#include "engine/ui/Canvas.hpp"

namespace Deepcall::Testing {
namespace {

constexpr int SecondFinger = 1;
constexpr int RestingFinger = 2;

/// The cells of a grid, and the lines of a list, are one kind.
std::string kindOf(const Stage::Control& control) {
    return control.object->GetInParents<Canvas>()->Object().pName + "/" + control.object->pName;
}

} // namespace

/// It is curious about what it has seldom pressed, and tires of a screen by and by.
std::optional<Stage::Control> RandomPlayer::chooseControl() {
    struct Kind {
        std::vector<Stage::Control> controls;
        int weight = 0;
    };
    constexpr int Curiosity = 60;
    constexpr int Patience = 6;
    std::map<std::string, Kind> byName;
    for (const Stage::Control& control : pGame.Controls()) {
        const std::string name = kindOf(control);
        Kind& kind = byName[name];
        kind.controls.push_back(control);
        if (control.object->pName == "Close")
            kind.weight = 1 + mMovesOnScreens * mMovesOnScreens / Patience;
        else
            kind.weight = control.enabled ? 10 + Curiosity / (1 + mPresses[name]) : 1;
    }
    if (byName.empty())
        return std::nullopt;

    std::vector<Kind> kinds;
    kinds.reserve(byName.size());
    for (auto& [name, kind] : byName)
        kinds.push_back(std::move(kind));
    const Stage::Control control = mDice.Pick(mDice.Draw(kinds).controls);
    ++mPresses[kindOf(control)];
    note(fmt::format("  {} {}", kindOf(control), control.caption));
    return control;
}

Vec2 RandomPlayer::anyPoint() {
    return {mDice.Range(0.0f, Screen::Size.x), mDice.Range(0.0f, Screen::Size.y)};
}

Vec2 RandomPlayer::anyTarget() {
    const std::optional<Stage::Control> control = chooseControl();
    return control ? control->point : anyPoint();
}

void RandomPlayer::pressControl() {
    const Vec2 point = anyTarget();
    for (int taps = mDice.OneIn(6) ? 2 : 1; taps > 0; --taps)
        pGame.Tap(point);
}

void RandomPlayer::holdControl() {
    const Vec2 point = anyTarget();
    pGame.Tap(point, mDice.Range(10, 120));
}

/// Both fingers come down in one frame, and leave together or one after the other.
void RandomPlayer::pressTwoControls() {
    const Vec2 first = anyTarget();
    const Vec2 second = anyTarget();
    Input::Current().Send(Input::FingerDown{SecondFinger, second});
    pGame.FingerDown(first);
    Input::Current().Send(Input::FingerUp{SecondFinger, second});
    pGame.Step(mDice.Below(3));
    pGame.FingerUp(first);
}

void RandomPlayer::dragControl() {
    const Vec2 from = anyTarget();
    const Vec2 to = mDice.OneIn(2) ? anyTarget() : anyPoint();
    pGame.Drag(from, to, mDice.Range(1, 20));
}

/// A finger stays on a control while the others go on, until this move comes up again.
void RandomPlayer::restFinger() {
    if (const std::optional<Vec2> point = std::exchange(mRestingFinger, std::nullopt))
        return pGame.FingerUp(*point, RestingFinger);
    mRestingFinger = anyTarget();
    pGame.FingerDown(*mRestingFinger, RestingFinger);
}

void RandomPlayer::tapAnywhere() {
    pGame.Tap(anyPoint());
}

void RandomPlayer::turnWheel() {
    Input::Current().Send(Input::Wheel{anyTarget(), mDice.Range(-8.0f, 8.0f)});
    pGame.Step();
}

void RandomPlayer::pressKey() {
    const Key key{mDice.Below(static_cast<int>(Key::Enter) + 1)};
    pGame.HoldKey(key, mDice.Range(1, 30));
}

void RandomPlayer::type() {
    constexpr std::array Texts{"ゆう", "A", " ", "\"\\{},", "%00&at=", "😀", "とてもとてもながいなまえのゆうしゃ"};
    pGame.Type(mDice.Pick(Texts));
}

void RandomPlayer::loseFocus() {
    pGame.FingerDown(anyTarget());
    Input::Current().Send(Input::FocusLost{});
    mRestingFinger.reset();
    pGame.Step(2);
}

} // namespace Deepcall::Testing
