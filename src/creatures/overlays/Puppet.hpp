#pragma once

#include "core/Prelude.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/scene/GameObject.hpp"

namespace Deepcall {

/// A small skeletal animation: sprites on bones, each bone moving along straight lines between its poses.
class Puppet : public Component {
public:
    struct Pose {
        float at = 0;  ///< A share of the animation's length; rising from 0 to 1.
        Vec2 offset{}; ///< In art pixels.
        float scale = 1;
        float degrees = 0;
    };
    struct Bone {
        const Sprite* sprite;
        std::vector<Pose> poses;
    };
    struct Animation {
        std::string_view name;
        float seconds;
        std::vector<Bone> bones; ///< Back to front.
    };

    std::vector<Animation> pAnimations;
    int pSortingLayer = 0;

    /// An unknown name is logged, and shows nothing.
    void SetAnimation(std::string_view name_, bool loop_);

    void Update() override;

private:
    void pose();

    const Animation* mAnimation = nullptr;
    bool mLoop = false;
    float mTime = 0;
};

} // namespace Deepcall
