#pragma once

#include "engine/base/Math.hpp"
#include "engine/scene/Component.hpp"

namespace Engine {

/// Keeps the destination of the mover on its object on another object.
class DestinationFollower : public Component {
public:
    Ref<GameObject> pTarget;
};

/// Walks its object over the path grid, by itself, every frame in which it may move. It heeds only the grid.
class PathMover : public Component {
public:
    struct Step {
        Vec2 position;
        /// Of length 1; where it last went when there is nowhere to go.
        Vec2 direction;
    };

    /// World units a second.
    float pSpeed = 1;
    /// Seconds between the searches that it makes by itself while it may both move and search.
    float pRepathRate = 0.5f;
    bool pCanMove = false;
    bool pCanSearch = false;
    /// Overwritten before each search by a `DestinationFollower` with a target.
    Vec2 pDestination;

    /// Plans the way to the destination now. It never reports arrival itself.
    void SearchPath();
    void ClearPath();
    bool HasPath() const { return mHasPath; }
    /// Of the whole path as it was planned.
    float PathLength() const { return mLength; }
    /// Where that much time would take it. Nothing moves.
    Step NextStep(float seconds) const;

    void Update() override;

protected:
    /// The object stands on the end of its path. Once per path, from `Update`.
    virtual void OnTargetReached() {}

private:
    Step walk(float distance, std::size_t& next) const;
    void skipToFarthestVisible();

    std::vector<Vec2> mPath;
    std::size_t mNext = 0;
    Vec2 mDirection{0, -1};
    float mLength = 0;
    float mSinceSearch = 0;
    bool mHasPath = false;
    bool mReported = false;
};

} // namespace Engine
