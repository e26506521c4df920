/*
 * Walks an object along a planned path, a stretch each frame. `SearchPath` fills `mPath`, `mNext`
 * marks the point being walked to, and `Update` repeats the search, moves the object and reports
 * arrival. `NextStep` shares `walk` with `Update`, so a prediction follows the same rules as the
 * movement.
 */
#include "engine/path/PathMover.hpp"

#include "engine/path/PathGrid.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Time.hpp"

#include <utility>

namespace Engine {
namespace {

/// How many points of the path a walker may skip at once to go straight.
constexpr std::size_t LookAhead = 6;

} // namespace

void PathMover::SearchPath() {
    if (const auto* follower = Object().Get<DestinationFollower>(); follower && follower->pTarget)
        pDestination = follower->pTarget->Position();

    Vec2 point = Object().Position();
    PathGrid* grid = PathGrid::Main();
    // Also resets the search clock and the arrival report, so each new plan can report arrival
    // again.
    ClearPath();
    mPath = grid ? grid->FindPath(point, pDestination) : std::vector{pDestination};
    mHasPath = true;
    skipToFarthestVisible();
    // Skipped points do not count. From (0, 0) over (3, 0) to (3, 4) gives 7.
    for (std::size_t i = mNext; i < mPath.size(); ++i)
        mLength += Distance(std::exchange(point, mPath[i]), mPath[i]);
}

void PathMover::ClearPath() {
    mPath.clear();
    mNext = 0;
    mLength = 0;
    mSinceSearch = 0;
    mHasPath = false;
    mReported = false;
}

void PathMover::skipToFarthestVisible() {
    const PathGrid* grid = PathGrid::Main();
    const std::size_t end = std::min(mNext + LookAhead, mPath.size());
    // Stops at the first point out of sight, and never skips the last one.
    while (grid && mNext + 1 < end && grid->IsLineClear(Object().Position(), mPath[mNext + 1]))
        ++mNext;
}

PathMover::Step PathMover::NextStep(float seconds) const {
    // A copy, so that `walk` does not advance the real path.
    std::size_t next = mNext;
    return walk(pSpeed * seconds, next);
}

PathMover::Step PathMover::walk(float distance, std::size_t& next) const {
    Step step{Object().Position(), mDirection};
    for (; next < mPath.size(); ++next) {
        const Vec2 way = mPath[next] - step.position;
        const float length = Length(way);
        // Keeps the old direction when practically on the point, rather than divide by almost
        // nothing.
        if (length > 1e-3f)
            step.direction = way / length;
        if (length > distance) {
            step.position += step.direction * distance;
            break;
        }
        step.position = mPath[next];
        // The rest carries over: with 5 to walk and points 3 and then 4 apart, it ends 2 past the
        // first.
        distance -= length;
    }
    return step;
}

void PathMover::Update() {
    if (!pCanMove)
        return;
    // The clock stands still while movement is off.
    mSinceSearch += Time::Delta();
    if (pCanSearch && (!mHasPath || mSinceSearch >= pRepathRate))
        SearchPath();
    if (!mHasPath)
        return;

    const std::size_t heading = mNext;
    const Step step = walk(pSpeed * Time::Delta(), mNext);
    Object().SetPosition(step.position);
    mDirection = step.direction;
    if (mNext != heading)
        skipToFarthestVisible();
    // Marked before the call, so an override may plan a new path without the mark being set
    // afterwards.
    if (mNext == mPath.size() && !std::exchange(mReported, true))
        OnTargetReached();
}

} // namespace Engine
