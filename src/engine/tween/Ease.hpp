#pragma once

namespace Engine {

enum class Ease { Linear, OutQuad, InCubic, InQuint, OutQuint, InExpo, OutExpo };

/// Maps progress 0 to 1 onto the curve; exact at both ends.
float Eased(Ease ease, float t);

} // namespace Engine
