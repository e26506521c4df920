#pragma once

#include "world/MapObjects.hpp"
#include "world/floor/TileLight.hpp"

#include <array>

namespace Deepcall {

/// The lights that belong to the map.
class TileLights : public MapObjects<TileLight> {
public:
    static constexpr std::string_view PrefabPrefix = "Prefabs/TileLight/TileLight";

    /// At `pos_` within `to_`, or without one in the world. None when the light's template is missing.
    TileLight* Appear(Master::TileLight::Type type_, Vec2 pos_, GameObject* to_ = nullptr);

private:
    std::array<Template, Master::TileLight::Count> mPrefabs;
};

} // namespace Deepcall
