#pragma once

#include "engine/base/Color.hpp"
#include "engine/scene/Component.hpp"

namespace Engine {

class Painter;

/// Something drawn on a canvas, in its object's `RectTransform`.
class Graphic : public Component {
public:
    Color pColor;
    /// Whether touches on its rectangle stop here, however transparent it is. On for an image, off for a text.
    bool pCatchesTouches = true;

    virtual void Draw(Painter& painter) const = 0;
};

} // namespace Engine
