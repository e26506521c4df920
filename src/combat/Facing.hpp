#pragma once

#include "core/services/AppUtility.hpp"

#include <string>

namespace Deepcall {

/// A direction, with the geometry that attacks are laid out in.
struct Facing {
    using Direction = Defines::Direction;

    Direction direction = Direction::None;

    template <class T>
    constexpr T Pick(T up_, T down_, T left_, T right_) const {
        switch (direction) {
        case Direction::Up: return up_;
        case Direction::Down: return down_;
        case Direction::Right: return right_;
        default: return left_;
        }
    }

    bool IsVertical() const { return Pick(true, true, false, false); }
    bool IsLeft() const { return direction == Direction::Left; }
    Vec2 Ahead(float distance_) const { return AppUtility::GetDirectionVector(direction) * distance_; }
    /// To the right hand when facing up or down, and else up the screen.
    Vec2 Aside(float distance_) const { return Pick<Vec2>({1, 0}, {-1, 0}, {0, 1}, {0, 1}) * distance_; }
    /// The rotation that points a weapon or an arrow, which are drawn pointing left, this way.
    float Turn() const { return Pick(-90.0f, 90.0f, 0.0f, 180.0f); }
    /// A body's extent along this direction.
    float Depth(Vec2 size_) const { return IsVertical() ? size_.y : size_.x; }
    /// As in the names of attack cells, which a mirrored creature has for its right side too.
    std::string Letter() const { return Pick("U", "D", "L", "R"); }
};

} // namespace Deepcall
