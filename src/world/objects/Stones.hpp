#pragma once

#include "world/MapObjects.hpp"
#include "world/objects/Stone.hpp"

namespace Deepcall {

/// The stones that can be mined.
class Stones : public MapObjects<Stone> {
public:
    Template pPrefab;

    Stone* Add(Master::Resource::Type type_, Vec2 cell_);
    /// The id of the stone at a world point, else 0.
    std::int64_t CheckHit(Vec2 pos_) const { return hitAt(pos_); }
    void Mining(std::int64_t id_);
};

} // namespace Deepcall
