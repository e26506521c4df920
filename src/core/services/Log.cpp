/*
 * Animates one feed line through a tween sequence of about 6.2 seconds, which ends by having
 * `Logs` remove it. The tweens change `mAnimX` and `mAnimY`, while `up` changes `mOffsetY`, and
 * `place` adds them together. A line can thus be pushed up in mid-flight without disturbing its
 * own movement.
 */
#include "core/services/Log.hpp"

#include "core/DirectorMain.hpp"
#include "core/services/Logs.hpp"
#include "engine/tween/Tweens.hpp"
#include "engine/ui/RectTransform.hpp"

namespace Deepcall {
namespace {

constexpr float OffScreenX = -1000;
constexpr float RestX = 20;
constexpr float RestY = 330;
constexpr float GoneY = 540;
constexpr float LinePitch = 40;
constexpr float SlideSeconds = 0.2f;
constexpr float StaySeconds = 4;
constexpr float RiseSeconds = 2;
constexpr float PlateMargin = 8;

} // namespace

void Log::appear(std::string text_, Color color_, bool reversed_) {
    pText->pText = std::move(text_);
    pText->pColor = color_;
    // Mirrors every horizontal value for the layout that enters from the right.
    const float side = reversed_ ? -1 : 1;
    mAnimX = OffScreenX * side;
    mAnimY = RestY;
    // A text 100 wide gets a plate of 116, shifted 8 outwards so that the margin is equal at both
    // ends.
    RectOf(*pPlate)
        .SetSize({pText->DrawnWidth() + 2 * PlateMargin, RectOf(*this).Size().y})
        .SetAnchoredPosition({-PlateMargin * side, 0});
    // Puts the line off screen before the first tween step.
    place();

    const auto glide = [this](float Log::*axis, float to, float seconds) {
        const auto set = [this, axis](float value) {
            this->*axis = value;
            place();
        };
        return Tweens::Float(
                   *this, [this, axis] { return this->*axis; }, set, to, seconds)
            .SetEase(Ease::OutExpo);
    };
    Tweens::Sequence(*this)
        .Append(glide(&Log::mAnimX, RestX * side, SlideSeconds))
        .AppendInterval(StaySeconds)
        .Append(glide(&Log::mAnimY, GoneY, RiseSeconds))
        .Join(Tweens::Fade(*pText, 0, RiseSeconds).SetEase(Ease::OutExpo))
        .AppendCallback([this] { DirectorMain::Instance().pLogs->Remove(*this); });
}

void Log::up() {
    mOffsetY += LinePitch;
    place();
}

void Log::Update() {
    // Takes the text's alpha, so that both fade out together.
    pPlate->pColor.a = DirectorMain::Instance().isPause() ? pText->pColor.a : 0;
}

void Log::place() {
    RectOf(*this).SetAnchoredPosition({mAnimX, mAnimY + mOffsetY});
}

} // namespace Deepcall
