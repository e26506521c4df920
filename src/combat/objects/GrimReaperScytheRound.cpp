/*
 * Circles the scythe round a fixed centre: begin places it 2 units ahead of the caster with a hit
 * box that travels along, and Update moves it on its orbit. The sequence handles only spin, fade
 * and timing.
 */
#include "combat/objects/GrimReaperScytheRound.hpp"

#include "combat/Facing.hpp"
#include "combat/Show.hpp"
#include "core/sprites/AtlasAnim.hpp"
#include "creatures/Creature.hpp"
#include "engine/scene/Time.hpp"
#include "engine/tween/Tweens.hpp"

namespace Deepcall {

bool GrimReaperScytheRound::begin() {
    constexpr float Radius = 2;
    constexpr float Spin = 3000;

    const Facing facing{mCreature->GetDirection()};
    arm("EmptyCircle15", 1.2f, true);
    mCenterPos = mCreature->GetLastCenterPos();
    Object().SetPosition(mCenterPos + facing.Ahead(Radius));
    mCreature->GetAtlasAnim()->DrawCell("A" + facing.Letter() + "2");
    Show::At(Show::Effect::Scythe, mCreature->GetFootPos());

    // The fade runs from 1.5 to 2 seconds, the hit box goes at 2, and the object itself at 3.
    mSeq.Append(Tweens::RotateBy(Object(), Spin, 2))
        .Insert(1.5f, Tweens::Fade(*pSpriteRenderer, 0, 0.5f))
        .AppendCallback([this] {
            if (mCreature)
                mCreature->PlayAnim(Creature::AnimType::Stay, true);
            disarm();
        })
        .AppendInterval(1);
    return true;
}

void GrimReaperScytheRound::Update() {
    // Turning the offset from the centre keeps the radius; at 300 degrees a second, 2 seconds make
    // 600 degrees.
    Object().SetPosition(mCenterPos + Rotated(Object().Position() - mCenterPos, mAngle * Time::Delta()));
    AttackObject::Update();
}

} // namespace Deepcall
