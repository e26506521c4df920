#pragma once

#include "combat/Facing.hpp"
#include "combat/Show.hpp"
#include "combat/weapons/HitBox.hpp"
#include "creatures/Creature.hpp"
#include "engine/tween/Tweens.hpp"
#include "masterdata/Skill.hpp"

namespace Deepcall {

/// One running skill. It owns the objects and sequences that it starts, and ends on time even when its caster is gone.
class ExecSkill : public Entity {
public:
    using OnDone = Action;

    OnDone pOnDone;
    Ref<Creature> pCreature; ///< The caster.

    /// False when the skill is refused; whatever it had made by then is left for `Clear`.
    bool Init(Master::Skill::Type type_, Creature* creature_);
    /// False once it has finished.
    bool UpdateLogic() const { return !mExit; }
    Master::Skill::Type GetType() const { return mType; }
    void Clear();

private:
    using Effect = Master::Effect::Type;
    using Sound = Master::Sound::Type;
    using Type = Master::Skill::Type;

    // ExecSkill.cpp
    bool startUp();
    /// Ends the cast, and answers that it was not refused.
    bool end();
    Tween sequence();
    void after(float seconds_, Action action_);
    void endAfter(float seconds_);
    /// Ends the cast with the sequence.
    void endWith(Tween sequence_);
    void standStill() const;
    Weapon* spawnBox(std::string_view name_, const HitRules& rules_, Vec2 pos_, GameObject* parent_ = nullptr);
    /// A copy of the weapon that the caster wears; none unless it is a hero who wears one.
    Weapon* spawnWornWeapon(float multiplier_, Vec2 pos_, GameObject* parent_ = nullptr);
    GameObject& spawnCarrier(Vec2 pos_);
    Vec2 center() const;
    /// The locked target if it is nearer than `reach_`, else the point `fallback_` ahead.
    Vec2 targetPoint(float reach_, float fallback_) const;
    /// Doubled by the phoenix's soul.
    float fireMultiplier(float multiplier_) const;

    // Sweeps.cpp
    bool kaitengiri();
    bool daiKaitengiri();
    bool iaigiri();
    bool haganzan();
    bool weaponFlash();
    Weapon* spawnSlash(const HitRules& rules_);

    // ThrownWeapons.cpp
    bool weaponThrow();
    bool myououRush();
    bool conjureRushBlade();

    // Waves.cpp
    bool daichizan();
    bool groundShock();
    bool fireBall();
    bool groundCrack();
    bool iceBite();
    bool releaseObject(Vec2 pos_);
    Weapon* launch(std::string_view name_, float multiplier_, Effect effect_, float distance_, float seconds_);

    // Arrows.cpp
    bool shootArrow();
    void drawBow() const;
    bool raijinShot();
    void raiseThunder();

    // Spells.cpp
    bool summonFlame();
    bool storm(Effect effect_, Sound sound_, Vec2 point_, float seconds_);
    bool explosion();
    bool meteor();
    bool tornado();
    bool phoenixWind();

    // ChainLightning.cpp
    bool chainLightning();
    void strikeWithLightning(Creature& target_);

    // Support.cpp
    bool heal();
    bool cure();
    bool shield(Buff::Type buff_, Effect effect_);
    bool warCry(Buff::Type buff_, Effect effect_);
    bool refrect();

    Type mType = Type::None;
    Facing mFacing; ///< The caster's, when the cast began.
    bool mExit = false;
    std::vector<Ref<GameObject>> mObjects;
    std::vector<Tween> mSeqs;
};

} // namespace Deepcall
