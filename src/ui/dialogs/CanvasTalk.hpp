#pragma once

#include "core/Prelude.hpp"
#include "engine/base/Callback.hpp"
#include "engine/scene/GameObject.hpp"

namespace Deepcall {

/// The message window.
class CanvasTalk : public Component {
public:
    void Message(std::string msg_, std::string name_, Action callback_, float speed_);
};

} // namespace Deepcall
