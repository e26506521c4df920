/*
 * `Shake` stores the local position as a base, and while time is left `Update` sets the object to
 * that base plus a fresh random offset, at most the magnitude on each axis. Jolts therefore never
 * add up.
 */
#include "core/movers/CameraShake.hpp"

#include "engine/base/Random.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Time.hpp"

namespace Deepcall {

void CameraShake::Shake(float duration_, float magnitude_) {
    mBackupPos = Object().LocalPosition();
    mSecondsLeft = duration_;
    mMagnitude = magnitude_;
}

Vec2 CameraShake::GetSub() const {
    return Object().LocalPosition() - mBackupPos;
}

void CameraShake::Update() {
    if (mSecondsLeft <= 0)
        return;
    const Vec2 jolt{Random::Cosmetic().Range(-1.0f, 1.0f), Random::Cosmetic().Range(-1.0f, 1.0f)};
    Object().SetLocalPosition(mBackupPos + jolt * mMagnitude);
    mSecondsLeft -= Time::Delta();
}

} // namespace Deepcall
