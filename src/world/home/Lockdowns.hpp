#pragma once

#include "core/Prelude.hpp"
#include "engine/scene/GameObject.hpp"
#include "online/api/APIGetMap.hpp"

namespace Deepcall {

class SortTarget;

/// The views of the items placed on the home map.
class Lockdowns : public Component {
public:
    std::vector<Ref<SortTarget>> pSortTargets; ///< The highest first.

    void ReloadFloor();
    void ReloadWith(const std::vector<APIGetMap::Data::Item>& items_);
};

} // namespace Deepcall
