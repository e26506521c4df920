/*
 * Advances the z rotation directly, but sums x and y in `mTilt` and shows them as scale: a y tilt
 * of 60 degrees halves the width, 180 mirrors it.
 */
#include "core/movers/SpinRotator.hpp"

#include "engine/scene/GameObject.hpp"
#include "engine/scene/Time.hpp"

namespace Deepcall {

void SpinRotator::Start() {
    mFullScale = Object().LocalScale();
}

void SpinRotator::Update() {
    Object().SetLocalRotation(Object().LocalRotation() + rotate_z * Time::Delta());
    if (rotate_x == 0 && rotate_y == 0)
        return;
    mTilt += Vec2{rotate_x, rotate_y} * Time::Delta();
    Object().SetLocalScale(mFullScale * Vec2{std::cos(Radians(mTilt.y)), std::cos(Radians(mTilt.x))});
}

} // namespace Deepcall
