#pragma once

#include "engine/base/Math.hpp"
#include "engine/scene/Component.hpp"

namespace Engine {

class Painter;

/// Something drawn in the world, in the order of sorting layer, then sorting order, then age. Under a canvas it
/// is drawn over that canvas instead, at the size it would have in the world.
class Renderer : public Component {
public:
    int pSortingLayer = 0;
    int pSortingOrder = 0;

    /// What it may cover, in the world.
    virtual Rect Bounds() const = 0;
    virtual void Draw(Painter& painter) const = 0;

    /// The running renderers, in no order.
    static const std::vector<Renderer*>& All();

    void OnEnable() override;
    void OnDisable() override;

private:
    std::size_t mIndex = 0;
};

/// Sorts the renderers on and under its object as one; among themselves they keep their own order.
class SortingGroup final : public Component {
public:
    int pSortingLayer = 0;
    int pSortingOrder = 0;
};

} // namespace Engine
