/*
 * Decides in each step of contact whether a hit box strikes a creature, and carries out the blow.
 * OnTriggerStay filters by age and side, reports the contact, asks admit whether this creature's
 * turn has come, and rolls for a miss; strike then works out the damage and passes it to the
 * target. Update advances the age against which the striking window is measured. The list mHits
 * remembers each creature struck, while pHitCount counts the blows of the whole box.
 */
#include "combat/weapons/Weapon.hpp"

#include "combat/Blows.hpp"
#include "combat/Show.hpp"
#include "combat/weapons/HitProperties.hpp"
#include "core/Chance.hpp"
#include "core/DirectorMain.hpp"
#include "core/services/Sounds.hpp"
#include "creatures/enemies/Enemies.hpp"
#include "creatures/heroes/Hero.hpp"
#include "creatures/heroes/Party.hpp"
#include "engine/base/Random.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/scene/Time.hpp"

namespace Deepcall {
namespace {

using Defines::Specie;
using Sound = Master::Sound::Type;

constexpr double StaffAttackDivisor = 10;
constexpr int ThrowBonusBelow = 20;

bool areOpponents(const Creature& owner_, const Creature& target_) {
    return target_.pStatus->pSpecie != Specie::Npc && target_.pStatus->pSpecie != owner_.pStatus->pSpecie;
}

bool isInPlay(const Creature& creature_) {
    const DirectorMain& director = DirectorMain::Instance();
    return creature_.pStatus->pSpecie == Specie::Enemy ? director.pEnemies->IsAlive(creature_.id)
                                                       : director.pParty->IsAlive(creature_.id);
}

} // namespace

void Weapon::SetupCallback(OnCollision on_collision_, OnDamage on_damage_, OnNohit on_nohit_) {
    pCallbackCollision = std::move(on_collision_);
    pCallbackDamage = std::move(on_damage_);
    pCallbackNohit = std::move(on_nohit_);
}

// A staff counts a tenth of the attack, but at least 1: 50 against a defence of 3 gives 2, while 6
// gives -2. Raising such a result is left to rollDamage.
int Weapon::CalcBaseDamage(double atk_, Master::Weapon::Type model_, double def_) {
    if (Master::Weapon::Categories[model_] == Master::Weapon::Category::Staff)
        atk_ = std::max(atk_ / StaffAttackDivisor, 1.0);
    return Blows::Truncate(atk_ - def_);
}

void Weapon::Update() {
    mTimer += Time::Delta();
}

void Weapon::OnTriggerStay(Collider& other_) {
    Creature* target = other_.Object().Get<Creature>();
    if (!isLive() || !target || !areOpponents(*pCreature, *target))
        return;
    Call(pCallbackCollision, *this, *target);
    // The order matters: admit writes a record, so a creature that is out of play must be turned
    // away before it.
    if (!isInPlay(*target) || !admit(target->id))
        return;

    // Counted before the roll, so a miss also uses up a box that has only one hit.
    ++pHitCount;
    Hero* hero = pCreature->Object().Get<Hero>();
    if (hero && hero->IsLeader())
        hero->SetLockedTarget(target);

    if (pFineHit || rollHit(*target)) {
        strike(*target);
        return;
    }
    if (hero && isRealWeapon())
        Sounds::Play(Random::Range(0, 2) == 0 ? Sound::SkillWeaponMiss : Sound::SkillWeaponMiss2);
    Blows::ShowMiss(getDamagePos(*target));
}

// Both limits are ages since the box began: with 0.5 and 0.8 it strikes for 0.3 seconds, not for
// 0.8.
bool Weapon::isLive() const {
    return pCreature && !pCreature->IsDestroyed() && mTimer >= pExpireStart && (pExpire <= 0 || mTimer <= pExpire);
}

bool Weapon::admit(std::int64_t target_id_) {
    const bool counted = pHitCountMax >= 0;
    if (!counted && !pThroughHit && pHitCount > 0)
        return false;

    const auto record = std::ranges::find(mHits, target_id_, &HitRecord::id);
    if (record == mHits.end()) {
        mHits.push_back({target_id_});
        return true;
    }
    if (!counted || record->count >= pHitCountMax)
        return false;
    // Grows only in steps of contact, so a creature that leaves and returns keeps the time it had
    // gathered.
    record->contactTime += Time::Delta();
    if (record->contactTime < pHitWait)
        return false;
    ++record->count;
    record->contactTime = 0;
    return true;
}

// The last roll is a second chance that evasion cannot undo. Aim of 90 against evasion of 10 lands
// 81 blows in 100.
bool Weapon::rollHit(const Creature& target_) const {
    const bool aimed = RollsUnder(pCreature->pStatus->pHitProb);
    const bool evaded = RollsUnder(target_.pStatus->pEvaInc);
    return (aimed && !evaded) || RollsUnder(pCreature->pStatus->pHitInc);
}

int Weapon::rollDamage(const Creature& target_) const {
    int damage = CalcBaseDamage(pCreature->pStatus->pAtk, pType, target_.pStatus->pDef);
    // Both products are single precision: 45 × 1.4 is 63.
    if (pDamageMulBySkill > 0)
        damage = Blows::Truncate(static_cast<float>(damage) * pDamageMulBySkill);
    // Defence never brings a blow down to nothing. This stands before the throw bonus, which needs
    // a positive number to multiply.
    if (damage <= 0)
        damage = Random::Range(1, 3);
    if (pDamageWeaponThrow && Random::Range(1, 100) < ThrowBonusBelow) {
        // Added on top of the blow: a damage of 10 becomes about 40 to 60.
        const int bonus = Blows::Truncate(Random::Range(3.0f, 5.0f) * static_cast<float>(damage));
        damage = Blows::Truncate(static_cast<double>(damage) + bonus);
    }
    return damage;
}

void Weapon::strike(Creature& target_) {
    const int damage = rollDamage(target_);
    const Vec2 pos = getDamagePos(target_);
    Show::At(Show::Effect::Hit, pos);

    Sound hitSound = Sound::BattleDamage;
    Sound criticalSound = Sound::BattleDamage;
    if (Hero* hero = pCreature->Object().Get<Hero>(); hero && hero->IsAlive()) {
        hitSound = isRealWeapon() ? Sound::SkillWeaponAttack : Sound::None;
        criticalSound = isRealWeapon() ? Sound::SkillWeaponCritical : Sound::None;
        // Comes before Hit, so the target's armour is already worn when the blow reaches it.
        ApplyHitProperties(*hero, target_, Object().Position(), isRealWeapon());
    }
    target_.Hit(pCreature, damage, pos, hitSound, criticalSound);
    Call(pCallbackDamage, *this, target_);
}

Vec2 Weapon::getDamagePos(const Creature& target_) const {
    return pDamagePosIsTarget ? target_.GetCenterPos() : Lerp(target_.GetFootPos(), Object().Position(), 0.5f);
}

} // namespace Deepcall
