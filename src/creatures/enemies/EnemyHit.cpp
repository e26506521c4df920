/*
 * Carries a blow on an enemy from damage to death. The shared creature damage comes first, then
 * the effects of the attacker's weapon, and then, once per enemy, the death itself. A summoned
 * monster is just reported and removed, while any other has its own summons, loot, experience and
 * quest counts settled, and is removed later.
 */
#include "creatures/enemies/Enemy.hpp"

#include "combat/skills/Skills.hpp"
#include "core/Chance.hpp"
#include "core/DirectorMain.hpp"
#include "core/services/Effects.hpp"
#include "core/services/Sounds.hpp"
#include "core/state/Quest.hpp"
#include "creatures/buffs/BuffsForCreature.hpp"
#include "creatures/enemies/Enemies.hpp"
#include "creatures/enemies/Loot.hpp"
#include "creatures/heroes/Hero.hpp"
#include "creatures/heroes/Party.hpp"
#include "engine/physics/Collider.hpp"

namespace Deepcall {
namespace {

constexpr int PoisonDaggerPercent = 50;
constexpr int MaxDaggerPoisonLevel = 3;
constexpr int RaikiriPercent = 20;
constexpr int RareExpFactor = 2;

bool shrugsOffDaggerPoison(Enemy::Type type_) {
    using enum Master::Enemy::Type;
    return type_ == PoisonSlime || type_ == DreadSpider || type_ == CurseSpider;
}

void recordKill(Enemy::Type type_) {
    GameData& data = GameData::Instance();
    data.AddMissionEnemy(type_);
    // Several quests may want the same monster, so one kill advances each of them. A count stops
    // at its target: 9 of 10 becomes 10, and 10 of 10 stays.
    for (const QuestPtr& quest : data.pQuestReceivedList) {
        const bool wanted =
            quest->pQuestType == Master::Quest::Type::Battle && Enemy::Type{quest->pTargetModel} == type_;
        if (wanted && quest->pCurrentNum < quest->pTargetNum)
            ++quest->pCurrentNum;
    }
}

} // namespace

void Enemy::Hit(Creature* attacker_, int damage_, Vec2 damage_pos_, Master::Sound::Type hit_sound_,
                Master::Sound::Type critical_sound_) {
    // A summoner's death takes its monsters away in the middle of a blow that strikes them all.
    if (IsDestroyed())
        return;
    Creature::Hit(attacker_, damage_, damage_pos_, hit_sound_, critical_sound_);
    if (auto* hero = dynamic_cast<Hero*>(attacker_))
        sufferWeaponEffects(*hero);
    // The flag is touched only when the enemy is dead, because `||` stops at a living one. The
    // first blow that finds it dead passes and sets the flag; later ones return here, so loot and
    // experience are not given twice.
    if (IsAlive() || std::exchange(mIsDropped, true))
        return;

    // Without its colliders the body no longer takes part in collisions while it is still on the
    // map.
    for (BoxCollider* body : Object().GetAll<BoxCollider>())
        body->DestroyComponent();
    if (mIsSummon) {
        CallOnce(pOnDeadDelegate, *this);
        DirectorMain::Instance().pEnemies->Remove(this);
    } else {
        settleDeath(attacker_);
    }
}

void Enemy::sufferWeaponEffects(Hero& attacker_) {
    const DirectorMain& director = DirectorMain::Instance();
    const auto weapon = attacker_.GetWeaponType();
    if (weapon == Master::Weapon::Type::PoisonDagger) {
        // The upper bound is exclusive, so the level is 1, 2 or 3.
        if (IsAlive() && !shrugsOffDaggerPoison(GetType()) && RollsWholeUnder(PoisonDaggerPercent)) {
            pBuffs->Add(*this, Buff::Type::Poison, Random::Range(1, MaxDaggerPoisonLevel + 1));
            director.pEffects->Appear(Master::Effect::Type::PoisonHit, GetFootPos());
        }
    } else if (weapon == Master::Weapon::Type::Raikiri && RollsWholeUnder(RaikiriPercent)) {
        // Unlike the poison, this doesn't ask whether the enemy still lives, so a killing blow can
        // set it off too.
        director.pSkills->UseSkill(Master::Skill::Type::ChaingLightning, &attacker_);
    }
}

void Enemy::settleDeath(Creature* attacker_) {
    const DirectorMain& director = DirectorMain::Instance();
    // The list is emptied before the loop, so a child's delegate from `serve`, which erases from
    // that same list, can't disturb the iteration.
    for (Creature* child : std::exchange(mSummonChildren, {}))
        director.pEnemies->Remove(static_cast<Enemy*>(child));
    Sounds::Play(Master::Sound::Type::BattleEnemyDead);

    const bool leftChest = Loot(*this, attacker_).Scatter();
    director.pParty->DispatchExp(Master::Enemy::CalcExp(pStatusBase->pLevel, GetType()) *
                                 (mIsRare ? RareExpFactor : 1));
    recordKill(GetType());
    CallOnce(pOnDeadDelegate, *this);
    // Saving comes last so that the quest counts and whatever the delegate changed are already in
    // place.
    if (leftChest || mIsRare || mIsSpecial)
        GameData::Instance().Save();
}

// `settleDeath` leaves the enemy on the map; its removal happens here, whereas `Hit` removes a
// summoned one at once.
void Enemy::onFaded() {
    DirectorMain::Instance().pEnemies->Remove(this);
}

} // namespace Deepcall
