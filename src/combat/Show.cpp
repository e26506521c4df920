/*
 * Puts effects and screen shake on show through the director's services. OnBody narrows On to a
 * creature's centre, and LargeHit places a free-standing flash with At.
 */
#include "combat/Show.hpp"

#include "combat/Blows.hpp"
#include "core/DirectorMain.hpp"
#include "core/services/Effects.hpp"
#include "core/services/PositionShake.hpp"
#include "creatures/Creature.hpp"

namespace Deepcall::Show {

GameObject* At(Effect effect_, Vec2 point_) {
    return DirectorMain::Instance().pEffects->Appear(effect_, point_);
}

void On(Effect effect_, GameObject& object_, Vec2 offset_) {
    // Here the point is an offset, as the object is passed along for the effect to follow.
    DirectorMain::Instance().pEffects->Appear(effect_, offset_, &object_);
}

void OnBody(Effect effect_, Creature& creature_) {
    On(effect_, creature_.Object(), creature_.GetCenterOffset());
}

// The sender goes unused but stays in the signature, which the damage callback dictates.
void LargeHit(Weapon& /*sender_*/, Creature& target_) {
    constexpr float Spread = 0.3f;
    At(Effect::HitLarge, Blows::Scatter(target_.GetLastCenterPos(), Spread));
}

void Shake(float seconds_, float strength_) {
    DirectorMain::Instance().pPositionShake->Shake(seconds_, strength_);
}

} // namespace Deepcall::Show
