/*
 * Runs a hero's timers and carries out its attacks, skills and item uses. Each frame the timers
 * move on first, and then a living leader acts on the player's input. Two kinds of waiting work
 * side by side: a delay or cool time for the one weapon, skill or item, and a short action cool
 * time that holds up skills and items in general. `ExecAttackWeapon` and `ExecSkill` do not test
 * whether they may run, so callers ask the matching query first, as `checkShortcut` does.
 */
#include "creatures/heroes/Hero.hpp"

#include "combat/ExecResource.hpp"
#include "combat/skills/Skills.hpp"
#include "combat/weapons/Weapons.hpp"
#include "core/DirectorMain.hpp"
#include "core/services/Logs.hpp"
#include "creatures/heroes/Party.hpp"
#include "engine/base/Random.hpp"
#include "engine/scene/Time.hpp"
#include "masterdata/Acc.hpp"
#include "masterdata/EquipProperty.hpp"

namespace Deepcall {
namespace {

using Master::EquipProperty::MaxCoolTimePercent;
using Master::EquipProperty::MinSpeed;

constexpr float BurnInterval = 4;
constexpr float BurnShare = 0.03f;
constexpr int MaxSmallBurn = 4;
/// Speed beyond the shortest delay takes this share of itself off the freeze.
constexpr float ExcessSpeedShare = 0.125f;
constexpr float ShortestFreeze = 0.05f;
constexpr float ItemUseSeconds = 0.2f;

} // namespace

void Hero::updateLogic() {
    // Turns percent into a share: 20 becomes 0.2, and a cool time of 10 seconds ends after 8. It
    // is read anew each frame, so a change also affects cool times already running.
    const float reduction = std::min(pStatus->pCoolTimeDec, MaxCoolTimePercent) / 100;
    mSkillCoolTimes.Advance(Time::Delta(), reduction);
    mResourceCoolTimes.Advance(Time::Delta(), reduction);
    mAttackDelay = std::max(mAttackDelay - Time::Delta(), 0.0f);
    updateFlame();
    updateSpeedUp();
    mLeachTimer = std::max(mLeachTimer - Time::Delta(), 0.0f);
    if (mIsLeader && IsAlive())
        updateLeaderLogic();
}

bool Hero::isChilled() const {
    return DirectorMain::Instance().pIsIceMap && !HasBuff(Buff::Type::HotPot) && !wears(Master::Acc::Type::IceBracelet);
}

void Hero::updateFlame() {
    if (!DirectorMain::Instance().pIsFlameMap)
        return;
    mFlameTimer += Time::Delta();
    if (mFlameTimer <= BurnInterval)
        return;
    // Reset before protection is checked, so a hero who loses it waits for the next interval to
    // end instead of burning at once.
    mFlameTimer = 0;
    if (HasBuff(Buff::Type::ColdPot) || wears(Master::Acc::Type::FireResister))
        return;
    // 550 maximum HP burn for 16. Below 34 the share truncates to 0, and a small random amount
    // takes its place.
    const auto burn = static_cast<int>(BurnShare * static_cast<float>(pStatus->pMaxHp));
    Hit(nullptr, burn > 0 ? burn : Random::Range(1, MaxSmallBurn + 1), GetCenterPos(), Master::Sound::Type::None,
        Master::Sound::Type::None);
}

void Hero::updateSpeedUp() {
    // A value of 0 means that no speed-up is running.
    if (mSpeedupValue <= 0)
        return;
    mSpeedupDuration -= Time::Delta();
    if (mSpeedupDuration < 0)
        SpeedUp(0, 0);
}

bool Hero::CanWeaponAttack() const {
    return mAttackDelay <= 0 && GetWeaponType();
}

void Hero::ExecAttackWeapon(Master::Weapon::Type weapon_) {
    float freeze = Master::Weapon::AttackFreezes[weapon_];
    mAttackDelay = Master::Weapon::AttackDelays[weapon_] - pStatus->pSpeed;
    if (mAttackDelay < MinSpeed) {
        // Uses the delay before it is raised to the minimum, as the excess would be lost
        // afterwards. A delay of -0.4 takes 0.05 off the freeze.
        freeze += ExcessSpeedShare * mAttackDelay;
        freeze = freeze < 0 ? ShortestFreeze : freeze;
        mAttackDelay = MinSpeed;
    }
    setActionCoolTime(freeze);

    // A follower turns to its target, while the leader keeps the direction the player gave it.
    if (!mIsLeader)
        FaceTarget();
    PlayAnim(AnimType::Attack, false);
    DirectorMain::Instance().pWeapons->Add(weapon_, this);
}

bool Hero::IsSkillReady(Master::Skill::Type skill_) const {
    return !mSkillCoolTimes.IsRunning(skill_) && pStatus->pMp >= Master::Skill::Costs[skill_];
}

void Hero::ExecSkill(Master::Skill::Type skill_, bool nocost_) {
    if (!mIsLeader)
        FaceTarget();
    DirectorMain::Instance().pSkills->UseSkill(skill_, this);
    // Also skips the action cool time, so a free cast does not hold up the next act.
    if (nocost_)
        return;
    // The floor matters because the MP is not checked here.
    pStatus->pMp = std::max<std::int64_t>(pStatus->pMp - Master::Skill::Costs[skill_], 0);
    mSkillCoolTimes.Start(skill_);
    setActionCoolTime(Master::Skill::CastTimes[skill_]);
}

void Hero::checkShortcut(GameData::ShortcutType type_, std::int64_t id_, std::int64_t hero_id_) {
    // `type_` decides whether this number names a resource or a skill.
    const auto kind = static_cast<int>(id_);
    if (type_ == GameData::ShortcutType::Resource) {
        useResource(Master::Resource::Type{kind});
    } else if (type_ == GameData::ShortcutType::Skill) {
        // The caster may be another member than this hero, and nothing happens if it is not in the
        // party. A resource, by contrast, is used by this hero.
        Hero* caster = DirectorMain::Instance().pParty->GetHeroWithID(hero_id_);
        if (caster && caster->canUseSkillNow(Master::Skill::Type{kind}))
            caster->ExecSkill(Master::Skill::Type{kind}, false);
    }
}

bool Hero::canUseSkillNow(Master::Skill::Type skill_) const {
    return IsAlive() && !IsImmobile() && !InActionCoolTime() && GetWeaponType() &&
           std::ranges::count(GetUsableSkills(), skill_) > 0 && IsSkillReady(skill_);
}

void Hero::useResource(Master::Resource::Type kind_) {
    // Refuses without a message, unlike the two cases below.
    if (mResourceCoolTimes.IsRunning(kind_) || InActionCoolTime())
        return;
    Logs& feed = *DirectorMain::Instance().pLogs;
    const GameItemPtr item = GameData::Instance().FindItemInBag(Master::Item::Category::Resource, kind_);
    if (!item)
        return feed.CreateIfNone("アイテムを持っていません");
    if (!Master::Resource::Usables[kind_])
        return feed.CreateIfNone("そのアイテムは使えません");
    ExecResource::Use(item, this);
    // Runs per kind, so a second item of the same kind has to wait as well.
    mResourceCoolTimes.Start(kind_);
    setActionCoolTime(ItemUseSeconds);
}

} // namespace Deepcall
