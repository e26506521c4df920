#pragma once

#include "core/Prelude.hpp"
#include "creatures/CreatureStatus.hpp"
#include "creatures/buffs/Buff.hpp"
#include "creatures/overlays/Balloon.hpp"
#include "engine/base/Callback.hpp"
#include "engine/base/Color.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/tween/Tween.hpp"
#include "masterdata/Sound.hpp"

namespace Engine {
class BehaviourTree;
class BoxCollider;
class SpriteRenderer;
} // namespace Engine

namespace Deepcall {

class AtlasAnim;
class BuffsForCreature;
class Gage;
class Level;
class PathAIForCreature;

/// What heroes, monsters and townspeople have in common. A creature's position is its feet. Its object needs a sprite
/// renderer and `pMoveCollider`; an animator, a path follower, buffs and a behaviour tree are used when present.
class Creature : public Component {
public:
    enum class AnimType { None, Stay, Walk, Attack, Hit };
    using OnCompleteAutoMove = Action;
    using Direction = Defines::Direction;
    /// Map cells, y counted from the top. Shared with the caller, who sees it shrink as the cells are reached.
    using CellList = std::shared_ptr<std::vector<Vec2>>;

    static constexpr float DefaultWalkSpeed = 4;
    /// The variable of its behaviour tree that holds it, as a `Ref<Creature>`.
    static constexpr std::string_view BlackboardName = "creature";

    std::int64_t id = 0;
    CreatureStatusPtr pStatusBase = std::make_shared<CreatureStatus>();    ///< By kind and level.
    CreatureStatusPtr pStatusEquiped = std::make_shared<CreatureStatus>(); ///< With equipment, souls and the dish.
    CreatureStatusPtr pStatus = std::make_shared<CreatureStatus>();        ///< With buffs. Only its HP and MP move.

    Ref<BoxCollider> pMoveCollider;
    Ref<BoxCollider> pHorizonCollider; ///< Takes over while it faces left or right.
    Ref<BoxCollider> pRightCollider;   ///< Takes over from that one while it faces right.

    bool pUseFlipImage = false; ///< The right-facing cells are the left ones, mirrored.
    bool pUseDownImageForAll = false;
    bool pIs4Cells = false;
    bool pIs1Cells = false;
    bool pIs3Loops = false;

    Ref<BuffsForCreature> pBuffs;

    float pSearchAngle = 60; ///< Half the view cone, in degrees.
    float pSearchDist = 3;   ///< The reach of the view cone.
    float pOutsightDist = 8; ///< From here on a target is lost.
    float pForceDist = 1.5f; ///< Up to here an opponent is noticed on any side, even through a wall.
    float pWalkSpeed = DefaultWalkSpeed;
    bool pStar = false; ///< Takes no damage.

    void Awake() override;
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;

    // Condition (Creature.cpp)

    bool IsAlive() const { return pStatus->pHp > 0; }
    bool IsHero() const { return pStatusBase->pSpecie == Defines::Specie::Hero; }
    bool IsEnemy() const { return pStatusBase->pSpecie == Defines::Specie::Enemy; }
    /// 0 without that buff.
    int GetBuffLevel(Buff::Type type_) const;
    bool HasBuff(Buff::Type type_) const { return GetBuffLevel(type_) > 0; }
    /// Paralysed or frozen.
    bool IsImmobile() const;

    void AddActionCoolTime(float time_) { mActionCoolTime += time_; }
    void setActionCoolTime(float time_) { mActionCoolTime = time_; }
    float GetActionCoolTime() const { return mActionCoolTime; }
    bool InActionCoolTime() const { return mActionCoolTime > 0; }
    void AddHitWait(float time_) { mHitWait += time_; }
    bool IsHitWaiting() const { return mHitWait > 0; }

    // Gauges (CreatureGauges.cpp)

    void InitGage(bool hp_, bool mp_);
    void InitLevelDisp(bool disp_);
    /// The next unpaused frame of a living creature shows them again.
    void HideGageForLoadFloor();
    virtual void AdjustGagePos();

