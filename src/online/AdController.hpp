#pragma once

#include "core/Prelude.hpp"
#include "engine/base/Callback.hpp"
#include "engine/scene/GameObject.hpp"

namespace Deepcall {

/// Rewarded adverts.
class AdController : public Component {
public:
    using OnComplete = Action;
    using OnSkipped = Action;
    using OnFailed = Action;

    bool RecommAd() const;
    void Show(OnComplete complete_, OnSkipped skipped_, OnFailed failed_);
};

} // namespace Deepcall
