/*
 * Close-range sweeps with a copy of the worn weapon or a plain hit box. kaitengiri and
 * daiKaitengiri let a Whirl lead the weapon round the body, iaigiri and haganzan lay one box
 * across the front, and weaponFlash swings a box through an arc. A method returns false when it
 * has no box or weapon to strike with; otherwise it schedules the end of the cast through endWith
 * or endAfter.
 */
#include "combat/skills/ExecSkill.hpp"
#include "core/services/Sounds.hpp"
#include "engine/render/SpriteRenderer.hpp"

namespace Deepcall {
namespace {

constexpr float WhirlMultiplier = 2.2f;
constexpr float SlashMultiplier = 2;

/// Leads a weapon that hangs under its wielder round the wielder's body.
class Whirl {
public:
    /// Starts by bringing the weapon out in front.
    Whirl(Tween sequence_, Weapon& weapon_, Facing facing_, bool clockwise_)
        : mSequence(std::move(sequence_)), mWeapon(weapon_), mObject(weapon_.Object()),
          mCenter(mObject.LocalPosition()), mSpin(clockwise_ ? -1 : 1) {
        // A fixed amount is added to the body's width, so slim wielders get the larger factor: a
        // width of 1 gives 1.6, a width of 2 gives 1.3. The width is a divisor and must not be
        // zero.
        constexpr float Growth = 0.6f;
        const Vec2 body = weapon_.pCreature->GetBodySize();
        mArm = facing_.Ahead(facing_.Depth(body) / 2);
        mScale = (body.x + Growth) / body.x;
        mObject.SetLocalRotation(facing_.Turn());
        // Move, fade and growth run side by side, so this opening takes 0.05 seconds, the longest
        // of the three.
        mSequence.Append(Tweens::LocalMove(mObject, mCenter + mArm, 0.04f))
            .Join(Tweens::Fade(*mWeapon.pRenderer, 1, 0.04f))
            .Join(Tweens::Scale(mObject, mScale, 0.05f));
    }

    // Four quarter turns bring arm and rotation back to where they began, which lets circles be
    // chained. With a spin of 1 an arm of (1, 0) goes to (0, 1), (-1, 0), (0, -1) and back; a spin
    // of -1 runs the other way round.
    Whirl& Circle(float quarter_time_, float size_) {
        for (int quarter = 0; quarter < 4; ++quarter) {
            mArm = Vec2{-mArm.y, mArm.x} * mSpin;
            mSequence.Append(Tweens::LocalMove(mObject, mCenter + mArm, quarter_time_))
                .Join(Tweens::RotateBy(mObject, 90 * mSpin, quarter_time_));
            // Growth happens during the first quarter and then holds. The size is relative to
            // mScale, not to the previous circle: 1.6 with a size of 2 gives 3.2.
            if (quarter == 0)
                mSequence.Join(Tweens::Scale(mObject, mScale * size_, quarter_time_));
        }
        return *this;
    }

    /// From here on everybody can be struck once more.
    Whirl& Renew(float multiplier_, Weapon::OnDamage on_damage_ = {}) {
        // Queued in the sequence, so the new multiplier takes hold between two circles and not
        // while the chain is being built. The weapon may be gone by then, hence the Ref.
        mSequence.AppendCallback([weapon = Ref(&mWeapon), multiplier_, on_damage_] {
            if (!weapon)
                return;
            weapon->pDamageMulBySkill = multiplier_;
            weapon->ClearHit();
            weapon->SetupCallback({}, on_damage_, {});
        });
        return *this;
    }

