#pragma once

namespace Engine {

enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InQuint,
    OutQuint,
    InExpo,
    OutExpo,
    InOutSine,
    OutBack
};

/// Maps progress 0 to 1 onto the curve; exact at both ends.
float Eased(Ease ease, float t);

} // namespace Engine
