#pragma once

#include "engine/scene/Component.hpp"
#include "tilemap/Fwd.hpp"

namespace Tessary {

/// Lets a tool edit the sorting layer and order of a plain renderer. It removes itself from an object that already
/// offers them.
class SortingLayer : public Component {
public:
    void Awake() override;
    /// Puts the object's renderer back on layer 0, order 0.
    void Reset();
};

} // namespace Tessary
