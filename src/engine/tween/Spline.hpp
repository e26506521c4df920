#pragma once

#include "engine/base/Math.hpp"

#include <vector>

namespace Engine {

/// A Catmull-Rom curve through points, measured so that it can be walked at an even speed.
class Spline {
public:
    /// A point that repeats the one before it is left out.
    Spline(Vec2 start, const std::vector<Vec2>& points);

    /// The point after that share of the length.
    Vec2 At(float share) const;

private:
    /// `place` counts segments: 1.5 is the middle of the second.
    Vec2 pointAt(float place) const;

    std::vector<Vec2> mPoints;
    std::vector<float> mLengths; // up to each sample
};

} // namespace Engine
