#pragma once

#include "creatures/actions/CreatureTask.hpp"
#include "creatures/enemies/Enemy.hpp"

namespace Deepcall::CreatureActions {

/// Succeeds when the creature has, or finds, a target.
class SearchTarget final : public CreatureTask {
    void start(Creature& creature_) override { end(creature_.SearchOptimalTarget() != nullptr); }
};

/// Runs until the action cool time is over. The attacks add only how they begin.
class WaitCoolTime : public CreatureTask {
protected:
    void start(Creature& /*creature_*/) override {}
    void tick(Creature& creature_) override;
};

/// A hero swings its weapon.
class WeaponAttack final : public WaitCoolTime {
    void start(Creature& creature_) override;
};

/// A hero casts the skill that it has chosen.
class UseSkill final : public WaitCoolTime {
    void start(Creature& creature_) override;
};

/// A monster that is not in its cool time makes one attack, and unless told otherwise stands at ease after it.
template <void (Enemy::*Exec)(), bool EndsAtEase = true>
class EnemyAttack final : public WaitCoolTime {
    void start(Creature& creature_) override {
        auto* enemy = dynamic_cast<Enemy*>(&creature_);
        if (enemy && !enemy->InActionCoolTime())
            (enemy->*Exec)();
        else
            EndAction(false);
    }

    void finish(Creature& creature_) override {
        if (EndsAtEase && creature_.IsAlive())
            creature_.PlayAnim(Creature::AnimType::Stay, false);
    }
};

using ArrowShoot = EnemyAttack<&Enemy::ExecArrowShoot>;
using BlowAttack = EnemyAttack<&Enemy::ExecBlowAttack, false>;
using ChanLightning = EnemyAttack<&Enemy::ExecChainLightning>;
using FallRock = EnemyAttack<&Enemy::ExecFallRock>;
using FireBall = EnemyAttack<&Enemy::ExecFireBall>;
using GrimReaperScythe = EnemyAttack<&Enemy::ExecGrimReaperScythe>;
using GrimReaperScytheRound = EnemyAttack<&Enemy::ExecGrimReaperScytheRound>;
using GroundCrack = EnemyAttack<&Enemy::ExecGroundCrack>;
using GroundSlash = EnemyAttack<&Enemy::ExecGroundSlash>;
using Haganzan = EnemyAttack<&Enemy::ExecHaganzan>;
using IceBite = EnemyAttack<&Enemy::ExecIceBite>;
using JumpBlow = EnemyAttack<&Enemy::ExecJumpBlow>;
using JumpPoisonAttack = EnemyAttack<&Enemy::ExecJumpPoisonAttack>;
using PeirugiBom = EnemyAttack<&Enemy::ExecPeirugiBom>;
using PoisonBlow = EnemyAttack<&Enemy::ExecPoisonBlow>;
using SpiderNet = EnemyAttack<&Enemy::ExecSpiderNet>;
using Summon = EnemyAttack<&Enemy::ExecSummon>;

} // namespace Deepcall::CreatureActions
