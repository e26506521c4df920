/*
 * Settles a blow on a creature and what follows from it. Hit either hands the blow to reflect,
 * which calls Hit on the attacker in turn, or works out the final damage, shows it as a number,
 * takes it off HP and calls die when none is left. Death stops the behaviour at once but lets the
 * body blink out before onFaded runs. Armour has its own counter: DecreaceArmorValue fills it and
 * zeroes the defence, and updateArmorBreak gives the defence back after a delay.
 */
#include "creatures/Creature.hpp"

#include "core/Chance.hpp"
#include "core/DirectorMain.hpp"
#include "core/Floors.hpp"
#include "core/services/Effects.hpp"
#include "core/services/Logs.hpp"
#include "core/services/Sounds.hpp"
#include "core/state/GameData.hpp"
#include "creatures/DamageThrough.hpp"
#include "creatures/buffs/BuffsForCreature.hpp"
#include "creatures/overlays/Damages.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/scene/Time.hpp"
#include "engine/tween/Tweens.hpp"

namespace Deepcall {
namespace {

using Effect = Master::Effect::Type;
using Sound = Master::Sound::Type;

struct NumberColors {
    Color normal;
    Color critical;
};
constexpr NumberColors HeroNumbers{{1, 0.45f, 0.45f}, {1, 0.25f, 0.35f}};
constexpr NumberColors OtherNumbers{{1, 1, 0.78f}, {1, 0.78f, 0.8f}};

// Variance only adds: a blow of 100 lands as 100 to 110 before any critical bonus.
constexpr float MaxVariancePercent = 10;

// Nineteen fades of BlinkSeconds take about 1.9 seconds and end at opacity 0, so the body is
// invisible when onFaded runs.
constexpr std::array DeathBlink{0.4f, 0.8f, 0.4f, 0.8f, 0.4f, 0.8f, 0.4f, 0.8f, 0.4f, 0.8f,
                                0.3f, 0.6f, 0.2f, 0.4f, 0.1f, 0.2f, 0.0f, 0.1f, 0.0f};
constexpr float BlinkSeconds = 0.1f;

constexpr int ArmorBreakThreshold = 100;
constexpr float ArmorBreakSeconds = 10;
constexpr float ArmorBreakIconScale = 0.5f;

} // namespace

void Creature::Hit(Creature* attacker_, int damage_, Vec2 damage_pos_, Sound hit_sound_, Sound critical_sound_) {
    // The mark is cleared before any early return, so it covers this one blow and can't let a
    // later one past the buff.
    const bool isReflection = std::exchange(mTakesReflection, false);
    // A null attacker is allowed: such a blow is neither reflected nor critical.
    if (!IsAlive() || GameData::Instance().pFloor == Floors::Home || (attacker_ && !attacker_->IsAlive()))
        return;
    if (attacker_ && !isReflection && HasBuff(Buff::Type::Refrect))
        return reflect(*attacker_, damage_);

    // Example: 200 with a draw of 5 gives 210, and a critical with pCriticalDamage 50 makes it
    // 315. The cast drops any fraction.
    auto amount = static_cast<float>(damage_);
    amount += Random::Range(0.0f, MaxVariancePercent) * amount / 100;
    const bool critical = attacker_ && RollsUnder(attacker_->pStatus->pCriticalProb);
    if (critical)
        amount += amount * attacker_->pStatus->pCriticalDamage / 100;
    const auto damage = static_cast<std::int64_t>(amount);

    if (const Sound sound = critical ? critical_sound_ : hit_sound_; sound != Sound::None)
        Sounds::Play(sound);
    Damages& numbers = *DirectorMain::Instance().pDamages;
    const NumberColors& colors = IsHero() ? HeroNumbers : OtherNumbers;
    if (critical)
        numbers.AddCritical(colors.critical, std::to_string(damage), damage_pos_);
    else
        numbers.Add(colors.normal, std::to_string(damage), damage_pos_);

    // Stored while the creature still lives, since GetActiveCollider gives null after death.
    mLastCenterOffset = GetCenterOffset();
    // With pStar set the number and the hit animation still appear, but HP stays as it is.
    if (!pStar)
        pStatus->pHp -= damage;
    PlayAnim(AnimType::Hit, true);
    if (!IsAlive())
        die();
}

// Hit has already found both creatures alive. The attacker's own defence applies to the returned
// damage: 50 against a defence of 30 comes back as 20, before variance.
void Creature::reflect(Creature& attacker_, int damage_) {
    const DirectorMain& director = DirectorMain::Instance();
    pBuffs->IncrementDestCount(Buff::Type::Refrect);
    director.pEffects->Appear(Effect::Refrect, GetFootPos());
    Sounds::Play(Sound::BattleShield);

    const int damage = DamageThrough(damage_, attacker_.pStatus->pDef);
    // Must be set before the call; two creatures that both carry the buff would otherwise pass the
    // blow back and forth without end.
    attacker_.mTakesReflection = true;
    attacker_.Hit(this, damage, (GetCenterPos() + attacker_.GetCenterPos()) / 2.0f, Sound::None, Sound::None);
    Feed(pStatus->pName + "は攻撃を跳ね返した！");
}

void Creature::die() {
    showGages(false);
    setTreeEnabled(false);
    StopPathFinding();
    if (mAtlasAnim)
        playAnimDead();
    onDeath();

    Tween blink = Tweens::Sequence(*this);
    for (const float opacity : DeathBlink)
        blink.Append(Tweens::Fade(*mRenderer, opacity, BlinkSeconds));
    blink.AppendCallback([this] { onFaded(); });
    DirectorMain::Instance().pEffects->Appear(Effect::Blood, GetFootPos());
}

// The value adds up towards the threshold: 40, 40 and 30 make 110 and break the armour. The
// surplus is dropped, and calls during a break count for nothing.
void Creature::DecreaceArmorValue(int val_) {
    if (mIsABreaked)
        return;
    mABreakValue += val_;
    if (mABreakValue < ArmorBreakThreshold)
        return;
    mIsABreaked = true;
    mABreakValue = 0;
    pStatus->pDef = 0;

    const DirectorMain& director = DirectorMain::Instance();
    Sounds::Play(Sound::BattleArmorBreak);
    director.pEffects->Appear(Effect::ArmorBreak, GetFootPos() + GetCenterOffset());
    GameObject& icon = director.pPrefabArmorBreakIcon.Instantiate(&Object());
    icon.SetLocalPosition(getIconOffset());
    icon.SetLocalScale(ArmorBreakIconScale);
}

void Creature::updateArmorBreak() {
    if (!mIsABreaked)
        return;
    mBreakTimer += Time::Delta();
    if (mBreakTimer <= ArmorBreakSeconds)
        return;
    mIsABreaked = false;
    mBreakTimer = 0;
    // Takes what pStatusEquiped holds by now, not a value saved at the break.
    pStatus->pDef = pStatusEquiped->pDef;
}

} // namespace Deepcall
