/*
 * Names the enemy that the leader has locked on to and keeps the line up for 1.5 seconds after the
 * lock is lost. show refills the timer on each Update with a target, and the countdown hides the
 * panel at zero.
 */
#include "ui/hud/TargetLine.hpp"

#include "creatures/enemies/Enemy.hpp"
#include "creatures/heroes/Hero.hpp"
#include "creatures/heroes/Party.hpp"
#include "engine/scene/Time.hpp"
#include "masterdata/Enemy.hpp"
#include "ui/kit/Roster.hpp"

namespace Deepcall {
namespace {

constexpr float LingerSeconds = 1.5f;
constexpr Color RareColor{1, 0.5f, 0.6f};
constexpr Color SpecialColor{1, 0.5f, 1};

} // namespace

void TargetLine::Update() {
    const Hero* leader = Roster::GetParty().GetLeader();
    // A missing leader, no target and a target that isn't an Enemy all give null, which just lets
    // the timer run down.
    if (const auto* enemy = dynamic_cast<const Enemy*>(leader ? leader->GetLockedTarget() : nullptr))
        show(*enemy);
    mBattleTargetTimer = std::max(mBattleTargetTimer - Time::Delta(), 0.0f);
    pTargetLinePanel->SetActive(mBattleTargetTimer > 0);
}

void TargetLine::show(const Enemy& enemy_) {
    mBattleTargetTimer = LingerSeconds;
    pTargetLineText->pText = Master::Enemy::LocNames[enemy_.pStatus->pType];
    pTargetLineText->pColor = Colors::White;
    // An enemy that is both rare and special is marked as rare.
    if (enemy_.IsRare()) {
        pTargetLineText->pText += " [レア]";
        pTargetLineText->pColor = RareColor;
    } else if (enemy_.IsSpecial()) {
        pTargetLineText->pText += " [スペシャル]";
        pTargetLineText->pColor = SpecialColor;
    }
}

} // namespace Deepcall
