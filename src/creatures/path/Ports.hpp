#pragma once

#include "core/Prelude.hpp"
#include "engine/base/Math.hpp"
#include "masterdata/Defines.hpp"

#include <array>

namespace Deepcall {

/// The order in which ties between sides are settled.
inline constexpr std::array Sides{Defines::Direction::Up, Defines::Direction::Down, Defines::Direction::Left,
                                  Defines::Direction::Right};

/// A value for each of the four sides.
template <class T>
struct PerSide {
    std::array<T, Sides.size()> values{};

    T& operator[](Defines::Direction side_) { return values[static_cast<std::size_t>(side_) - 1]; }
    const T& operator[](Defines::Direction side_) const { return values[static_cast<std::size_t>(side_) - 1]; }
};

using Ports = PerSide<Vec2>;

/// Where the feet of a body of `size_` stand when it is in line with the target and `gap_` away from it.
inline Ports PortsAround(Vec2 target_center_, Vec2 target_size_, Vec2 size_, float gap_) {
    const auto [x, y] = std::pair(target_center_.x, target_center_.y);
    return {{Vec2{x, y + target_size_.y / 2 + gap_}, Vec2{x, y - target_size_.y / 2 - size_.y - gap_},
             Vec2{x - target_size_.x / 2 - size_.x / 2 - gap_, y - size_.y / 2},
             Vec2{x + target_size_.x / 2 + size_.x / 2 + gap_, y - size_.y / 2}}};
}

} // namespace Deepcall
