#pragma once

#include "core/Prelude.hpp"
#include "engine/scene/GameObject.hpp"

namespace Deepcall {

/// The screen of an empty plot.
class CanvasFarmPlant : public Component {
public:
    void Show(std::int64_t x_, std::int64_t y_);
};

} // namespace Deepcall
