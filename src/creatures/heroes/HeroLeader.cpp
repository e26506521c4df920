/*
 * Drives the hero that leads the party from the player's input. updateLeaderLogic takes one pass
 * in a fixed order: a tap on whatever lookAhead found last time, then movement, a weapon swing,
 * shortcuts and the pickup of drops, and at the end a new look ahead. What was found stays in
 * mLeached between passes, so a tap acts on the result of an earlier look. EnterLeader and
 * LeaveLeader switch a hero between this control and its own tree.
 */
#include "creatures/heroes/Hero.hpp"

#include "core/DirectorMain.hpp"
#include "core/Floors.hpp"
#include "core/Layers.hpp"
#include "core/services/AppUtility.hpp"
#include "core/services/InputController.hpp"
#include "core/services/Sounds.hpp"
#include "engine/input/Input.hpp"
#include "town/npc/Npcs.hpp"
#include "town/screens/CanvasItemExchanger.hpp"
#include "ui/dialogs/CanvasTalk.hpp"
#include "ui/hud/CanvasControl.hpp"
#include "world/home/CanvasLockdownDetail.hpp"
#include "world/home/CanvasModeEdit.hpp"
#include "world/home/Lockdowns.hpp"
#include "world/map/MapLoader.hpp"
#include "world/objects/Drops.hpp"
#include "world/objects/FieldTrees.hpp"
#include "world/objects/Stones.hpp"
#include "world/objects/Treasures.hpp"

