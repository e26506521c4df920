#pragma once

#include "core/Prelude.hpp"
#include "engine/scene/GameObject.hpp"
#include "masterdata/Resource.hpp"

#include <functional>

namespace Deepcall {

/// A stone that gives one unit of a resource when it is mined.
class Stone : public Component {
public:
    using OnMiningDelegate = std::function<void(Stone&)>;

    std::int64_t id = 0;
    Master::Resource::Type pType{};
    bool pIsDragonHole = false; ///< Puts its resource straight into the bags.
    OnMiningDelegate pOnMiningDelegate;

    void Init(std::int64_t id_, Master::Resource::Type type_) {
        id = id_;
        pType = type_;
    }
    Rect GetHitArea() const { return Rect::Around(Object().Position(), {1, 1}); }
};

} // namespace Deepcall
