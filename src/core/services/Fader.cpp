/*
 * Moves the image's alpha a fixed step per frame towards 1 or 0, the sign of the speed telling
 * which, and then calls back once. Both fades go through `begin`, which resets the alpha, so a
 * fade that takes over starts from its own end of the range.
 */
#include "core/services/Fader.hpp"

#include "engine/scene/GameObject.hpp"
#include "engine/ui/Image.hpp"

namespace Deepcall {
namespace {

/// Rounding must not add a frame to a fade whose speed divides 1.
constexpr float Tolerance = 1e-4f;

} // namespace

void Fader::FadeIn(float speed_, onComplete callback_, Color color_) {
    begin(0, speed_, std::move(callback_), color_);
}

void Fader::FadeOut(float speed_, onComplete callback_, Color color_) {
    begin(1, -speed_, std::move(callback_), color_);
}

void Fader::FadeEnd() {
    mAnimating = false;
    Object().SetActive(false);
}

void Fader::begin(float alpha_, float speed_, onComplete callback_, Color color_) {
    mSpeed = speed_;
    mCallback = std::move(callback_);
    mAnimating = true;
    Object().Get<Image>()->pColor = color_.WithAlpha(alpha_);
    Object().SetActive(true);
}

void Fader::Update() {
    if (!mAnimating)
        return;
    float& alpha = Object().Get<Image>()->pColor.a;
    const float goal = mSpeed > 0 ? 1 : 0;
    alpha = Clamp01(alpha + mSpeed);
    if (std::abs(goal - alpha) < Tolerance) {
        alpha = goal;
        // Cleared before the callback, which may itself start a new fade; clearing it afterwards
        // would stop that one.
        mAnimating = false;
        CallOnce(mCallback);
    }
}

} // namespace Deepcall
