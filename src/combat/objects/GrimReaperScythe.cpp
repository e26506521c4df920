/*
 * Throws the scythe with two sequences that start together: the inherited one flies the sprite,
 * and a second one moves the caster through wind-up, recoil and return. The hit box is armed
 * before anything moves and is not carried, so it stays at the starting point. Without a locked
 * target begin answers false and the base class removes the object.
 */
#include "combat/objects/GrimReaperScythe.hpp"

#include "combat/Facing.hpp"
#include "combat/Show.hpp"
#include "core/sprites/AtlasAnim.hpp"
#include "creatures/Creature.hpp"
#include "engine/tween/Tweens.hpp"

namespace Deepcall {
namespace {

constexpr float WindUpTime = 0.4f;
constexpr float FlightTime = 2;
constexpr float Spin = 3000;

/// The caster's steps are measured from its feet, the scythe's swerve from its centre.
struct Throw {
    Vec2 windUp;
    Vec2 drawnBack;
    Vec2 recoil;
    Vec2 returning;
    Vec2 swerve;
};

// Pick takes its values in the order up, down, left, right.
Throw throwOf(Facing facing_) {
    return facing_.Pick<Throw>({{0.5f, 0.1f}, {0.7f, 0.3f}, {0.7f, -0.4f}, {0.6f, -0.2f}, {-0.5f, 2}},
                               {{-0.5f, 0.1f}, {-0.7f, 0.3f}, {-0.7f, 0.8f}, {-0.6f, 0.3f}, {0.5f, -2}},
                               {{0.5f, 0.5f}, {0.7f, 1}, {1.2f, 1.1f}, {0.5f, 0.8f}, {-2, -0.5f}},
                               {{-0.5f, 0.5f}, {-0.7f, 1}, {-1.2f, 1.1f}, {-0.5f, 0.8f}, {2, -0.5f}});
}

} // namespace

bool GrimReaperScythe::begin() {
    const Creature* target = mCreature->GetLockedTarget();
    if (!target)
        return false;
    arm("EmptyCircle15", 3);
    moveCaster();

    const Vec2 center = mCreature->GetLastCenterPos();
    const Vec2 swerve = center + throwOf({mCreature->GetDirection()}).swerve;
    pSpriteRenderer->SetEnabled(false);
    // The sprite stays hidden for the 0.4 seconds of the wind-up. The flight then lasts 2 seconds,
    // and the fade fills its second half, from 1.4 to 2.4 seconds after the start.
    mSeq.AppendInterval(WindUpTime)
        .AppendCallback([this] { pSpriteRenderer->SetEnabled(true); })
        .Append(Tweens::Path(Object(), {swerve, target->GetLastCenterPos(), center}, FlightTime))
        .Join(Tweens::RotateBy(Object(), Spin, FlightTime))
        .Join(Tweens::Fade(*pSpriteRenderer, 0, FlightTime / 2).SetDelay(FlightTime / 2));
    return true;
}

void GrimReaperScythe::moveCaster() {
    Creature& caster = *mCreature;
    const Facing facing{caster.GetDirection()};
    const Throw steps = throwOf(facing);
    const Vec2 feet = caster.GetFootPos();

    caster.GetAtlasAnim()->DrawCell("A" + facing.Letter() + "1");
    mCasterSeq = Tweens::Sequence(caster);
    // All steps are offsets from the feet as they were at the start, so the last path brings the
    // caster back to that spot. The steps add up to 0.4 + 0.1 + 1.5 + 2 = 4 seconds, 1.6 more than
    // the scythe needs.
    mCasterSeq.Append(Tweens::Path(caster.Object(), {feet + steps.windUp, feet + steps.drawnBack}, WindUpTime))
        .AppendCallback([&caster, facing] {
            caster.GetAtlasAnim()->DrawCell("A" + facing.Letter() + "2");
            Show::At(Show::Effect::Scythe, caster.GetFootPos());
        })
        .Append(Tweens::Move(caster.Object(), feet + steps.recoil, 0.1f))
        .AppendInterval(1.5f)
        .AppendCallback([&caster] { caster.PlayAnim(Creature::AnimType::Stay, true); })
        .Append(Tweens::Path(caster.Object(), {feet + steps.returning, feet}, 2).SetEase(Ease::Linear));
}

// Reached on a change of floor, not at the normal end, which destroys the object directly and so
// lets the caster finish its walk.
void GrimReaperScythe::remove() {
    mCasterSeq.Kill();
    AttackObject::remove();
}

} // namespace Deepcall
