/*
 * Carries out the errands of walking, talking, mining and collecting by moving the leader and
 * sending taps and keys to the running game. Most of them pass through travel, which walks toward
 * a goal, breaks off when a monster attacks, has defend settle the fight and then walks on; tapOn
 * adds a turn and a tap at the end. After each leg regainControl waits out scenes and throws
 * Defeat if the party has died. Once takeStairs has changed the floor, arrive resets the ignored
 * list and the refuge, which the fights share.
 */
#include "story/Player.hpp"

#include "core/Layers.hpp"
#include "core/services/AppUtility.hpp"
#include "engine/base/Required.hpp"
#include "engine/base/Screen.hpp"
#include "story/Looking.hpp"
#include "town/npc/Npc.hpp"
#include "town/npc/Npcs.hpp"
#include "world/map/MapLoader.hpp"
#include "world/objects/Drops.hpp"
#include "world/objects/FieldTrees.hpp"
#include "world/objects/Stones.hpp"
#include "world/objects/Treasures.hpp"

namespace Deepcall::Testing {
namespace {

// A detour is one walk broken off by an attacker. The limit makes travel throw instead of fighting
// and walking on forever.
constexpr int MostDetours = 200;
/// By which a hit area is taken to be smaller, as the leader never stops exactly on a point.
constexpr float AimMargin = 0.24f;
constexpr float LongestScene = 30;
constexpr float FallSeconds = 5;

/// Beside the stairs, where the leader has let go of them.
Goal offTheStairs() {
    return {Game::Leader().GetCenterPos(), [](Vec2 place) {
                return !Physics::OverlapBox(place, {1, 1}, Mask::Trigger);
            }};
}

/// As near as a way comes to a drop that lies against a wall.
Goal beside(const Drop& drop) {
    // Collect covers the last bit with the up or down key alone, so the area leaves more room
    // vertically than sideways.
    constexpr Vec2 Vicinity{1.05f, 1.4f};
    const Rect area = Rect::Around(drop.pDropTo, Vicinity);
    return {drop.pDropTo, [area](Vec2 place) { return area.Contains(place); }};
}

/// Holds the arrow key for that facing, for a second at most.
void pushUntil(Stage& stage, Vec2 facing, const std::function<bool()>& condition) {
    // Losing control counts as over too, since a held key achieves nothing during a scene.
    const auto isOver = [&] { return !Game::HasControl() || condition(); };
    if (isOver())
        return;
    // Upward is positive y: (0, 1) gives Up and (-1, 0) gives Left.
    const Key key = facing.x == 0 ? (facing.y > 0 ? Key::Up : Key::Down) : (facing.x > 0 ? Key::Right : Key::Left);
    Input::Current().Send(Input::KeyDown{key});
    stage.WaitUntil(isOver, 1);
    // Sent after a timeout as well, or the leader would keep walking.
    Input::Current().Send(Input::KeyUp{key});
}

} // namespace

// The direction is chosen anew for each staircase: from floor 3, GoTo(1) goes up and GoTo(5) goes
// down. On the wanted floor already, it does nothing.
void Player::GoTo(int floor_no) {
    while (Floor() != floor_no)
        takeStairs(floor_no > Floor());
}

void Player::Address(Person person) {
    const Npc* npc = Director().pNpcs->GetFixedNpc(person);
    if (!npc || !tapOn(npc->GetHitArea()))
        giveUp(fmt::format("talk to the {}", Master::Npc::Names[person]));
}

std::string Player::TalkTo(Person person) {
    Address(person);
    if (!WaitUntil(IsTalking, LongestScene))
        giveUp(fmt::format("get a word from the {}", Master::Npc::Names[person]));
    return ReadMessages();
}

std::string Player::Answer(std::string_view button) {
    Press(button);
    return ReadMessages();
}

// False means only that no such stone is left, so callers can loop on it; a stone without a way to
// it throws.
bool Player::Mine(Resource type) {
    const Stone* stone = FindNearest(Director().pStones->GetList(), [type](const Stone& s) { return s.pType == type; });
    if (!stone)
        return false;
    if (!tapOn(stone->GetHitArea()))
        giveUp("reach a stone");
    Collect();
    return true;
}

void Player::FellTree() {
    const FieldTree* tree = FindNearest(Director().pFieldTrees->GetList(), [](const FieldTree&) { return true; });
    if (!tree || !tapOn(tree->GetHitArea()) ||
        !WaitUntil([] { return FindNearest(Director().pDrops->GetList(), &Drop::IsAlive) != nullptr; }, FallSeconds))
        giveUp("fell a tree");
    Collect();
}

void Player::Collect() {
    const auto isNew = [this](const Component& thing) { return std::ranges::count(mIgnored, &thing) == 0; };
    const auto isClosed = [&](const Treasure& chest) { return !chest.IsOpen() && isNew(chest); };
    const auto isLying = [&](const Drop& drop) { return drop.IsAlive() && isNew(drop); };

    while (Treasure* chest = FindNearest(Director().pTreasures->GetList(), isClosed)) {
        // Noted before the attempt, so that a chest which stays shut or out of reach is tried once
        // and cannot keep the loop going.
        mIgnored.emplace_back(chest);
        if (tapOn(chest->GetHitArea()))
            Wait(1);
    }
    while (const Ref<Drop> drop = FindNearest(Director().pDrops->GetList(), isLying)) {
        mIgnored.emplace_back(drop.Get());
        // The drop may vanish during the walk, so the reference is tested before it is used.
        const auto isGone = [&] { return !drop || !drop->IsAlive(); };
        if (!travel(beside(*drop), isGone) || isGone())
            continue;
        // With the drop at y 5.6 and the leader at 5.0, ahead is (0, 1), and the push ends once
        // the leader's y reaches 5.6.
        const Vec2 ahead{0, drop->pDropTo.y > Leader().GetCenterPos().y ? 1 : -1};
        pushUntil(*this, ahead, [&] { return isGone() || Dot(drop->pDropTo - Leader().GetCenterPos(), ahead) <= 0; });
        WaitUntil(isGone, 1);
    }
}

bool Player::travel(const Goal& goal, const std::function<bool()>& done) {
    const int floor = Floor();
    // The goal belongs to the floor on which the walk began, so a change of floor ends the errand.
    const auto isDone = [&] { return Floor() != floor || (done && done()); };
    for (int detour = 0; detour < MostDetours; ++detour) {
        const Walked walked = Walk(goal, [&] { return isDone() || findAttacker(); });
        regainControl();
        // An interrupted walk that is not done was stopped by an attacker, so only that case goes
        // on to defend. False is left to mean that there is no way.
        if (walked != Walked::Interrupted || isDone())
            return walked != Walked::Unreachable;
        defend();
    }
    giveUp("get on");
}

bool Player::tapOn(Rect area) {
    const Rect aim{area.min + AimMargin, area.max - AimMargin};
    std::optional<Vec2> facing;
    const auto facesIt = [&](Vec2 place) {
        // Besides answering, this keeps the facing found for the last place tried, which is the
        // one used for the turn below.
        return (facing = FindFacing([&](Vec2 ahead) { return aim.Contains(place + ahead); })).has_value();
    };
    // The facing is checked as well, because travel also returns true after a change of floor.
    if (!travel({area.Center(), facesIt}) || !facing)
        return false;
    turn(Required(facing));
    WaitUntil([] { return !HasControl() || !(Leader().InActionCoolTime() || Leader().IsHitWaiting()); });
    Step();
    // The tap goes to the middle of the screen, not to the thing itself, so the turn before it
    // decides what is hit.
    Tap(Screen::Size / 2.0f);
    return true;
}

void Player::takeStairs(bool down) {
    const int floor = Floor();
    const MapLoader& map = *Director().pMapLoader;
    const Goal stairs = Goal::At(CellCenter(down ? map.pDownStairPos : map.pUpStairPos), true);
    const auto isLocked = [down] { return down ? Director().IsFloorDownLocked() : Director().IsFloorUpLocked(); };

    if (Leader().pFirstOnStair)
        travel(offTheStairs());
    if (!travel(stairs)) {
        // The key carrier opens the cage from outside, and the switch from inside.
        if (down)
            KillKeyCarriers();
        else
            Address(Person::Switch);
        Wait(1);
        // The result can be ignored: the floor number below tells whether the stairs were taken.
        travel(stairs);
    }
    if (Floor() == floor)
        giveUp(isLocked() ? "take the locked stairs" : "reach the stairs");
    arrive();
}

void Player::arrive() {
    regainControl();
    mIgnored.clear();
    mRefuge = Leader().GetCenterPos();
    // On a floor that is already recorded this ends at once; on a new one the leader waits and
    // fights off attackers.
    while (Data().pMaxFloor < Floor()) {
        Step();
        defend();
    }
}

void Player::regainControl() {
    if (!WaitUntil([] { return HasControl() || IsTalking(); }, LongestScene))
        giveUp("regain control");
    Settle();
    // The exchange stores the new count and yields the old one. With 0 noted and a count of 1 it
    // throws, and the next call compares 1 with 1, so a defeat is reported once.
    if (std::exchange(mDefeats, Data().pDeadCount) < Data().pDeadCount)
        throw Defeat();
    if (!HasControl())
        regainControl();
}

void Player::turn(Vec2 facing) {
    pushUntil(*this, facing, [facing] { return AppUtility::GetDirectionVector(Leader().GetDirection()) == facing; });
}

void Player::giveUp(std::string_view errand) {
    throw std::runtime_error(
        fmt::format("cannot {} on floor {} at ({}, {})", errand, Floor(), LeaderCell().x, LeaderCell().y));
}

} // namespace Deepcall::Testing
