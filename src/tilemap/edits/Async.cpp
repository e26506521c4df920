/*
 * Drives an edit as a small state machine: an optional empty step, a count of the entries, one
 * entry a call, then a closing call that marks it done.
 */
#include "tilemap/edits/Async.hpp"

#include "tilemap/Map.hpp"

namespace Tessary {

Async::Async(Map& map, Traits traits, std::string title, std::string info)
    : mMap(&map), mTraits(traits), mTitle(std::move(title)), mInfo(std::move(info)) {}

bool Async::Steps::MoveNext() {
    if (mStage == Stage::Ended)
        return false;
    if (mStage == Stage::New) {
        mEdit.mIsDone = false;
        mEdit.mProgress = 0;
        mStage = Stage::Announced;
        if (mEdit.mTraits.announces)
            return true;
    }
    if (mStage == Stage::Announced) {
        mCount = mEdit.entryCount();
        mStage = Stage::Running;
    }

    Map* map = Live(mEdit.mMap);
    // A stop takes effect only after one entry: asked for before the first, it still lets entry 0
    // run and ends the edit on the following call.
    const bool stopped = mDone > 0 && mEdit.mIsDiscontinued && mEdit.discontinuable();
    if (map && mDone < mCount && !stopped) {
        mEdit.step(*map, mDone++, mCount);
        mEdit.mProgress = static_cast<float>(mDone) / static_cast<float>(mCount);
        return true;
    }
    // If the map is gone, finish is skipped, yet the edit still counts as done.
    if (map)
        mEdit.finish(*map, mDone, mCount);
    mEdit.mProgress = 1;
    mEdit.mIsDone = true;
    mStage = Stage::Ended;
    return false;
}

} // namespace Tessary