    // Draws the weapon back into the body while it fades, and returns the whole sequence for
    // endWith.
    Tween Sheathe() {
        constexpr float Seconds = 0.1f;
        return mSequence.Append(Tweens::LocalMove(mObject, mCenter, Seconds))
            .Join(Tweens::Fade(*mWeapon.pRenderer, 0, Seconds))
            .Join(Tweens::Scale(mObject, 1, Seconds));
    }

private:
    Tween mSequence;
    Weapon& mWeapon;
    GameObject& mObject;
    // The weapon's local position at the start, from which the arm is measured. It is initialised
    // from mObject and must stay declared after it.
    Vec2 mCenter;
    float mSpin;
    // Current offset from mCenter, carried over from one circle to the next.
    Vec2 mArm{};
    float mScale = 1;
};

} // namespace

bool ExecSkill::kaitengiri() {
    // Hung under the caster at its centre, so the whirl follows a caster who moves.
    Weapon* weapon = spawnWornWeapon(WhirlMultiplier, pCreature->GetCenterOffset(), &pCreature->Object());
    if (!weapon || !pCreature->IsAlive())
        return false;
    // Lasts 0.05 + 4 * 0.15 + 0.1 = 0.75 seconds.
    endWith(Whirl(sequence(), *weapon, mFacing, false).Circle(0.15f, 1).Sheathe());
    Sounds::Play(Sound::SkillKaitengiri);
    Show::OnBody(Effect::Kaitengiri, *pCreature);
    return true;
}

bool ExecSkill::daiKaitengiri() {
    Weapon* weapon = spawnWornWeapon(WhirlMultiplier, pCreature->GetCenterOffset(), &pCreature->Object());
    if (!weapon || !pCreature->IsAlive())
        return false;
    // Three rounds, each slower, wider and stronger: multipliers 2.2, 2.5 and 4 at sizes 1, 1.5
    // and 2. Pick takes its values in the order up, down, left, right, so the whirl is clockwise
    // when facing down or right.
    endWith(Whirl(sequence(), *weapon, mFacing, mFacing.Pick(false, true, false, true))
                .Circle(0.05f, 1)
                .Renew(2.5f)
                .Circle(0.1f, 1.5f)
                .Renew(4, Show::LargeHit)
                .Circle(0.15f, 2)
                .Sheathe());
    Sounds::Play(Sound::SkillDaiKaitengiri);
    using enum Master::Effect::Type;
    Show::OnBody(mFacing.Pick(DaiKaitengiri, DaiKaitengiriDown, DaiKaitengiri, DaiKaitengiriRight), *pCreature);
    return true;
}

/// A long box across the caster's front, still at the world's origin. None for a dead caster.
Weapon* ExecSkill::spawnSlash(const HitRules& rules_) {
    return pCreature->IsAlive() ? spawnBox(mFacing.IsVertical() ? "Empty30_15" : "Empty15_30", rules_, {}) : nullptr;
}

bool ExecSkill::iaigiri() {
    Weapon* box = spawnSlash({.multiplier = SlashMultiplier, .hits = 3, .hitWait = 0.1f});
    if (!box)
        return false;
    // For a body 1 deep the box is centred 1.5 ahead of the caster's centre.
    box->Object().SetPosition(center() + mFacing.Ahead(mFacing.Depth(pCreature->GetBodySize()) / 2 + 1));
    endAfter(0.5f);
    pCreature->PlayAnim(Creature::AnimType::Attack, false);
    Sounds::Play(Sound::SkillIaigiri);
    Show::On(mFacing.IsVertical() ? Effect::IaigiriH : Effect::IaigiriV, box->Object());
    return true;
}

bool ExecSkill::haganzan() {
    constexpr Color ChargeColor{1, 0, 0.4f};
    constexpr float ChargeTime = 0.8f;
    constexpr float ReleaseTime = 0.2f;
    constexpr float Gap = 0.25f;

    const Ref<Weapon> box = spawnSlash({SlashMultiplier});
    if (!box)
        return false;
    const Vec2 body = pCreature->GetBodySize();
    const float sideways = body.x / 2 + 0.5f;
    // Measured from the body's centre. A body of 1 by 1 puts the box 1.75 ahead when facing up,
    // 0.5 when facing down and 1 to either side.
    const Vec2 point = center() + mFacing.Ahead(mFacing.Pick(body.y + 0.75f, 0.5f, sideways, sideways));
    const Vec2 effectOffset = mFacing.Ahead(mFacing.Pick(body.y + Gap, Gap, Gap, Gap));
    const auto slash = [this, box, point, effectOffset] {
        using enum Master::Effect::Type;
        // The box has waited at the origin during the 1 second of charge and release; bringing it
        // here is what delivers the blow. The point was fixed at the start, so this needs no
        // caster, unlike the effect below.
        box->Object().SetPosition(point);
        if (pCreature)
            Show::On(mFacing.Pick(HaganzanU, HaganzanD, HaganzanL, HaganzanR), pCreature->Object(), effectOffset);
    };

    Show::At(Effect::DarkCharge, center());
    endWith(sequence()
                .Append(Tweens::Scale(pCreature->Object(), 1.1f, ChargeTime))
                .Join(Tweens::Tint(pCreature->GetRenderer(), ChargeColor, ChargeTime))
                .Append(Tweens::Scale(pCreature->Object(), 1, ReleaseTime))
                .Join(Tweens::Tint(pCreature->GetRenderer(), pCreature->GetColorOrg(), ReleaseTime))
                .AppendCallback(slash)
                .AppendInterval(0.5f));
    return true;
}

bool ExecSkill::weaponFlash() {
    constexpr float Arc = 120;
    if (!pCreature->IsHero())
        return false;
    GameObject& carrier = spawnCarrier(center() + mFacing.Ahead(0.5f));
    Weapon* box = spawnBox("EmptyWeaponFlash", {.multiplier = 5, .neverMisses = true}, {}, &carrier);
    if (!box)
        return false;
    box->SetupCallback({}, Show::LargeHit, {});
    // The carrier's turn aims the whole swing. The box then rotates beneath it, 120 degrees one
    // way when facing left and the opposite way otherwise, while the effect hangs on the carrier
    // itself.
    carrier.SetLocalRotation(mFacing.Pick(90.0f, -90.0f, 0.0f, 0.0f));

    using enum Master::Effect::Type;
    Show::On(mFacing.Pick(WeaponFlashUp, WeaponFlashDown, WeaponFlashLeft, WeaponFlashRight), carrier);
    endWith(
        sequence().Append(Tweens::RotateBy(box->Object(), mFacing.IsLeft() ? Arc : -Arc, 0.4f)).AppendCallback([this] {
            standStill();
        }));
    Sounds::Play(Sound::SkillWeaponFlash);
    return true;
}

} // namespace Deepcall
