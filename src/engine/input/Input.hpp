#pragma once

#include "engine/base/Math.hpp"
#include "engine/scene/PerGame.hpp"

#include <bitset>
#include <deque>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace Engine {

enum class Key { Up, Down, Left, Right, Space, Backspace, Enter };

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    /// Screen pixels.
    Vec2 position;

    bool IsOver() const { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }
};

/// What the player does in this frame. The mouse is a finger. A press and its release never share a frame: the
/// release waits for the next, so every touch and key is seen to begin and to end.
class Input {
public:
    struct FingerDown {
        int fingerId;
        Vec2 position;
    };
    struct FingerMove {
        int fingerId;
        Vec2 position;
    };
    struct FingerUp {
        int fingerId;
        Vec2 position;
    };
    struct KeyDown {
        Key key;
    };
    struct KeyUp {
        Key key;
    };
    /// Notches, positive away from the player.
    struct Wheel {
        Vec2 position;
        float notches;
    };
    struct Typed {
        std::string text;
    };
    /// The input method's unfinished text.
    struct Composing {
        std::string text;
    };
    /// Releases everything held.
    struct FocusLost {};
    using Event = std::variant<FingerDown, FingerMove, FingerUp, KeyDown, KeyUp, Wheel, Typed, Composing, FocusLost>;

    static Input& Current() { return PerGame<Input>(); }

    /// Oldest first; a touch that ends is listed for that one frame.
    const std::vector<Touch>& Touches() const { return mTouches; }
    /// Where a finger last came down or moved.
    Vec2 PointerPosition() const { return mPointer; }
    float WheelNotches() const { return mWheel; }

    bool IsHeld(Key key) const { return mHeld[static_cast<std::size_t>(key)]; }
    /// True in the frame in which the key went down.
    bool WasPressed(Key key) const { return mPressed[static_cast<std::size_t>(key)]; }
    /// The key counts as up until it is pressed anew, so that one press does not act in two places.
    void Consume(Key key);

    const std::string& TypedText() const { return mTyped; }
    const std::string& Composition() const { return mComposition; }
    /// The screen area of the field that is being typed into; the window opens the input method there.
    std::optional<Rect> pTextEntryArea;

    /// From the window or a test; it takes effect in a following frame.
    void Send(Event event) { mEvents.push_back(std::move(event)); }
    void BeginFrame();

private:
    /// Each answers false when the event has to wait for the next frame.
    bool apply(const FingerDown& event);
    bool apply(const FingerMove& event);
    bool apply(const FingerUp& event);
    bool apply(const KeyDown& event);
    bool apply(const KeyUp& event);
    bool apply(const Wheel& event);
    bool apply(const Typed& event);
    bool apply(const Composing& event);
    bool apply(const FocusLost& event);
    Touch* find(int fingerId);

    static constexpr std::size_t KeyCount = static_cast<std::size_t>(Key::Enter) + 1;

    std::deque<Event> mEvents;
    std::vector<Touch> mTouches;
    std::bitset<KeyCount> mHeld;
    std::bitset<KeyCount> mPressed;
    Vec2 mPointer;
    float mWheel = 0;
    std::string mTyped;
    std::string mComposition;
};

} // namespace Engine
