#pragma once

#include "world/MapObjects.hpp"
#include "world/objects/Treasure.hpp"

namespace Deepcall {

/// The chests of the map.
class Treasures : public MapObjects<Treasure> {
public:
    using ImageType = Master::Treasure::ImageType;

    Template pPrefab;

    /// On the middle of a cell, which need not be a whole one.
    Treasure* Add(Master::Treasure::Type type_, Vec2 cell_, bool opened_ = false, bool fix_image_ = false,
                  ImageType image_ = ImageType::Normal);
    Treasure* AddCustom(ImageType image_, Treasure::CustomType custom_type_, Vec2 cell_, bool opened_);
    /// The id of the closed chest at a world point, else 0.
    std::int64_t CheckHit(Vec2 pos_) const { return hitAt(pos_); }
    void Open(std::int64_t id_);
};

} // namespace Deepcall
