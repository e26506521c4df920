/*
 * Builds a table of the curve's running length at evenly spaced samples, then uses it backwards: a
 * share of the length is looked up, turned into a place between two samples and evaluated there.
 * Both steps use the same curve formula.
 */
#include "engine/tween/Spline.hpp"

namespace Engine {
namespace {

constexpr std::size_t SamplesPerSegment = 10;

} // namespace

Spline::Spline(Vec2 start, const std::vector<Vec2>& points) : mPoints{start}, mLengths{0} {
    for (const Vec2& point : points)
        if (Distance(point, mPoints.back()) > 1e-4f)
            mPoints.push_back(point);

    Vec2 previous = start;
    for (std::size_t sample = 1; sample <= (mPoints.size() - 1) * SamplesPerSegment; ++sample) {
        const Vec2 point = pointAt(static_cast<float>(sample) / SamplesPerSegment);
        mLengths.push_back(mLengths.back() + Distance(previous, point));
        previous = point;
    }
}

Vec2 Spline::At(float share) const {
    const float length = std::max(share, 0.0f) * mLengths.back();
    // The entry found is strictly longer than `length`, so the division below is never by zero.
    // With no point but the start, the table is just {0} and the search runs off its end, which
    // keeps `pointAt` from being called without a segment.
    const auto after = std::ranges::upper_bound(mLengths, length);
    if (after == mLengths.end())
        return mPoints.back();
    const auto before = std::prev(after);
    // With lengths 0, 2, 6 a length of 3 gives 1 + 1/4 = 1.25 samples, which is place 0.125.
    const float sample = static_cast<float>(before - mLengths.begin()) + (length - *before) / (*after - *before);
    return pointAt(sample / SamplesPerSegment);
}

Vec2 Spline::pointAt(float place) const {
    const std::size_t last = mPoints.size() - 1;
    // The end of the curve, place 2 for three points, belongs to segment 1 with t = 1.
    const std::size_t segment = std::min(static_cast<std::size_t>(place), last - 1);
    const float t = place - static_cast<float>(segment);
    const Vec2 b = mPoints[segment];
    const Vec2 c = mPoints[segment + 1];
    // Beyond its ends the curve is taken to go straight on.
    const Vec2 a = segment > 0 ? mPoints[segment - 1] : 2.0f * b - c;
    const Vec2 d = segment + 1 < last ? mPoints[segment + 2] : 2.0f * c - b;
    return b + 0.5f * t * (c - a + t * (2.0f * a - 5.0f * b + 4.0f * c - d + t * (3.0f * (b - c) + d - a)));
}

} // namespace Engine
