#pragma once

#include <initializer_list>
#include <limits>

namespace Master {

/// The rate that applies to every level step up to and including `lastStep`. Step i leads from level i to i + 1.
struct GrowthBand {
    int lastStep;
    float rate;
};

using GrowthCurve = std::initializer_list<GrowthBand>;
inline constexpr int EveryLaterStep = std::numeric_limits<int>::max();

constexpr float RateAt(GrowthCurve curve, int step) {
    const GrowthBand* band = curve.begin();
    while (step > band->lastStep)
        ++band;
    return band->rate;
}

// Both go step by step in a fixed precision: results are truncated, so a closed form would shift some of them by one.

constexpr double Compounded(double start, int level, GrowthCurve curve) {
    for (int step = 1; step < level; ++step)
        start *= static_cast<double>(RateAt(curve, step));
    return start;
}

constexpr float Summed(float start, int level, GrowthCurve curve) {
    for (int step = 1; step < level; ++step)
        start += RateAt(curve, step);
    return start;
}

} // namespace Master
