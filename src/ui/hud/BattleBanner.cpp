/*
 * Shows or hides a banner whose two words run through the same endless colour loop, six steps of
 * half a second, so one round takes three seconds.
 */
#include "ui/hud/BattleBanner.hpp"

#include "engine/tween/Tweens.hpp"

#include <array>

namespace Deepcall {
namespace {

constexpr float StepSeconds = 0.5f;
constexpr std::array Steps{Colors::White,     Color{0, 0.5f, 0}, Colors::White,
                           Color{0.5f, 0, 0}, Colors::White,     Color{0, 0, 0.5f}};

} // namespace

void BattleBanner::Display(bool disp_) {
    // Ending the old loop first keeps a repeated call from leaving two sequences tinting the same
    // words.
    mFlashing.Kill();
    Object().SetActive(disp_);
    if (!disp_)
        return;
    mFlashing = Tweens::Sequence(*this).SetLoops(Tween::Forever);
    for (const Color color : Steps) {
        mFlashing.Append(Tweens::Tint(*pTextLeft, color, StepSeconds))
            .Join(Tweens::Tint(*pTextRight, color, StepSeconds));
    }
}

} // namespace Deepcall
