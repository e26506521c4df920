#pragma once

#include "core/Prelude.hpp"
#include "engine/base/Math.hpp"
#include "engine/scene/Component.hpp"
#include "masterdata/Defines.hpp"

#include <optional>

namespace Engine {
struct Touch;
}

namespace Deepcall {

/// Turns one finger on the field into what the party's leader reads: a direction while it is dragged, and a tap for
/// one frame when a short touch ends. The mouse counts as a finger.
class InputController : public Component {
public:
    Defines::Direction GetDirection() const { return mDir; }
    bool IsUp() const { return mDir == Defines::Direction::Up; }
    bool IsRight() const { return mDir == Defines::Direction::Right; }
    bool IsDown() const { return mDir == Defines::Direction::Down; }
    bool IsLeft() const { return mDir == Defines::Direction::Left; }
    bool IsClick() const { return mTouch; }

    static bool IsPointerOverUIObject(Vec2 screen_position_);

    void Update() override;

private:
    void begin(const Touch& touch_);
    void drag(Vec2 screen_pos_);
    void end(Vec2 screen_pos_);

    std::optional<int> mFingerId; ///< Of the touch that is tracked.
    bool mDragged = false;
    Vec2 mTouchPos{};     ///< In the world: where the touch began, or where it last took a direction.
    Vec2 mLastMousePos{}; ///< On the screen: where the direction was last judged.
    Defines::Direction mDir = Defines::Direction::None;
    Defines::Direction mLastDir = Defines::Direction::None;
    bool mTouch = false;
};

} // namespace Deepcall
