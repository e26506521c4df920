/*
 * Flies the web to the point where the locked target stood at the cast, so a target that moves on
 * can escape it. The hit box exists only from 0.55 to 1.05 seconds; after that the web is mere
 * decoration for 8 seconds and a fade of 3. Without a locked target begin answers false and the
 * web vanishes.
 */
#include "combat/objects/SpiderNet.hpp"

#include "combat/Blows.hpp"
#include "core/services/Logs.hpp"
#include "core/sprites/AtlasAnim.hpp"
#include "creatures/Creature.hpp"
#include "engine/tween/Tweens.hpp"

namespace Deepcall {
namespace {

void entangle(Weapon& /*sender_*/, Creature& target_) {
    if (Blows::Resists(static_cast<float>(target_.pStatus->pResistSpiderNet)))
        Feed(target_.pStatus->pName + "は蜘蛛の糸に抵抗した！");
    else
        Blows::Give(target_, Buff::Type::Paralyze);
}

} // namespace

bool SpiderNet::begin() {
    const Creature* target = mCreature->GetLockedTarget();
    if (!target)
        return false;
    mSeq.Append(Tweens::Move(Object(), target->GetLastCenterPos(), 0.4f))
        .AppendCallback([this] { pAtlasAnim->DrawCell("N2"); })
        .AppendInterval(0.15f)
        .AppendCallback([this] { open(); })
        .AppendInterval(0.5f)
        .AppendCallback([this] { disarm(); })
        .AppendInterval(8)
        .Append(Tweens::Fade(*pSpriteRenderer, 0, 3));
    return true;
}

void SpiderNet::open() {
    arm("EmptyCircle30", 1.8f);
    // The callback can be set only on a box that was really spawned.
    if (mWeapon)
        mWeapon->pCallbackDamage = entangle;
    pAtlasAnim->DrawCell("N3");
}

} // namespace Deepcall
