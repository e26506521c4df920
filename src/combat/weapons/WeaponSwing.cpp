/*
 * Plays the ordinary swing of a weapon from start to removal. Setup notes the owner, its facing
 * and its body size, from which place works out the hand and the reach, and then starts the
 * movement for the category. Thrusts and arcs are tween sequences that finish in endSwing, whereas
 * a bow passes its work to a skill and is soon removed.
 */
#include "combat/Facing.hpp"
#include "combat/skills/Skills.hpp"
#include "combat/weapons/Weapons.hpp"
#include "core/DirectorMain.hpp"
#include "creatures/Creature.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/tween/Tweens.hpp"

namespace Deepcall {
namespace {

constexpr float SwordArc = 110;
constexpr float AxeArc = 130;
/// Seen from the side, the hand is below the body's centre.
constexpr float HandDrop = 0.15f;
constexpr float ArmLength = 0.1f;
constexpr float HoldTime = 0.2f;
constexpr float FadeTime = 0.1f;

} // namespace

void Weapon::Setup(Creature& owner_, OnCollision on_collision_, OnDamage on_damage_, OnNohit on_nohit_) {
    if (!owner_.GetActiveCollider())
        return;
    // The movements below read the owner, the direction and the size, so these are filled in
    // before the switch.
    pCreature = &owner_;
    mDirection = owner_.GetDirection();
    mCreatureWidth = owner_.GetBodySize().x;
    mCreatureHeight = owner_.GetBodySize().y;
    SetupCallback(std::move(on_collision_), std::move(on_damage_), std::move(on_nohit_));

    using enum Master::Weapon::Category;
    switch (Master::Weapon::Categories[pType]) {
    case Dagger:
    case Staff: thrust(); break;
    case Sword: arc(SwordArc); break;
    case Axe:
        // One arc of an axe can strike several creatures, each of them once.
        pThroughHit = true;
        arc(AxeArc);
        break;
    case Bow: shoot(); break;
    case Skill: break;
    }
}

/// Puts the weapon into its owner's hand and answers where the outstretched arm holds it.
Vec2 Weapon::place(float rotation_) {
    const Facing facing{mDirection};
    const Vec2 hand = pCreature->GetCenterPos() - Vec2{0, facing.IsVertical() ? 0 : HandDrop};
    Object().SetLocalRotation(rotation_);
    Object().SetPosition(hand);
    // Half the body in the direction faced, plus the arm: a depth of 0.6 gives 0.3 + 0.1 = 0.4
    // from the hand.
    return hand + facing.Ahead(facing.Depth({mCreatureWidth, mCreatureHeight}) / 2 + ArmLength);
}

void Weapon::thrust() {
    constexpr float ThrustTime = 0.05f;
    const Vec2 reach = place(Facing{mDirection}.Turn());
    // Takes 0.05 + 0.2 + 0.1 = 0.35 seconds. The position to return to is read while the sequence
    // is being put together, when place has just set the weapon at the hand.
    Tweens::Sequence(*this)
        .Append(Tweens::Move(Object(), reach, ThrustTime))
        .Join(Tweens::Fade(*pRenderer, 1, ThrustTime))
        .AppendInterval(HoldTime)
        .Append(Tweens::Move(Object(), Object().Position(), FadeTime))
        .Join(Tweens::Fade(*pRenderer, 0, FadeTime))
        .AppendCallback([this] { endSwing(); });
}

void Weapon::arc(float degrees_) {
    constexpr float ArcTime = 0.1f;
    const Facing facing{mDirection};
    // Unlike a thrust, an arc begins at the full reach and turns there.
    Object().SetPosition(place(facing.Pick(0.0f, 180.0f, -90.0f, -90.0f)));
    pRenderer->pFlipY = !facing.IsLeft();
    pRenderer->pColor.a = 1;
    Tweens::Sequence(*this)
        .Append(Tweens::RotateBy(Object(), facing.IsLeft() ? degrees_ : -degrees_, ArcTime))
        .AppendInterval(HoldTime)
        .Append(Tweens::Fade(*pRenderer, 0, FadeTime))
        .AppendCallback([this] { endSwing(); });
}

// Does not pass through endSwing, so a bow never reports pCallbackNohit.
void Weapon::shoot() {
    using enum Master::Skill::Type;
    DirectorMain::Instance().pSkills->UseSkill(pType == Master::Weapon::Type::LongBow ? ArrowShootLong : ArrowShoot,
                                               pCreature);
    Tweens::DelayedCall(*this, FadeTime, [this] { DirectorMain::Instance().pWeapons->Remove(*this); });
}

void Weapon::endSwing() {
    // Misses count as meeting somebody. The callback receives this weapon, so it has to run before
    // the removal.
    if (pHitCount == 0)
        Call(pCallbackNohit, *this);
    DirectorMain::Instance().pWeapons->Remove(*this);
}

} // namespace Deepcall
