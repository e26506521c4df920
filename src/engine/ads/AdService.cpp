/*
 * Holds one pending callback and answers it from Update(), once the time is up or a result has
 * been set.
 */
#include "engine/ads/AdService.hpp"

#include "engine/scene/GameObject.hpp"
#include "engine/scene/Time.hpp"
#include "engine/ui/Text.hpp"

namespace Engine {

void AdService::Show(std::string_view placement, OnResult onResult) {
    mOnResult = std::move(onResult);
    mShownAt = Time::Now();
    // An unknown placement has its result at once and never opens the panel.
    mResult = placement == RewardedPlacement ? std::nullopt : std::optional(Result::Failed);
    pPanel->SetActive(!mResult);
    Update();
}

void AdService::Update() {
    if (!mOnResult)
        return;
    const double shownFor = Time::Now() - mShownAt;
    pCountdown->pText = std::to_string(static_cast<int>(std::ceil(Seconds - shownFor)));
    // Zero elapsed time means the frame of Show() itself, so even a failure waits.
    if (shownFor == 0 || (!mResult && shownFor < Seconds))
        return;
    pPanel->SetActive(false);
    CallOnce(mOnResult, mResult.value_or(Result::Finished));
}

} // namespace Engine
