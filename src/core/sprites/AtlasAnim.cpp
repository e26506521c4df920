/*
 * Turns cell names into sprites on waking, then steps through timed frames that refer to those
 * sprites by index. Play builds the frame list and Replay rewinds it, while Update adds the
 * elapsed time and lets drawFrame advance by at most one frame. Nothing can be drawn before Awake
 * has filled the sprite list.
 */
#include "core/sprites/AtlasAnim.hpp"

#include "core/sprites/AtlasLoader.hpp"
#include "engine/base/Callback.hpp"
#include "engine/base/Debug.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Time.hpp"

#include <algorithm>

namespace Deepcall {

void AtlasAnim::Awake() {
    mTargetRenderer = Object().Get<SpriteRenderer>();
    // Sprites are stored in the order of the names, so one index serves both lists. After a miss
    // the list is emptied, which makes every index out of range for DrawCell and makes Play return
    // early.
    for (const std::string& cell : pCellNames) {
        const std::string name = AtlasLoader::SpriteName(pImageName, cell);
        const Sprite* sprite = pAtlas ? pAtlas->Find(name) : nullptr;
        if (!sprite) {
            Debug::Error("not found sprite [{}] in atlas", name);
            return mCells.clear();
        }
        mCells.push_back(sprite);
    }
    DrawCell(pInitialCellName);
}

void AtlasAnim::Update() {
    if (!mPlaying)
        return;
    mTime += Time::Delta();
    drawFrame();
}

AtlasAnim& AtlasAnim::DrawCell(std::string_view cell_name_) {
    Stop();
    if (const std::size_t cell = findCell(cell_name_); cell < mCells.size())
        mTargetRenderer->pSprite = mCells[cell];
    return *this;
}

AtlasAnim& AtlasAnim::Play(const std::vector<std::string>& cell_names_, const std::vector<float>& durations_,
                           bool loop_, OnComplete callback_) {
    if (mCells.empty())
        return *this;
    mCallback = std::move(callback_);
    mLoop = loop_;
    playerInit(cell_names_, durations_);
    Replay();
    return *this;
}

void AtlasAnim::Replay() {
    mTime = 0;
    mFrameIndex = 0;
    mPlaying = true;
    // The first frame is drawn here directly, so onFrame is not told of it; a loop that comes
    // round to it later does report it.
    if (!mFrames.empty())
        mTargetRenderer->pSprite = mCells[mFrames.front().cell];
    drawFrame();
}

void AtlasAnim::playerInit(const std::vector<std::string>& cell_names_, const std::vector<float>& durations_) {
    if (cell_names_.empty() || durations_.empty())
        return mFrames.clear();
    // The old frames stay, but Play has already replaced the callback and the loop flag.
    if (cell_names_.size() != durations_.size())
        return;
    mFrames.assign(cell_names_.size(), {});
    for (std::size_t i = 0; i < mFrames.size(); ++i) {
        const std::size_t cell = findCell(cell_names_[i]);
        if (cell >= mCells.size())
            return Debug::Error("** found illegal cell:{}", AtlasLoader::SpriteName(pImageName, cell_names_[i]));
        mFrames[i] = {cell, durations_[i]};
    }
}

void AtlasAnim::drawFrame() {
    if (mFrames.empty() || mFrames[mFrameIndex].duration > mTime)
        return;
    // The remainder carries over so that late updates do not slow the animation: with a duration
    // of 0.1 and 0.13 elapsed, the next frame starts with 0.03.
    mTime -= mFrames[mFrameIndex].duration;
    // The index stays on the last frame, so its sprite remains visible after the end.
    if (!mLoop && mFrameIndex + 1 == mFrames.size()) {
        Call(mCallback, *this);
        return Stop();
    }
    mFrameIndex = (mFrameIndex + 1) % mFrames.size();
    const std::size_t cell = mFrames[mFrameIndex].cell;
    mTargetRenderer->pSprite = mCells[cell];
    onFrame(pCellNames[cell]);
}

std::size_t AtlasAnim::findCell(std::string_view cell_name_) const {
    // A missing name gives the size of the name list, which is never below the number of loaded
    // sprites, so callers test against mCells.
    return std::ranges::find(pCellNames, cell_name_) - pCellNames.begin();
}

} // namespace Deepcall
