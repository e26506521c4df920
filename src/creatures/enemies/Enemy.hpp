#pragma once

#include "creatures/Creature.hpp"
#include "masterdata/Enemy.hpp"
#include "masterdata/Skill.hpp"

namespace Deepcall {

class Hero;

/// A monster. It acts through its behaviour tree, which calls the attacks below.
class Enemy : public Creature {
public:
    using OnDeadDelegate = std::function<void(Enemy&)>;
    using Type = Master::Enemy::Type;

    /// The child whose particles `ExecGhastAttack` starts.
    static constexpr std::string_view GhastEffectName = "EffectGhastAttack";
    /// The template of what marks the ground under a leap.
    static constexpr std::string_view ShadowPath = "Prefabs/Common/Shadow_16_3";

    OnDeadDelegate pOnDeadDelegate; ///< Runs once, when it is killed; not when it is cleared away.
    float pAttackCoolTime = 1;      ///< After an ordinary blow.

    void Init(std::int64_t id_, Type type_, int level_, bool has_key_, bool is_rare_, bool is_special_);
    /// Also restores its HP.
    void RecalcStatus();

    Type GetType() const { return Type{pStatusBase->pType}; }
    bool HasKey() const { return mHasKey; }
    bool IsRare() const { return mIsRare; }
    bool IsSpecial() const { return mIsSpecial; }

    void Hit(Creature* attacker_, int damage_, Vec2 damage_pos_, Master::Sound::Type hit_sound_,
             Master::Sound::Type critical_sound_) override;
    void SetViewOrder(int order_) override;

    /// A level outside 1 to 4 counts as 1.
    void SetPoisonLevel(int lv_) { mPoisonLevel = lv_ >= 1 && lv_ <= Buff::MaxLevel ? lv_ : 1; }
    int GetPoisonLevel() const { return mPoisonLevel; }
    void SetSummonModel(Type enemy_) { mSummonModel = enemy_; }
    Type GetSummonModel() const { return mSummonModel; }

    // Blows and leaps (EnemyBlows.cpp). A blow lands from any distance: the graph sees to the approach.
    void ExecBlowAttack();
    void ExecPoisonBlow();
    void ExecJumpBlow();
    void ExecJumpPoisonAttack();

    // Skills and other specials (EnemySpecials.cpp)
    void ExecFireBall();
    void ExecHaganzan();
    void ExecArrowShoot();
    void ExecGroundCrack();
    void ExecPeirugiBom();
    void ExecSpiderNet();
    void ExecGrimReaperScythe();
    void ExecGrimReaperScytheRound();
    void ExecIceBite();
    void ExecChainLightning();
    void ExecPhoenixWind();
    void ExecBlobAttack();
    void ExecFallRock();
    void ExecGroundSlash();
    void ExecDeathTrapAttack();
    void ExecGhastAttack();

    // EnemySummon.cpp
    void ExecSummon();

private:
    enum class Aim { AtTarget, Anywhere };
    enum class Venom { None, Poison };
    /// A cell of an animation; an "X" in its name stands for the facing letter.
    struct Cell {
        std::string name;
        float seconds;
    };

    void onFaded() override;
    void playAnimStay() override;
    void playAnimWalk() override;
    void playAnimAttack() override;
    void playPhoenixWindAttack();
    void playCells(AnimType anim_, std::initializer_list<Cell> cells_, Action on_end_ = {});
    void lunge();

    void initStatus(Type type_, int level_);
    void makeRare();
    void showKey();

    void sufferWeaponEffects(Hero& attacker_);
    void settleDeath(Creature* attacker_);

    bool beginAttack(float cool_time_, Aim aim_);
    void cast(Master::Skill::Type skill_);
    void attackWith(Master::Skill::Type skill_, float cool_time_, Aim aim_);
    void strike(Creature& target_, float multiplier_);
    bool poison(Creature& target_);
    void leap(Venom venom_);
    void land(Venom venom_);
    void actionGroundSlashCore();
    void biteAround();
    void serve(Enemy* summoner_);
    void squash();

    bool mHasKey = false;
    bool mIsRare = false;
    bool mIsSpecial = false;
    bool mIsDropped = false; ///< Its death has been settled.
    int mPoisonLevel = 1;
    Type mSummonModel = Type::Slime;
};

} // namespace Deepcall
