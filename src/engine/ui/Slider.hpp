#pragma once

#include "engine/scene/Component.hpp"

namespace Engine {

class Image;

/// A value from 0 to a maximum, shown as the filled share of an image.
class Slider : public Component {
public:
    Ref<Image> pFill;

    float Value() const { return mValue; }
    /// Clamped to the range.
    void SetValue(float value);
    void SetMaxValue(float max);

    void Awake() override { SetValue(mValue); }

private:
    float mValue = 0;
    float mMax = 1;
};

} // namespace Engine
