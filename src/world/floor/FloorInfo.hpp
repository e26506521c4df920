#pragma once

#include "core/Prelude.hpp"
#include "engine/scene/GameObject.hpp"

namespace Deepcall {

/// The floor banner.
class FloorInfo : public Component {
public:
    void Show(int floor_, bool is_new_deepest_, int floor_no_);
    void Hide();
};

} // namespace Deepcall
