/*
 * Keeps the value between 0 and the maximum and the image's fill in step; a zero maximum fills
 * nothing.
 */
#include "engine/ui/Slider.hpp"

#include "engine/ui/Image.hpp"

namespace Engine {

void Slider::SetValue(float value) {
    mValue = std::clamp(value, 0.0f, mMax);
    if (pFill)
        pFill->pFillAmount = mMax > 0 ? mValue / mMax : 0;
}

void Slider::SetMaxValue(float max) {
    mMax = std::max(max, 0.0f);
    SetValue(mValue);
}

} // namespace Engine
