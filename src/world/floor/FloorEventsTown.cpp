/*
 * Moves the town's story on by comparing its switches with the floors reached and the town level.
 * The steps go through advance, which changes a switch just when it stands at the expected value,
 * so a step does not repeat its side effects on the next entry. Many steps also demand an exact
 * level and raise it by one, which chains them in order. The carpenter's step fills the house
 * container with a ready-made house.
 */
#include "world/floor/FloorEvents.hpp"

#include "core/state/GameData.hpp"
#include "masterdata/SW.hpp"
#include "world/floor/StoryProps.hpp"

namespace Deepcall {
namespace {

using SW::Index;
using Addon = Master::Addon::Type;
using Job = Master::Hero::Job;

/// With that many items placed, the player has begun a house already.
constexpr std::size_t OwnHouseItems = 6;
constexpr Master::Point MemoryBookCell{41, 62};

/// A straight line of cells, both ends included.
struct Run {
    Addon type;
    Master::Point from;
    Master::Point to;
};

// clang-format off
constexpr Run FirstHouse[]{
    {Addon::WallStucco, {45, 62}, {45, 61}},
    {Addon::WallStucco, {44, 61}, {38, 61}},
    {Addon::WallStucco, {38, 62}, {38, 68}},
    {Addon::WallStucco, {39, 68}, {45, 68}},
    {Addon::WallStucco, {45, 67}, {45, 67}},
    {Addon::FloorTile,  {39, 62}, {44, 62}},
    {Addon::FloorTile,  {39, 63}, {45, 63}},
    {Addon::FloorTile,  {39, 64}, {45, 64}},
    {Addon::FloorTile,  {39, 65}, {44, 65}},
    {Addon::Bed,        {39, 63}, {39, 63}},
};
// clang-format on

/// Moves a story switch on, if it stands at `from_` and the time has come.
bool advance(Index index_, std::int64_t from_, std::int64_t to_, bool due_) {
    if (!due_ || SW::Get(index_) != from_)
        return false;
    SW::Set(index_, to_);
    return true;
}

// Moves by one at most and stays put once there: from 44 toward 38 gives 43, from 38 gives 38.
int stepToward(int from_, int to_) {
    return from_ + std::clamp(to_ - from_, -1, 1);
}

} // namespace

// Each step sees what the steps before it have done.
void FloorEvents::advanceTown() {
    GameData& data = GameData::Instance();
    int& level = data.pFieldLevel;
    // The level must match exactly, so an arrival waits for the step that raises the level to it,
    // even if the floor was reached long before.
    const auto arrives = [&](Index who, int deepest, int atLevel) {
        return advance(who, SW::Flag::Off, SW::Flag::On, data.pMaxFloor >= deepest && level == atLevel);
    };

    if (advance(Index::ShopkeeperStatus, SW::Shopkeeper::BuildingShop, SW::Shopkeeper::BuildedShop,
                data.pMaxFloor >= 3)) {
        // This step sets the level outright instead of counting up, and takes the carpenter's
        // switch along.
        SW::Set(Index::CarpenterStatus, SW::Carpenter::BuildedShop);
        level = 3;
    }
    // Judged by the current floor, not by the deepest one as above, so an old record is not
    // enough.
    if (advance(Index::CarpenterStatus, SW::Carpenter::BuildingHouse, SW::Carpenter::BuildedHouse, data.pFloor >= 3)) {
        level = 5;
        buildFirstHouse();
    }
    // One call can take several steps: with level 5 and deepest floor 9, this raises the level to
    // 6, and the bartender's arrival below fits at once if his switch is Off.
    if (arrives(Index::BuyerStatus, 7, 5))
        ++level;
    if (advance(Index::BartenderStatus, SW::Bartender::BuildBar, SW::Bartender::BuildedBar,
                data.pFloor >= 2 && level == 7))
        ++level;
    // Unlocks two jobs but leaves the level at 6.
    if (arrives(Index::BartenderStatus, 9, 6)) {
        StoryProps::UnlockJob(Job::Fighter);
        StoryProps::UnlockJob(Job::Witch);
    }
    if (arrives(Index::AlchemistStatus, 10, 8))
        ++level;
    if (arrives(Index::BlacksmithStatus, 11, 9)) {
        ++level;
        StoryProps::UnlockJob(Job::Healer);
    }
    if (arrives(Index::OldfighterStatus, 15, 10))
        ++level;
    if (arrives(Index::BagSellerStatus, 30, 11))
        ++level;
}

void FloorEvents::buildFirstHouse() {
    if (GameData::Instance().GetHouseFloorContainer()->pItemIds.size() < OwnHouseItems) {
        // Runs are built in table order, so the bed comes after the tile in its cell {39, 63}.
        for (const Run& run : FirstHouse) {
            Master::Point cell = run.from;
            // Built before the loop, so a run with equal ends still yields one item. The run from
            // {44, 61} to {38, 61} yields seven.
            buildUnit(run.type, cell.x, cell.y);
            while (cell != run.to) {
                cell = {stepToward(cell.x, run.to.x), stepToward(cell.y, run.to.y)};
                buildUnit(run.type, cell.x, cell.y);
            }
        }
    }
    // Placed in either case, also when the player's own house is kept.
    buildUnit(Addon::MemoryBook, MemoryBookCell.x, MemoryBookCell.y);
}

void FloorEvents::buildUnit(Addon type_, int x_, int y_) {
    // Unstacked, because an item holds a single location and a stack could not lie in several
    // cells.
    GameItem::CreateWithAddonNoStack(type_, 1, GameData::Instance().GetHouseFloorContainer())->pLocation = {x_, y_, 0};
}

} // namespace Deepcall
