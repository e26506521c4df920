/*
 * Builds the name of a floor's map file from its type and index, with one shared name for the
 * remaining types.
 */
#include "world/map/MapInfo.hpp"

#include <fmt/core.h>

namespace Deepcall {

std::string MapInfo::GetName() const {
    const auto layout = [this](std::string_view kind) {
        // Index 0 of the ice type gives floor_ice_01. Widening before the addition keeps the
        // largest int from overflowing.
        return fmt::format("floor_{}_{:02}", kind, std::int64_t{pFieldIndex} + 1);
    };
    switch (pFieldType) {
    // The number is used as it is: 7 gives floor007.
    case Defines::FloorType::ChaosRoad: return fmt::format("floor{:03}", pFieldIndex);
    case Defines::FloorType::Normal: return layout("normal");
    case Defines::FloorType::NormalBoss: return layout("normal_boss");
    case Defines::FloorType::Flame: return layout("flame");
    case Defines::FloorType::FlameBoss: return layout("flame_boss");
    case Defines::FloorType::Ice: return layout("ice");
    case Defines::FloorType::IceBoss: return layout("ice_boss");
    default: return "field";
    }
}

} // namespace Deepcall
