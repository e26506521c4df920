// What the random player does on the map.

#include "stress/RandomPlayer.hpp"

#include "core/Floors.hpp"
#include "core/Layers.hpp"
#include "engine/base/Screen.hpp"
#include "engine/physics/Physics.hpp"
#include "engine/render/Camera.hpp"
#include "support/Arena.hpp"
#include "town/npc/Npcs.hpp"
#include "ui/hud/ButtonShortcut.hpp"
#include "ui/hud/CanvasControl.hpp"
#include "world/map/MapLoader.hpp"
#include "world/objects/Drops.hpp"
#include "world/objects/FieldTrees.hpp"
#include "world/objects/Stones.hpp"
#include "world/objects/Treasures.hpp"

namespace Deepcall::Testing {
namespace {

// A cell with a trigger is ruled out as well, so the player is set down beside it and enters it
// only by walking.
constexpr LayerMask InTheWay = Mask::Wall | Mask::Solid | Mask::Trigger;
/// From the middle of the next cell to whatever stands in this one.
constexpr int StepFrames = 14;

// `way` is the direction in the world, with y pointing up, in which holding `key` moves the
// leader. `standBefore` relies on the two agreeing.
struct Heading {
    Key key;
    Vec2 way;
};
constexpr std::array Headings{Heading{Key::Up, {0, 1}}, Heading{Key::Down, {0, -1}}, Heading{Key::Left, {-1, 0}},
                              Heading{Key::Right, {1, 0}}};

/// Where one of the placed items of some kind stands; none away from home.
std::optional<Vec2> findFurniture(Dice& dice) {
    // Grouped so that a kind is drawn first and then a piece of it. With ten chairs and one bed,
    // the bed comes up every second time instead of once in eleven.
    std::map<std::pair<GameItem::Category, int>, GameItemList> kinds;
    for (const GameItemPtr& item : Game::Data().GetHouseFloorContainer()->GetItems())
        kinds[{item->pCategory, item->pModel}].push_back(item);
    // The container keeps its items while the party is elsewhere, so the floor has to be asked
    // too.
    if (kinds.empty() || Game::Data().pFloor != Floors::Home)
        return std::nullopt;
    return Game::Director().pMapLoader->GetCellCenter(Vec2(dice.Pick(dice.Pick(kinds).second)->pLocation));
}

} // namespace

/// Tries the free cells round a world point, and takes a step from each towards it, until `reached` holds.
bool RandomPlayer::standBefore(Vec2 point, const std::function<bool()>& reached) {
    const MapLoader& map = *Game::Director().pMapLoader;
    const Rect inside{{0, 0}, Vec2(map.GetMapXnum(), map.GetMapYnum())};
    // Starts with a random side, so that the same one is not always preferred.
    const int first = mDice.Below(Headings.size());
    // Eight attempts: four sides from one cell away, then the same four from two. A step can open
    // a screen or kill the leader, so freedom is asked again each time.
    for (int attempt = 0; attempt < 2 * std::ssize(Headings) && isFree(); ++attempt) {
        const auto& [key, way] = Headings[(first + attempt) % Headings.size()];
        const auto cellsAway = 1 + attempt / std::ssize(Headings);
        // Goes back from the point against the heading and settles on the middle of that cell. For
        // (5.5, 7.5) and the up key this gives (5.5, 6.5), and from two cells away (5.5, 5.5).
        const Vec2 spot = Vec2(glm::ivec2(point - way * static_cast<float>(cellsAway))) + 0.5f;
        // The box is a little smaller than the cell, so that walls that merely touch its edge do
        // not block it.
        if (!inside.Contains(spot) || Physics::OverlapBox(spot, {0.9f, 0.9f}, InTheWay))
            continue;
        // Map rows count from the top and world y from the bottom. On a map of 20 rows a spot at y
        // 6.5 lies in row 20 - 1 - 6 = 13.
        Game::Director().pParty->SetPartyMapPosition(static_cast<int>(spot.x),
                                                     map.GetMapYnum() - 1 - static_cast<int>(spot.y));
        pGame.HoldKey(key, StepFrames);
        // Freedom comes first, since `reached` may look at a leader who is gone after the step.
        if (isFree() && reached())
            return true;
    }
    return false;
}

// Asks whoever leads at the time of each attempt, as the leader is looked up inside the lambda.
bool RandomPlayer::approach(Vec2 point, bool (Hero::*leached)() const) {
    return standBefore(point, [leached] { return (Game::Leader().*leached)(); });
}

void RandomPlayer::tapField() {
    if (mDice.OneIn(2))
        pGame.Tap(Screen::Size / 2.0f);
    else
        pGame.HoldKey(Key::Space);
}

void RandomPlayer::wander() {
    const Vec2 middle = Screen::Size / 2.0f;
    // The drag lasts 4 to 63 frames, so both flicks and long walks occur.
    pGame.Drag(middle, middle + mDice.Pick(Headings).way * 200.0f, 4 + mDice.Below(60));
}

void RandomPlayer::talk() {
    const auto& people = Game::Director().pNpcs->GetList();
    if (people.empty())
        return;
    const Ref<Npc> npc = mDice.Pick(people);
    const std::string name(Master::Npc::Names[npc->GetType()]);
    note("  " + name);
    if (approach(npc->GetFootPos() + Vec2{0, 0.5f}, &Hero::LeachedNpc)) {
        // Counted only when the leader really came within reach, not when the person was merely
        // picked.
        pReach.people.insert(name);
        tapField();
    }
}

void RandomPlayer::gather() {
    const auto work = [this](const auto& things, bool (Hero::*leached)() const) {
        // The list is tested before anything is picked from it, and freedom again for each kind,
        // as work on the one before may have opened a screen.
        if (things.empty() || !isFree() || !approach(mDice.Pick(things)->GetHitArea().Center(), leached))
            return;
        for (int blows = mDice.Range(1, 8); blows > 0; --blows)
            tapField();
    };
    const DirectorMain& director = Game::Director();
    work(director.pStones->GetList(), &Hero::LeachedStone);
    work(director.pFieldTrees->GetList(), &Hero::LeachedTree);
    work(director.pTreasures->GetList(), &Hero::LeachedTreasure);
}

void RandomPlayer::pickUp() {
    if (const auto& drops = Game::Director().pDrops->GetList(); !drops.empty())
        standBefore(mDice.Pick(drops)->Object().Position(), [] { return true; });
}

void RandomPlayer::useFurniture() {
    if (const std::optional<Vec2> point = findFurniture(mDice); point && approach(*point, &Hero::LeachedLockdown))
        tapField();
}

void RandomPlayer::touchFurniture() {
    // The tap falls on the piece itself, whereas `useFurniture` acts through the leader. The
    // screen point is worked out after the walk, which may have moved the camera.
    if (const std::optional<Vec2> point = findFurniture(mDice); point && standBefore(*point, [] { return true; }))
        pGame.Tap(Game::Director().pCamera->WorldToScreen(*point));
}

void RandomPlayer::placeFurniture() {
    if (const auto button = pGame.FindControl("Addon"))
        pGame.Tap(button->point);
    for (int pieces = mDice.Range(1, 6); pieces > 0; --pieces) {
        // Takes the first or second cell at random. Without one, some other control is pressed
        // instead, which may lead to a screen that has cells.
        const auto piece = pGame.FindControl("Cell", mDice.Below(2));
        if (piece)
            pGame.Drag(piece->point, anyPoint(), 4);
        else
            pressControl();
    }
}

void RandomPlayer::fight() {
    const auto& monsters = Game::Director().pEnemies->GetEnemyList();
    if (monsters.empty())
        return;
    // The result is ignored: blows are struck even if no cell beside the monster was free.
    standBefore(mDice.Pick(monsters)->GetFootPos(), [] { return true; });
    for (int blows = mDice.Range(1, 6); blows > 0 && isFree(); --blows) {
        // Looked up again for each blow, because the controls on the screen can change during the
        // fight.
        std::vector<Stage::Control> shortcuts = pGame.Controls();
        std::erase_if(shortcuts,
                      [](const auto& control) { return !control.object->template GetInParents<ButtonShortcut>(); });
        if (shortcuts.empty() || mDice.OneIn(3))
            tapField();
        else
            pGame.Tap(mDice.Pick(shortcuts).point, 3);
        pGame.Step(mDice.Below(40));
    }
}

void RandomPlayer::takeStairs() {
    const MapLoader& map = *Game::Director().pMapLoader;
    const Vec2 cell = mDice.OneIn(3) ? map.pUpStairPos : map.pDownStairPos;
    // `reached` does not hold on purpose: the leader steps towards the stairs from side after side
    // until play is no longer free or the attempts run out. A position of zero counts as no
    // stairs.
    if (cell != Vec2{})
        standBefore(map.GetCellCenter(cell), [] { return false; });
}

} // namespace Deepcall::Testing
