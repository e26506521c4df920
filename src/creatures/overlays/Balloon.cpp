/*
 * Shows an emote over a creature: it pops up, holds, shrinks and destroys itself, following the
 * creature meanwhile. A change of floor ends it early.
 */
#include "creatures/overlays/Balloon.hpp"

#include "core/state/GameData.hpp"
#include "creatures/overlays/Puppet.hpp"
#include "engine/tween/Tweens.hpp"

namespace Deepcall {
namespace {

struct Bounce {
    float scale;
    float seconds;
};

// The scale swings around its final value in ever smaller steps, 1.5 seconds in all. With the hold
// and the shrinking, a balloon lives 3.9 seconds.
constexpr Bounce Pop[]{{0.48f, 0.2f}, {0.32f, 0.25f}, {0.44f, 0.3f}, {0.36f, 0.35f}, {Balloon::RestScale, 0.4f}};
constexpr float HoldSeconds = 2;
constexpr float ShrinkSeconds = 0.4f;
constexpr Vec2 Margin{0.1f, 0.1f};

} // namespace

void Balloon::Init(Type type_, GameObject& creature_, float yoffset_) {
    mCreature = &creature_;
    mYOffset = yoffset_;
    mFloor = GameData::Instance().pFloor;
    pAnim->SetAnimation(AnimNames[type_], true);
    follow();
    pBg->SetLocalScale(0);

    Tween life = Tweens::Sequence(*this);
    for (const Bounce& bounce : Pop)
        life.Append(Tweens::Scale(*pBg, bounce.scale, bounce.seconds));
    // Also when cut short: a change of map that stays on the floor would leave it hanging.
    const auto vanish = [object = Ref(&Object())] {
        // The handler serves both completion and kill, so the object may already be gone.
        if (object)
            object->Destroy();
    };
    life.AppendInterval(HoldSeconds)
        .AppendCallback([this] { pAnim->Object().Destroy(); })
        .Append(Tweens::Scale(*pBg, 0.0f, ShrinkSeconds))
        .OnComplete(vanish)
        .OnKill(vanish);
}

void Balloon::LateUpdate() {
    if (GameData::Instance().pFloor != mFloor)
        Object().Destroy();
    else if (mCreature)
        follow();
}

void Balloon::follow() {
    Object().SetPosition(mCreature->Position() + Vec2{0, mYOffset} + Margin);
}

} // namespace Deepcall
