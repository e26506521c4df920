/*
 * Shoots the bow skills. The arrows share one path, shootArrow, which reads its numbers and its
 * touch effect from the Arrows table, spawns the hit box as the arrow and moves it by a sequence.
 * Such a skill ends at the first touch or at the end of the flight, whichever comes first. The
 * Raijin shot goes its own way: a cast effect, a delayed thunder box and a fixed end.
 */
#include "combat/Blows.hpp"
#include "combat/skills/ExecSkill.hpp"
#include "core/Chance.hpp"
#include "core/services/Logs.hpp"
#include "core/services/Sounds.hpp"
#include "core/sprites/AtlasAnim.hpp"
#include "masterdata/Enemy.hpp"

namespace Deepcall {
namespace {

using Skill = Master::Skill::Type;
using Sound = Master::Sound::Type;

constexpr int AilmentPercent = 40;
constexpr float Stagger = 0.2f;

/// What a skill's arrow does in every step in which it touches an opponent, whether its blow then lands or not.
using Touch = void (*)(Creature& target_, Vec2 arrow_pos_);

void touchWithPower(Creature& /*target_*/, Vec2 arrow_pos_) {
    Show::At(Show::Effect::PowerHit, arrow_pos_);
}

template <int Level, int StrongerFrom>
void touchWithPoison(Creature& target_, Vec2 arrow_pos_) {
    using enum Master::Enemy::Type;
    const Master::Enemy::Type kind{target_.pStatusBase->pType};
    // The type number is read as an enemy type whoever the target is, so IsEnemy has to confirm it
    // before a match counts as resistance. Resistance is tested before the roll, which means that
    // these three kinds are reported on each touch and not just in 40 percent of them.
    if (target_.IsEnemy() && (kind == PoisonSlime || kind == DreadSpider || kind == CurseSpider)) {
        Feed(std::string(Master::Enemy::LocNames[kind]) + "は毒に抵抗した！");
    } else if (RollsWholeUnder(AilmentPercent)) {
        Blows::Inflict(target_, Buff::Type::Poison, Level, StrongerFrom);
        Show::At(Show::Effect::PoisonHit, arrow_pos_);
    }
}

void touchWithLightning(Creature& target_, Vec2 arrow_pos_) {
    if (RollsWholeUnder(AilmentPercent)) {
        Blows::Inflict(target_, Buff::Type::Paralyze, 1);
        Show::At(Show::Effect::HeavyHit, arrow_pos_);
    }
}

struct Arrow {
    Skill skill;
    std::string_view box;
    float multiplier;
    float range;
    float drawTime;
    float flightTime;
    Touch touch; ///< None for a bow's ordinary arrow.
    Sound sound;
};

// clang-format off
constexpr std::array Arrows{
    Arrow{Skill::ArrowShoot,        "Arrow",          0,    6, 0.5f,  0.4f, nullptr,                Sound::None},
    Arrow{Skill::ArrowShootLong,    "Arrow",          0,    7, 0.5f,  0.4f, nullptr,                Sound::None},
    Arrow{Skill::PowerShot,         "PowerArrow",     4,    6, 0.55f, 0.5f, touchWithPower,         Sound::SkillShot},
    Arrow{Skill::DoubleShot,        "PowerArrow",     5,    6, 0.55f, 0.5f, touchWithPower,         Sound::SkillShot},
    Arrow{Skill::TripleShot,        "PowerArrow",     5.5f, 6, 0.55f, 0.5f, touchWithPower,         Sound::SkillShot},
    Arrow{Skill::PoisonShot,        "PoisonArrow",    1.5f, 6, 0.55f, 0.5f, touchWithPoison<1, 70>, Sound::SkillPoisonShot},
    Arrow{Skill::GreaterPoisonShot, "PoisonArrow",    1.5f, 6, 0.55f, 0.5f, touchWithPoison<3, 80>, Sound::SkillPoisonShot},
    Arrow{Skill::LightningShot,     "LightningArrow", 2.5f, 6, 0.55f, 0.5f, touchWithLightning,     Sound::SkillLightningShot},
};
// clang-format on

} // namespace

bool ExecSkill::shootArrow() {
    // The search has to succeed, because its result is used directly. A new arrow skill therefore
    // needs a row in the table as well as its case in startUp.
    const Arrow& kind = *std::ranges::find(Arrows, mType, &Arrow::skill);
    Weapon* box = spawnBox(kind.box, {kind.multiplier}, center());
    if (!box)
        return false;
    // Runs long after this method has returned; the captured row stays valid because the table has
    // static storage.
    const auto touch = [this, &kind](Weapon& arrow, Creature& target) {
        if (kind.touch) {
            kind.touch(target, arrow.Object().Position());
            target.AddHitWait(Stagger);
        }
        // Ordinary arrows do this as well: whoever was touched becomes the shooter's locked
        // target.
        arrow.pCreature->SetLockedTarget(&target);
        end();
    };
    box->SetupCallback(touch, {}, {});

    drawBow();
    GameObject& arrow = box->Object();
    arrow.SetLocalRotation(mFacing.Turn());
    // The arrow gets its full scale only when the bow is drawn. A power shot waits 0.55 seconds
    // and flies 6 units in 0.5, so a miss ends the skill after 1.05 seconds.
    endWith(sequence()
                .AppendInterval(kind.drawTime)
                .Append(Tweens::Scale(arrow, 1, 0))
                .Append(Tweens::Move(arrow, center() + mFacing.Ahead(kind.range), kind.flightTime)));
    if (kind.sound != Sound::None) {
        Sounds::Play(kind.sound);
        Show::At(Effect::ArrowCast, center());
    }
    return true;
}

void ExecSkill::drawBow() const {
    const std::string side = pCreature->GetFacingLetter();
    // Heroes and other creatures name the drawing cell differently, while the release cell is
    // named alike for both.
    if (AtlasAnim* anim = pCreature->GetAtlasAnim())
        anim->Play({pCreature->IsHero() ? side + "1" : "A" + side, side + "2"}, {0.6f, 0.1f}, false);
}

bool ExecSkill::raijinShot() {
    if (!pCreature->IsHero())
        return false;
    Sounds::Play(Sound::SkillRaijinShot);
    Show::At(mFacing.Pick(Effect::RaijinUp, Effect::RaijinDown, Effect::RaijinLeft, Effect::RaijinRight), center());
    // The thunder comes one second into the skill, and the skill ends at six whether or not a box
    // could be spawned.
    after(1, [this] { raiseThunder(); });
    endAfter(6);
    return true;
}

void ExecSkill::raiseThunder() {
    constexpr HitRules Thunder{.multiplier = 2, .hits = 15, .hitWait = 0.15f, .expire = 3, .neverMisses = true};
    constexpr int ParalysisPercent = 5;

    // The caster is tested again because a second has passed since the cast and it may be gone;
    // center and spawnBox need it.
    Weapon* box = pCreature ? spawnBox("EmptyRaijin", Thunder, center() + mFacing.Ahead(0.2f)) : nullptr;
    if (!box)
        return;
    // The angles follow from a box that points up when unturned: 90 degrees turns it left, -90
    // right.
    box->Object().SetLocalRotation(mFacing.Pick(0.0f, -180.0f, 90.0f, -90.0f));
    box->pDamagePosIsTarget = true;
    // Captures nothing, so the box can call it without relying on this skill object.
    box->pCallbackDamage = [](Weapon& sender, Creature& target) {
        Show::LargeHit(sender, target);
        Blows::TryParalyze(target, ParalysisPercent, 3);
    };
}

} // namespace Deepcall
