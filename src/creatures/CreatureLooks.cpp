/*
 * Decides how a creature looks and which collider stands for its body. Both follow mDirection:
 * ChangeDirection switches the colliders and mirrors the sprite, while the animations build cell
 * names from GetFacingLetter and a digit. Size, centre and icon offset are read from the active
 * collider, which is null after death, so they have fallback values. PlayAnim remembers the last
 * animation and direction, so repeated calls don't restart a running cycle.
 */
#include "creatures/Creature.hpp"

#include "core/DirectorMain.hpp"
#include "core/sprites/AtlasAnim.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/tween/Tweens.hpp"

namespace Deepcall {
namespace {

constexpr float WalkCellSeconds = 0.15f;
constexpr Color HitTint{1, 0, 0};
constexpr float HitTintSeconds = 0.05f;
constexpr float IconClearance = 0.3f;

/// A cell for each digit of `numbers_`.
std::vector<std::string> cellsOf(const std::string& letter_, std::string_view numbers_) {
    std::vector<std::string> cells;
    for (const char number : numbers_)
        cells.push_back(letter_ + number);
    return cells;
}

} // namespace

void Creature::ChangeDirection(Direction dir_) {
    if (dir_ == mDirection || !IsAlive())
        return;
    // None counts as a request to face down, so mDirection is not set to None here.
    mDirection = dir_ == Direction::None ? Direction::Down : dir_;
    // Without pHorizonCollider, pMoveCollider serves all directions and nothing needs switching.
    // Otherwise the loop leaves just the active collider enabled; pRightCollider may be null, and
    // pHorizonCollider then covers the right side too.
    if (pHorizonCollider) {
        for (BoxCollider* collider : {pMoveCollider, pHorizonCollider, pRightCollider}) {
            if (collider)
                collider->SetEnabled(collider == GetActiveCollider());
        }
    }
    if (pUseFlipImage)
        mRenderer->pFlipX = mDirection == Direction::Right;
}

BoxCollider* Creature::GetActiveCollider() const {
    if (!IsAlive())
        return nullptr;
    if (!pHorizonCollider || (mDirection != Direction::Left && mDirection != Direction::Right))
        return pMoveCollider;
    return mDirection == Direction::Right && pRightCollider ? pRightCollider : pHorizonCollider;
}

Vec2 Creature::GetBodySize() const {
    const BoxCollider* collider = GetActiveCollider();
    return collider ? collider->Size() * Object().LocalScale() : Vec2{};
}

Vec2 Creature::GetCenterPos() const {
    return GetActiveCollider() ? GetFootPos() + GetCenterOffset() : Vec2{};
}

Vec2 Creature::getIconOffset() const {
    // A body 0.8 high puts the icon at 1.1; without an active collider it sits at 1.
    return {0, GetActiveCollider() ? GetBodySize().y + IconClearance : 1};
}

void Creature::SetViewOrder(int order_) {
    mRenderer->pSortingOrder = order_;
}

void Creature::SetColorOrg() {
    mRenderer->pColor = mColorOrg;
}

void Creature::AppearBalloon(Balloon::Type type_) {
    GameObject& balloon = DirectorMain::Instance().pPrefabBalloon.Instantiate(&Object());
    // The height passed on is the distance from the feet to the top of the sprite's bounds.
    balloon.Get<Balloon>()->Init(type_, Object(), mRenderer->Bounds().max.y - GetFootPos().y);
}

std::string Creature::GetFacingLetter() const {
    if (pUseDownImageForAll || mDirection == Direction::Down)
        return "D";
    if (mDirection == Direction::Up)
        return "U";
    // With pUseFlipImage a creature facing right uses the L cells, because ChangeDirection mirrors
    // the renderer.
    return mDirection == Direction::Left || pUseFlipImage ? "L" : "R";
}

void Creature::PlayAnim(AnimType anim_, bool force_) {
    // Hit forces its way past this test so that blows in quick succession all show. It also
    // replaces mLastAnim, so the next Stay or Walk is drawn again.
    if (!mAtlasAnim || (!force_ && anim_ == mLastAnim && mDirection == mLastAnimDirection))
        return;
    mLastAnim = anim_;
    mLastAnimDirection = mDirection;
    switch (anim_) {
    case AnimType::None: return;
    case AnimType::Stay: return playAnimStay();
    case AnimType::Walk: return playAnimWalk();
    case AnimType::Attack: return playAnimAttack();
    case AnimType::Hit: return playAnimHit();
    }
}

// Like the other cell animations, relies on its caller having checked mAtlasAnim.
void Creature::playAnimStay() {
    mAtlasAnim->DrawCell(GetFacingLetter() + '2');
}

void Creature::playAnimDead() {
    // The qualified name picks this class's version, even where a derived class has its own
    // playAnimStay.
    Creature::playAnimStay();
}

void Creature::playAnimWalk() {
    // The first flag that is set wins. The default swings back through the middle cell: facing
    // left it loops L1, L2, L3, L2 in 0.6 seconds.
    const std::string_view cycle = pIs1Cells ? "22" : pIs4Cells ? "1234" : pIs3Loops ? "123" : "1232";
    mAtlasAnim->Play(cellsOf(GetFacingLetter(), cycle), std::vector(cycle.size(), WalkCellSeconds), true);
}

void Creature::playAnimAttack() {
    const std::string_view cycle = pIs1Cells && !pUseDownImageForAll ? "222" : "212";
    // The three times pair with the three cells, so a cycle of another length needs its own list.
    // It plays once, in 0.2 seconds.
    mAtlasAnim->Play(cellsOf(GetFacingLetter(), cycle), {0.05f, 0.1f, 0.05f}, false);
}

void Creature::playAnimHit() {
    // The running tint is stopped first, so that two sequences don't fight over the colour. The
    // cells are left alone.
    mHitTint.Kill();
    mHitTint = Tweens::Sequence(*this)
                   .Append(Tweens::Tint(*mRenderer, HitTint, HitTintSeconds))
                   .Append(Tweens::Tint(*mRenderer, mColorOrg, HitTintSeconds))
                   .OnKill([self = Ref(this)] {
                       // A change of map must not leave a hero red.
                       if (self && self->mRenderer)
                           self->SetColorOrg();
                   });
}

} // namespace Deepcall
