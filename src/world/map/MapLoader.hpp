#pragma once

#include "core/Prelude.hpp"
#include "engine/scene/GameObject.hpp"

namespace Deepcall {

/// Loads and builds the map.
class MapLoader : public Component {
public:
    void Load(std::string_view bundle_name_, std::string_view asset_name_, bool is_chaos_, bool is_treasure_);
    int GetMapYnum() const;
    bool CheckHitStair(Vec2 pos_) const;
};

} // namespace Deepcall