    // Facing and looks (CreatureLooks.cpp)

    Direction GetDirection() const { return mDirection; }
    virtual void ChangeDirection(Direction dir_);
    /// None for the dead.
    BoxCollider* GetActiveCollider() const;
    /// Of the active collider; zero for the dead.
    Vec2 GetBodySize() const;
    /// The zero point for the dead.
    Vec2 GetCenterPos() const;
    /// Its centre; for the dead, where that was when it died.
    Vec2 GetLastCenterPos() const { return IsAlive() ? GetCenterPos() : GetFootPos() + mLastCenterOffset; }
    Vec2 GetCenterOffset() const { return {0, GetBodySize().y / 2}; }
    Vec2 GetFootPos() const { return Object().Position(); }

    virtual void SetViewOrder(int order_);
    /// Unless forced, a repeat of the last request for the same facing is ignored.
    virtual void PlayAnim(AnimType anim_, bool force_);
    /// "U", "D", "L" or "R": the letter of the cells for the present facing.
    std::string GetFacingLetter() const;
    AtlasAnim* GetAtlasAnim() const { return mAtlasAnim; }
    SpriteRenderer& GetRenderer() const { return *mRenderer; }
    Color GetColorOrg() const { return mColorOrg; }
    /// Gives the sprite its normal tint.
    void SetColorOrg();
    void AppearBalloon(Balloon::Type type_);

    // Moving (CreatureMovement.cpp)

    /// One step along the larger of the two parts: at walking speed, or with `fix_move_` by exactly that offset.
    /// The step is taken whole or not at all.
    virtual void accel(float xsub_, float ysub_, bool fix_move_);
    void ExchangePos(Creature& target_);
    /// Puts it there, and ends any walk on the way.
    void PlaceAt(Vec2 pos_);

    PathAIForCreature* GetPath() const { return mPath; }
    void StartPathFinding(Creature* target_, float speed_, float repath_rate_, float dist_, bool follow_);
    void StopPathFinding();

    /// Walks through the cells in place of its own logic, at the path follower's speed whatever `speed_` says.
    void SetAutoMove(CellList locs_, float speed_, OnCompleteAutoMove callback_);
    void SetAutoMove(std::vector<Vec2> locs_, float speed_, OnCompleteAutoMove callback_);
    void ClearAutoMove();
    bool IsAutoMoving() const { return mAutoMoveLocs && !mAutoMoveLocs->empty(); }

    // The target (CreatureTargeting.cpp)

    /// The living heroes for a monster, the living monsters for a hero.
    std::vector<Creature*> GetOpponents() const;
    /// Keeps a living target that is still near; else locks the nearest opponent that it notices, or none.
    Creature* SearchOptimalTarget();
    bool HasLockedTarget() const { return mLockedTarget != nullptr; }
    Creature* GetLockedTarget() const { return mLockedTarget; }
    void SetLockedTarget(Creature* target_) { mLockedTarget = target_; }
    bool TargetIsAlive() const;
    /// Does nothing without a living target.
    void FaceTarget();
    /// Where its feet stand when it touches the target on the nearest side; zero without a living target.
    Vec2 GetVirtualPortPos() const;
    /// From its body to that place; 0 without a living target.
    float GetVirtualPortDist() const;
    /// The living target's body is no further than that from its own on either axis. The port distance cannot tell:
    /// it is also small a whole body's height below the target, where the port lies at its head.
    bool TargetIsWithinGap(float gap_) const;
    /// The feet are in line on one axis.
    bool TargetAngleIsRight() const;
    /// The centres are roughly in line on one axis, and the target is within `dist_`.
    bool TargetIsRightAngleAndDist(float dist_) const;

    // For the behaviour graphs

