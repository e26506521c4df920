/*
 * Starts a wait when an advert is shown and hands the advert's result to one of three stored
 * callbacks. The wait runs down each frame and limits only the offer; showing an advert does not
 * look at it.
 */
#include "online/AdController.hpp"

#include "BuildSettings.hpp"
#include "engine/scene/Time.hpp"

#include <algorithm>

namespace Deepcall {
namespace {

constexpr float CoolDown = 100;

} // namespace

void AdController::Awake() {
    pService->Initialize(BuildSettings::AdvertisingId);
}

void AdController::Update() {
    mGetLastTime = std::max(mGetLastTime - Time::Delta(), 0.0f);
}

void AdController::Show(OnComplete complete_, OnSkipped skipped_, OnFailed failed_) {
    // Nothing is stored and no wait starts here, so the next offer is not put off by an advert
    // that was not ready.
    if (!pService->IsReady())
        return Call(failed_);
    mOnComplete = std::move(complete_);
    mOnSkipped = std::move(skipped_);
    mOnFailed = std::move(failed_);
    pService->Show(AdService::RewardedPlacement, [this](AdService::Result result) { onResult(result); });
    mGetLastTime = CoolDown;
}

void AdController::onResult(AdService::Result result_) {
    // All three are emptied before one is called, so a callback that shows another advert keeps
    // the callbacks it has just stored.
    const Action complete = std::exchange(mOnComplete, {});
    const Action skipped = std::exchange(mOnSkipped, {});
    const Action failed = std::exchange(mOnFailed, {});
    switch (result_) {
    case AdService::Result::Finished: return Call(complete);
    case AdService::Result::Skipped: return Call(skipped);
    case AdService::Result::Failed: return Call(failed);
    }
}

} // namespace Deepcall
