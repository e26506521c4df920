#pragma once

#include "core/Prelude.hpp"
#include "engine/ads/AdService.hpp"

namespace Deepcall {

/// Shows rewarded adverts, and keeps them from being offered too often. The callers grant the rewards.
class AdController : public Component {
public:
    using OnComplete = Action;
    using OnSkipped = Action;
    using OnFailed = Action;

    Ref<AdService> pService;

    /// Whether to offer an advert now.
    bool RecommAd() const { return mGetLastTime <= 0 && pService->IsReady(); }
    /// Exactly one callback runs: `failed_` at once when no advert is ready, otherwise one in a later frame.
    void Show(OnComplete complete_, OnSkipped skipped_, OnFailed failed_);

    void Awake() override;
    void Update() override;

private:
    void onResult(AdService::Result result_);

    /// Seconds until the next advert is offered.
    float mGetLastTime = 0;
    OnComplete mOnComplete;
    OnSkipped mOnSkipped;
    OnFailed mOnFailed;
};

} // namespace Deepcall
