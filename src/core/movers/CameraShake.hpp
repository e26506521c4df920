#pragma once

#include "core/Prelude.hpp"
#include "engine/base/Math.hpp"
#include "engine/scene/Component.hpp"

namespace Deepcall {

/// Jolts its object anew in every frame, and leaves it where the last jolt put it.
class CameraShake : public Component {
public:
    void Shake(float duration_, float magnitude_);
    /// How far the object is from where the last shake began.
    Vec2 GetSub() const;

    void Update() override;

private:
    Vec2 mBackupPos{};
    float mSecondsLeft = 0;
    float mMagnitude = 0;
};

} // namespace Deepcall
