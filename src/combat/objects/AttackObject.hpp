#pragma once

#include "combat/weapons/Weapon.hpp"
#include "masterdata/Skill.hpp"

namespace Deepcall {

/// What a monster's skill leaves in the scene: it plays its own sequence, owns a hit box, and goes when the sequence
/// ends or the party leaves the floor.
class AttackObject : public Component {
public:
    static std::string PathOf(Master::Skill::Type skill_);

    Ref<SpriteRenderer> pSpriteRenderer;

    void SetCreature(Creature* creature_);

    void Start() override;
    void Update() override;

protected:
    /// Fills `mSeq`; false to vanish at once. Only called while the caster exists.
    virtual bool begin() = 0;
    virtual void remove();

    /// The hit box stays where the object is now, or with `carried_` moves with it.
    void arm(std::string_view box_, float multiplier_, bool carried_ = false);
    void disarm();

    Ref<Weapon> mWeapon;
    Ref<Creature> mCreature;
    Tween mSeq;

private:
    int mFloor = 0;
};

} // namespace Deepcall
