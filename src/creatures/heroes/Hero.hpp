#pragma once

#include "core/state/GameData.hpp"
#include "creatures/Creature.hpp"
#include "creatures/heroes/CoolDowns.hpp"
#include "masterdata/Hero.hpp"
#include "masterdata/Resource.hpp"

#include <array>

namespace Deepcall {

/// A member of the party: the player steers the leader, and a behaviour tree each of the others.
/// Its object also carries a `SortTarget`, by which the director sets its draw order.
class Hero : public Creature {
public:
    using EquipLayer = Defines::EquipLayer;

    /// What a follower does next. From `SkillOffset` on, the value less that offset is a `Master::Skill::Type`.
    // clang-format off
    enum class HeroAIType {
        None = 0, Wait = 1, WeaponAttack = 2,
        Kaitengiri = 101, Iaigiri = 102, FireBall = 105, Heal = 107, ArrowShoot = 108, IceBite = 114,
        ChainLightning = 115, WeaponThrow = 117, Cry, WeaponFlash, DaiKaitengiri, MyououRush, Fury, Refrect,
        SummonFlame, IceStorm, Explosion, Meteor, Cure, Guard, Tornado, GreaterHeal, GreaterCure, Aegis, AirElemental,
        PowerShoot, PoisonShot, LightningShot, DoubleShot, GreaterPoisonShot, TripleShot, RaijinShot,
    };
    // clang-format on
    static constexpr int SkillOffset = 100;

    /// None for an action that is no skill.
    static constexpr std::optional<Master::Skill::Type> SkillOf(HeroAIType type_) {
        const int skill = static_cast<int>(type_) - SkillOffset;
        return skill < 0 ? std::nullopt : std::optional(Master::Skill::Type{skill});
    }

    /// The party arrived on a stair, which stays shut until the leader has stepped off it.
    bool pFirstOnStair = false;

    // Coming into being, and growing (Hero.cpp)

    void Init(std::int64_t id_, Master::Hero::Job job_, int level_);
    /// Adopts the saved records as they are, without recomputing.
    void Resume(CreatureStatusPtr base_, CreatureStatusPtr equiped_, CreatureStatusPtr status_,
                std::string_view equip_csv_);
    void ResumeFromGrave(CreatureStatusPtr base_, std::string_view equip_csv_);
    void ResumeFromEmploy(CreatureStatusPtr base_, std::string_view equip_csv_);
    void AddExp(std::int64_t amount_);

    Master::Hero::Job GetJob() const { return Master::Hero::Job{pStatusBase->pType}; }
    std::vector<Master::Skill::Type> GetUsableSkills() const;

    // Equipment (HeroEquipment.cpp). Any item goes into any slot: what fits is for the screens to decide.

    std::int64_t GetEquipId(EquipLayer layer_) const { return mEquipIds[static_cast<std::size_t>(layer_)]; }
    /// None for an empty slot.
    GameItemPtr GetEquipItem(EquipLayer layer_) const;
    /// Likewise, and empties the slot if its item has vanished.
    GameItemPtr GetEquipWeaponItem();
    std::optional<Master::Weapon::Type> GetWeaponType() const;
    /// 0 empties the slot. What was worn goes into a bag; with every bag full nothing changes.
    void SetEquipId(EquipLayer layer_, std::int64_t id_);
    /// With `force_` the item is sent to the first bag, whether that has room or not.
    void ResetEquip(EquipLayer layer_, bool force_);
    std::vector<Master::Enemy::Type> GetEquipSouls() const;

    /// The saved form: the ids of all slots, joined by commas.
    std::string GetEquipIdCSV() const;
    /// Does not recompute the status.
    void LoadEquipIdCSV(std::string_view text_);
    static std::vector<std::int64_t> ParseEquipIdCSV(std::string_view text_);

    // Status (HeroStatus.cpp)

    /// Rebuilds the equipped and the current record from the base record.
    void RecalcStatus();
    /// Takes away the dish and the dragon powers, which last for one expedition.
    void EndExpedition();
    /// Rebuilds the base record for a level, with no experience towards the next.
    void calcBaseStatus(int level_);
    /// Walks faster for a while.
    void SpeedUp(float speed_, float duration_);

    // Acting (HeroActions.cpp)

    void ExecAttackWeapon(Master::Weapon::Type weapon_);
    /// With `nocost_` nothing is paid and nothing cools down.
    void ExecSkill(Master::Skill::Type skill_, bool nocost_);
    /// Fires a shortcut slot, if it can be fired now.
    void checkShortcut(GameData::ShortcutType type_, std::int64_t id_, std::int64_t hero_id_);
    bool CanWeaponAttack() const;
    /// It has the MP, and the skill is not cooling down.
    bool IsSkillReady(Master::Skill::Type skill_) const;
    /// The share of the cool time still to run; 0 when ready.
    float GetSkillCoolTime(Master::Skill::Type skill_) const { return mSkillCoolTimes.ShareLeft(skill_); }
    float GetResourceCoolTime(Master::Resource::Type kind_) const { return mResourceCoolTimes.ShareLeft(kind_); }

    // Leading (HeroLeader.cpp). The party moves the leadership and the links.

