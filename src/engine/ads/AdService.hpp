#pragma once

#include "engine/base/Callback.hpp"
#include "engine/scene/Component.hpp"

#include <optional>
#include <string>
#include <string_view>

namespace Engine {

class Text;

/// Stands in for a rewarded-video service: it covers the screen with a panel for a few seconds.
class AdService : public Component {
public:
    enum class Result { Failed, Skipped, Finished };
    using OnResult = std::function<void(Result)>;

    static constexpr std::string_view RewardedPlacement = "rewardedVideo";
    static constexpr float Seconds = 5;

    /// Active while an advert runs; it has to stop all touches.
    Ref<GameObject> pPanel;
    /// Shows the whole seconds that are left.
    Ref<Text> pCountdown;

    void Initialize(std::string_view identifier) { mIdentifier = identifier; }
    bool IsReady() const { return mIdentifier && !mOnResult; }
    /// The result comes in a later frame. It fails for an unknown placement.
    void Show(std::string_view placement, OnResult onResult);
    /// For the panel's button.
    void Skip() { mResult = Result::Skipped; }

    void Update() override;

private:
    std::optional<std::string> mIdentifier;
    OnResult mOnResult;
    std::optional<Result> mResult;
    double mShownAt = 0;
};

} // namespace Engine
