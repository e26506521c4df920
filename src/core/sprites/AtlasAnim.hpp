#pragma once

#include "core/Prelude.hpp"
#include "engine/assets/Sprite.hpp"
#include "engine/render/SpriteRenderer.hpp"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Deepcall {

/// Plays the cells of one atlas image on its object's sprite renderer, at most one frame per game frame.
class AtlasAnim : public Component {
public:
    using OnComplete = std::function<void(AtlasAnim&)>;

    const SpriteAtlas* pAtlas = nullptr;
    std::string pImageName;
    /// Every cell that will be shown. When one is missing from the atlas, the animation shows nothing at all.
    std::vector<std::string> pCellNames;
    std::string pInitialCellName;

    /// Stops and shows one cell.
    AtlasAnim& DrawCell(std::string_view cell_name_);
    /// A duration in seconds for each cell; with lists of unequal length the previous frames are played again.
    /// Without `loop_` the callback runs at the end and then the animation stops, even one that the callback started.
    AtlasAnim& Play(const std::vector<std::string>& cell_names_, const std::vector<float>& durations_, bool loop_,
                    OnComplete callback_ = {});
    void Replay();
    void Stop() { mPlaying = false; }
    bool IsPlaying() const { return mPlaying; }

    void Awake() override;
    void Update() override;

protected:
    /// The passing of time has brought up a frame with this cell.
    virtual void onFrame(std::string_view /*cell_name_*/) {}

private:
    struct Frame {
        std::size_t cell = 0;
        float duration = 0;
    };

    void playerInit(const std::vector<std::string>& cell_names_, const std::vector<float>& durations_);
    void drawFrame();
    /// The number of cells when there is no such cell.
    std::size_t findCell(std::string_view cell_name_) const;

    std::vector<const Sprite*> mCells;
    Ref<SpriteRenderer> mTargetRenderer;
    std::vector<Frame> mFrames;
    std::size_t mFrameIndex = 0;
    float mTime = 0;
    bool mPlaying = false;
    bool mLoop = true;
    OnComplete mCallback;
};

} // namespace Deepcall