    bool IsLeader() const { return mIsLeader; }
    void EnterLeader();
    void LeaveLeader();
    Hero* GetPrevHero() const { return mPrevHero; }
    Hero* GetNextHero() const { return mNextHero; }
    void SetPrevHero(Hero* hero_) { mPrevHero = hero_; }
    void SetNextHero(Hero* hero_) { mNextHero = hero_; }

    // What stood in front of the leader at the end of its last frame.
    bool LeachedSign() const { return mLeached.sign.has_value(); }
    bool LeachedNpc() const { return mLeached.npc != 0; }
    bool LeachedStone() const { return mLeached.stone != 0; }
    bool LeachedTree() const { return mLeached.tree != 0; }
    bool LeachedTreasure() const { return mLeached.treasure != 0; }
    bool LeachedLockdown() const { return mLeached.lockdown != 0; }
    std::int64_t LeachedLockdownId() const { return mLeached.lockdown; }

    // A follower's choice (HeroChoice.cpp)

    /// Draws the next action against the locked target.
    HeroAIType SelectAI() const;
    /// A healing or curing skill that the party needs, or `None`.
    HeroAIType SelectAIWithIdle() const;
    void SetUseSkillType(HeroAIType type_) { mUseSkillType = type_; }
    HeroAIType GetUseSkillType() const { return mUseSkillType; }

    // For the behaviour graph (HeroQueries.cpp)

    static bool IsWeaponSkill(HeroAIType type_) { return type_ == HeroAIType::WeaponAttack; }
    static bool IsNeedMoveSkill(HeroAIType type_);
    static bool IsNoneedMoveSkill(HeroAIType type_);
    /// It must stand in line with its target.
    static bool IsNeedRightMove(HeroAIType type_);
    float GetWeaponDist() const;
    float GetSkillDist(HeroAIType type_) const;
    void SetSkillDistToMove(HeroAIType type_) { SetMoveToTargetDist(GetSkillDist(type_)); }
    void SetWeaponDistToMove() { SetMoveToTargetDist(GetWeaponDist()); }
    bool TargetIsInSkillDist(HeroAIType type_) const { return GetSkillDist(type_) >= GetVirtualPortDist(); }
    bool TargetIsRightAngleAndSkillDist(HeroAIType type_) const;
    bool TargetIsRightAngleAndWeaponDist() const { return TargetIsRightAngleAndDist(GetWeaponDist()); }
    /// A monster that is neither a key carrier, rare nor special.
    bool TargetIsNormal() const;
    bool TargetIsKey() const;
    bool TargetIsRare() const;
    bool TargetIsSpecial() const;
    bool TargetIsPoison() const;
    bool TargetIsFrozen() const;
    bool TooFarToPrevHero() const;
    /// The target counts too.
    int GetTargetNearNum(float distance_) const;
    static int GetAroundEnemyNum(const Creature& hero_, float distance_);
    static bool ExistsPartyBuff(Buff::Type type_);

private:
    /// Ids, 0 for none.
    struct Leached {
        std::int64_t npc = 0;
        std::optional<std::string> sign;
        std::int64_t stone = 0;
        std::int64_t tree = 0;
        std::int64_t treasure = 0;
        std::int64_t lockdown = 0;
    };

    void updateLogic() override;
    bool checkMovable(Direction dir_, float xsub_, float ysub_, float dist_) const override;
    bool isChilled() const override;
    bool isSelfDriven() const override { return !mIsLeader; }
    void onDeath() override;
    void onFaded() override;

    void adopt(CreatureStatusPtr base_, std::string_view equip_csv_);
    void appear();
    void celebrateLevel();

    bool wears(Master::Item::Kind accessory_) const;
    void wear(EquipLayer layer_, std::int64_t id_);
    GameItemList getWornItems() const;
    void calcCombatBase();
    void calcEquipmentStatus();
    void calcArmorStat(const GameItem& item_);
    void calcFinalStatus();

    void updateFlame();
    void updateSpeedUp();
    void useResource(Master::Resource::Type kind_);
    bool canUseSkillNow(Master::Skill::Type skill_) const;

    void updateLeaderLogic();
    bool readTap();
    bool actOnLeached();
    bool swingIfWanted(bool tapped_);
    bool fireHeldShortcut();
    void lookAhead();
    void showLeachBalloon(Balloon::Type type_);

    bool mIsLeader = false;
    Ref<Hero> mPrevHero;
    Ref<Hero> mNextHero;
    CoolDowns<Master::Skill::CoolTimes, Master::Skill::Type> mSkillCoolTimes;
    CoolDowns<Master::Resource::CoolTimes, Master::Resource::Type> mResourceCoolTimes;
    float mAttackDelay = 0;
    std::array<std::int64_t, Defines::EquipLayerNum> mEquipIds{};
    Leached mLeached;
    float mFlameTimer = 0;
    float mSpeedupValue = 0;
    float mSpeedupDuration = 0;
    float mLeachTimer = 0;
    bool mWasEditing = false; ///< The HUD was in the edit mode in the leader's last frame.
    HeroAIType mUseSkillType = HeroAIType::None;
};

} // namespace Deepcall