namespace Deepcall {
namespace {

using Defines::Direction;
using ViewMode = CanvasControl::ViewMode;

constexpr LayerMask StopsLeader = Mask::Wall | Mask::Enemy | Mask::Solid;
constexpr float BalloonInterval = 3;
constexpr float SignTypingDelay = 0.02f;

bool isAtHome() {
    return GameData::Instance().pFloor == Floors::Home;
}

/// The drag, else an arrow key.
Direction readDirection() {
    if (const Direction drag = DirectorMain::Instance().pInputController->GetDirection(); drag != Direction::None)
        return drag;
    constexpr std::pair<Key, Direction> Arrows[]{{Key::Up, Direction::Up},
                                                 {Key::Down, Direction::Down},
                                                 {Key::Left, Direction::Left},
                                                 {Key::Right, Direction::Right}};
    // The first held key in this order wins, so Up and Left together give Up; arrows never combine
    // into a diagonal.
    for (const auto& [key, direction] : Arrows) {
        if (Input::Current().IsHeld(key))
            return direction;
    }
    return Direction::None;
}

void closeHomePanels() {
    DirectorMain& director = DirectorMain::Instance();
    // Hiding lowers the pause counter, and a shortcut may just have raised it for a message or a change of map.
    if (!director.isPause())
        director.pCanvasItemExchanger->Hide(false);
    director.pCanvasLockdownDetail->Hide(false);
    director.CameraLookup({}, DirectorMain::CameraGlideSeconds);
}

} // namespace

void Hero::EnterLeader() {
    mIsLeader = true;
    // Forgets what an earlier spell as leader found, so that the first tap cannot act on it.
    mLeached = {};
    setTreeEnabled(false);
}

void Hero::LeaveLeader() {
    mIsLeader = false;
    // A hero that is dead or immobile must not get its tree back merely by handing over the lead.
    setTreeEnabled(IsAlive() && !IsImmobile());
}

bool Hero::checkMovable(Direction /*dir_*/, float xsub_, float ysub_, float dist_) const {
    // Followers are never stopped here; only the leader is tested against walls, enemies and solid
    // things.
    return !mIsLeader || isWayFree({xsub_, ysub_}, dist_, StopsLeader);
}

void Hero::updateLeaderLogic() {
    const DirectorMain& director = DirectorMain::Instance();
    if (isAtHome() && director.pCanvasModeEdit->IsDragging())
        return;
    // Read before anything can return further down, because readTap also keeps track of the edit
    // mode.
    const bool tapped = readTap();
    // Looking anew keeps a held key from acting for ever on a stone or a chest that is gone.
    if (tapped && actOnLeached())
        return lookAhead();

    const Vec2 way = AppUtility::GetDirectionVector(readDirection());
    accel(way.x, way.y, false);
    // A swing ends the pass too, so drops are not checked and mLeached keeps its old content until
    // a later pass.
    if (swingIfWanted(tapped))
        return;
    const bool shortcutHeld = fireHeldShortcut();
    // Moving or using a shortcut at home counts as turning away from the open panels.
    if (isAtHome() && (way != Vec2{} || shortcutHeld))
        closeHomePanels();

    const Vec2 halfBody = GetBodySize() / 2.0f;
    director.pDrops->CheckPickup(GetFootPos(), halfBody.x, halfBody.y);
    lookAhead();
}

/// A tap does not count in the edit mode, nor in the frame in which that ends.
bool Hero::readTap() {
    const DirectorMain& director = DirectorMain::Instance();
    const ViewMode mode = director.pCanvasControl->GetViewMode();
    const bool editing = mode == ViewMode::Edit || mode == ViewMode::EditDetail;
    // The exchange has to run before the return below, or the end of editing would be missed. With
    // editing on in one pass and off in the next two, the first two answer false and only the
    // third can count a tap.
    const bool wasEditing = std::exchange(mWasEditing, editing);
    // Space is tested as held, so it counts in each pass for as long as it is down.
    if (editing || wasEditing || !(Input::Current().IsHeld(Key::Space) || director.pInputController->IsClick()))
        return false;
    if (isAtHome())
        director.pCanvasControl->SetViewMode(ViewMode::Normal, 0);
    return true;
}

bool Hero::actOnLeached() {
    const DirectorMain& director = DirectorMain::Instance();
    // A copy, so that the ids stay the same whatever the calls below do to mLeached. Only the
    // first match acts: a person goes before a sign, then stone, tree, treasure and lockdown.
    const Leached ahead = mLeached;
    if (ahead.npc != 0) {
        director.pNpcs->Talk(ahead.npc);
    } else if (ahead.sign) {
        director.pCanvasTalk->Message(*ahead.sign, "石版", {}, SignTypingDelay);
        Sounds::Play(Master::Sound::Type::UIDone);
    } else if (ahead.stone != 0) {
        director.pStones->Mining(ahead.stone);
    } else if (ahead.tree != 0) {
        director.pFieldTrees->Lumberjacking(ahead.tree);
    } else if (ahead.treasure != 0) {
        director.pTreasures->Open(ahead.treasure);
        Sounds::Play(Master::Sound::Type::UIDone);
    } else if (ahead.lockdown != 0) {
        director.pLockdowns->Use(ahead.lockdown);
    } else {
        return false;
    }
    return true;
}

bool Hero::swingIfWanted(bool tapped_) {
    const auto weapon = GetWeaponType();
    if (!weapon || !CanWeaponAttack())
        return false;
    const Vec2 facing = AppUtility::GetDirectionVector(GetDirection());
    // A tap swings even at thin air. Without one, the hero swings by itself once an enemy is
    // within weapon reach in the facing direction.
    if (!tapped_ && !AppUtility::CheckCollide2D(*GetActiveCollider(), facing, GetWeaponDist(), Mask::Enemy))
        return false;
    ExecAttackWeapon(*weapon);
    return true;
}

bool Hero::fireHeldShortcut() {
    const GameData& data = GameData::Instance();
    for (int slot = 0; slot < data.pShortcutNum; ++slot) {
        // Only the lowest pushed slot fires in a pass. The answer is true whatever checkShortcut
        // makes of it, which is enough to close the panels at home.
        if (DirectorMain::Instance().pCanvasControl->IsPushedShortcut(slot)) {
            const auto i = static_cast<std::size_t>(slot);
            checkShortcut(data.pShortcutTypes[i], data.pShortcutIds[i], data.pShortcutHeroIds[i]);
            return true;
        }
    }
    return false;
}

void Hero::lookAhead() {
    const DirectorMain& director = DirectorMain::Instance();
    const Vec2 probe = GetCenterPos() + AppUtility::GetDirectionVector(GetDirection());
    // Facing up, the lockdown is tested at the hero's own centre instead of the point ahead.
    mLeached = {.npc = director.pNpcs->CheckHit(probe),
                .sign = director.pMapLoader->CheckHitSign(probe),
                .stone = director.pStones->CheckHit(probe),
                .tree = director.pFieldTrees->CheckHit(probe),
                .treasure = director.pTreasures->CheckHit(probe),
                .lockdown = director.pLockdowns->HitTest(GetDirection() == Direction::Up ? GetCenterPos() : probe)};
    // Persons, signs and lockdowns get no balloon.
    if (LeachedStone() || LeachedTree() || LeachedTreasure())
        showLeachBalloon(Balloon::Type::Shine);
}

void Hero::showLeachBalloon(Balloon::Type type_) {
    // While the timer still runs the call does nothing, so a hero standing before a stone does not
    // raise a balloon in each pass.
    if (mLeachTimer > 0)
        return;
    mLeachTimer = BalloonInterval;
    AppearBalloon(type_);
}

} // namespace Deepcall
