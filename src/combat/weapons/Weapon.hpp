#pragma once

#include "core/Prelude.hpp"
#include "engine/base/Callback.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/tween/Tween.hpp"
#include "masterdata/Defines.hpp"
#include "masterdata/Weapon.hpp"

namespace Engine {
class SpriteRenderer;
}

namespace Deepcall {

class Creature;

/// The hit box of a swing, a skill or a monster's attack: it strikes the other side's creatures that its trigger
/// overlaps, also while the game is paused. Without an owner it strikes nothing.
class Weapon : public Component {
public:
    /// In every step of a contact with an opponent, before the hit rules are asked.
    using OnCollision = std::function<void(Weapon& sender_, Creature& target_)>;
    /// After a blow that did not miss.
    using OnDamage = std::function<void(Weapon& sender_, Creature& target_)>;
    /// An ordinary swing has ended without meeting anybody.
    using OnNohit = std::function<void(Weapon& sender_)>;

    static constexpr int SingleHit = -1;

    std::int64_t id = 0;
    Master::Weapon::Type pType = Master::Weapon::Type::Skill;
    Ref<SpriteRenderer> pRenderer;
    OnCollision pCallbackCollision;
    OnDamage pCallbackDamage;
    OnNohit pCallbackNohit;
    Ref<Creature> pCreature; ///< The owner.

    int pHitCountMax = SingleHit; ///< From 0 on: how often each creature is struck, but at least once.
    bool pThroughHit = false;     ///< A single hit on every creature, not only on the first.
    float pHitWait = 0.2f;        ///< Seconds of contact between two counted hits.
    bool pFineHit = false;        ///< Never misses.
    int pHitCount = 0;            ///< Blows so far, misses included.
    float pDamageMulBySkill = 0;  ///< 0 for none.
    bool pDamageWeaponThrow = false;
    float pExpireStart = 0; ///< It strikes from this age on,
    float pExpire = 0;      ///< and, unless this is 0, up to this one.
    bool pDamagePosIsTarget = false;

    /// Starts the ordinary swing of its category. Does nothing for a dead owner.
    void Setup(Creature& owner_, OnCollision on_collision_, OnDamage on_damage_, OnNohit on_nohit_);
    void SetupCallback(OnCollision on_collision_, OnDamage on_damage_, OnNohit on_nohit_);
    /// Lets a box with `pThroughHit` strike every creature once more.
    void ClearHit() { mHits.clear(); }
    /// `None` unless it is an ordinary swing.
    Defines::Direction GetSwingDirection() const { return mDirection; }

    /// May be 0 or less.
    static int CalcBaseDamage(double atk_, Master::Weapon::Type model_, double def_);

    void Update() override;
    void OnTriggerStay(Collider& other_) override;

private:
    struct HitRecord {
        std::int64_t id = 0;
        int count = 1;
        float contactTime = 0;
    };

    // Weapon.cpp
    bool isLive() const;
    bool isRealWeapon() const { return pType != Master::Weapon::Type::Skill; }
    bool admit(std::int64_t target_id_);
    void strike(Creature& target_);
    bool rollHit(const Creature& target_) const;
    int rollDamage(const Creature& target_) const;
    Vec2 getDamagePos(const Creature& target_) const;

    // WeaponSwing.cpp
    void thrust();
    void arc(float degrees_);
    void shoot();
    Vec2 place(float rotation_);
    void endSwing();

    float mCreatureHeight = 0;
    float mCreatureWidth = 0;
    Defines::Direction mDirection = Defines::Direction::None;
    std::vector<HitRecord> mHits;
    float mTimer = 0;
};

} // namespace Deepcall