    void SetMoveToTargetDist(float dist_) { mMoveToTargetDist = dist_; }
    float GetMoveToTargetDist() const { return mMoveToTargetDist; }
    /// 0 means never.
    void SetMoveTimeout(float sec_) { mMoveTimeout = sec_; }
    float GetMoveTimeout() const { return mMoveTimeout; }
    bool InExtCoolTime1() const { return mExtCoolTime1 > 0; }
    bool InExtCoolTime2() const { return mExtCoolTime2 > 0; }
    bool InExtCoolTime3() const { return mExtCoolTime3 > 0; }
    void AddExtCoolTime1(float time_) { mExtCoolTime1 += time_; }
    void AddExtCoolTime2(float time_) { mExtCoolTime2 += time_; }
    void AddExtCoolTime3(float time_) { mExtCoolTime3 += time_; }
    bool IsSummon() const { return mIsSummon; }
    int GetSummonNum() const { return static_cast<int>(mSummonChildren.size()); }

    // Taking hits (CreatureHit.cpp)

    /// The one way to lose HP. The caller has rolled hit and evasion; this adds variance and the critical hit.
    /// `attacker_` may be none. Either of the two may be dead afterwards, and enemies gone from their list.
    virtual void Hit(Creature* attacker_, int damage_, Vec2 damage_pos_, Master::Sound::Type hit_sound_,
                     Master::Sound::Type critical_sound_);
    /// At a total of 100 the armour breaks, and defends nothing for ten seconds.
    void DecreaceArmorValue(int val_);
    bool IsArmorBroken() const { return mIsABreaked; }

protected:
    /// Its own part of a frame in which it is free to act.
    virtual void updateLogic() {}
    virtual void updateAutoMove();
    virtual bool checkMovable(Direction dir_, float xsub_, float ysub_, float dist_) const;
    virtual bool isChilled() const { return false; }
    virtual bool isSelfDriven() const { return true; }
    /// At the moment of death, and when the corpse has faded.
    virtual void onDeath() {}
    virtual void onFaded() {}

    virtual void playAnimStay();
    virtual void playAnimWalk();
    virtual void playAnimAttack();
    virtual void playAnimHit();
    virtual void playAnimDead();

    bool isWayFree(Vec2 direction_, float dist_, std::uint32_t mask_) const;
    void setTreeEnabled(bool enabled_);
    /// Where an icon hangs over its head, from its feet.
    Vec2 getIconOffset() const;

    Color mColorOrg;
    AnimType mLastAnim = AnimType::None;
    std::vector<Ref<Creature>> mSummonChildren;
    bool mIsSummon = false;

private:
    void recover();
    void dropLostTarget();
    void updateArmorBreak();
    bool waitOutTimers();
    void showGages(bool shown_);
    void nextAutoMove();
    void reflect(Creature& attacker_, int damage_);
    void die();

    Ref<SpriteRenderer> mRenderer;
    Ref<AtlasAnim> mAtlasAnim;
    Ref<PathAIForCreature> mPath;
    Ref<BehaviourTree> mTree;
    Ref<Gage> mGageHp;
    Ref<Gage> mGageMp;
    Ref<Level> mLevelView;

    Ref<Creature> mLockedTarget;
    Direction mDirection = Direction::Down;
    Direction mLastAnimDirection = Direction::None;
    Tween mHitTint;
    Vec2 mLastCenterOffset{}; ///< At the last hit.

    CellList mAutoMoveLocs;
    OnCompleteAutoMove mOnCompleteAutoMove;

    float mHpTimer = 0;
    float mMpTimer = 0;
    float mActionCoolTime = 0;
    float mHitWait = 0;
    float mExtCoolTime1 = 0;
    float mExtCoolTime2 = 0;
    float mExtCoolTime3 = 0;
    float mMoveToTargetDist = 0;
    float mMoveTimeout = 0;

    bool mIsABreaked = false;
    int mABreakValue = 0;
    float mBreakTimer = 0;
    bool mTakesReflection = false; ///< The hit in progress has been reflected once already.
};

} // namespace Deepcall
