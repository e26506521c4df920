#pragma once

#include "core/Prelude.hpp"
#include "engine/scene/GameObject.hpp"

#include <functional>

namespace Deepcall {

/// A tree of the home map. It stands on its object's position and is two cells wide.
class FieldTree : public Component {
public:
    using OnLumberjackDelegate = std::function<void(FieldTree&)>;

    std::int64_t id = 0;
    OnLumberjackDelegate pOnLumberjackDelegate;

    void Init(std::int64_t id_) { id = id_; }
    Rect GetHitArea() const { return Rect::Around(Object().Position() + Vec2{0, 1}, {2, 2}); }
};

} // namespace Deepcall
