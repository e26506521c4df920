#pragma once

#include "world/MapObjects.hpp"
#include "world/objects/FieldTree.hpp"

namespace Deepcall {

/// The trees of the home map.
class FieldTrees : public MapObjects<FieldTree> {
public:
    Template pPrefab;

    /// Stands it on the lower right corner of the cell.
    FieldTree* Add(int x_, int y_);
    /// The id of the standing tree at a world point, else 0.
    std::int64_t CheckHit(Vec2 pos_) const { return hitAt(pos_); }
    /// The log drops when the tree has fallen; a change of map before that leaves the tree as it was.
    void Lumberjacking(std::int64_t id_);
};

} // namespace Deepcall
