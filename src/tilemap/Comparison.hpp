#pragma once

#include "engine/base/Color.hpp"
#include "engine/scene/Ref.hpp"
#include "tilemap/Fwd.hpp"

namespace Tessary {

inline constexpr float SquaredTolerance = 9.9999994e-11f;

inline bool Near(Vec2 a, Vec2 b) {
    return Dot(a - b, a - b) < SquaredTolerance;
}

inline bool Near(Color a, Color b) {
    const Color d = a - b;
    return d.r * d.r + d.g * d.g + d.b * d.b + d.a * d.a < SquaredTolerance;
}

/// A component counts as none from the moment it is destroyed, though its handle lasts until the frame ends.
template <class T>
T* Live(const Ref<T>& handle) {
    T* component = handle;
    return component && !component->IsDestroyed() ? component : nullptr;
}

} // namespace Tessary
