/*
 * Puts the stones, clay and trees of a floor at their spawn points. Each point is asked to
 * populate with a chance of its own, and whatever is placed there gets a delegate that vacates the
 * point when it is taken. Clay is laid as a drop and waits for its pickup, while the others wait
 * to be mined or felled.
 */
#include "core/Chance.hpp"
#include "core/DirectorMain.hpp"
#include "core/Floors.hpp"
#include "core/state/GameData.hpp"
#include "world/map/MapLoader.hpp"
#include "world/objects/Drops.hpp"
#include "world/objects/FieldTrees.hpp"
#include "world/objects/Stones.hpp"
#include "world/spawn/SpawnPoint.hpp"
#include "world/spawn/SpawnStones.hpp"

namespace Deepcall {
namespace {

using Resource = Master::Resource::Type;

constexpr int PlainMushroomPercent = 80;
constexpr int BarrenTreePercent = 2;
constexpr int TreeCoolTime = 600000;

void placeClay(const DirectorMain& director_, const SpawnPoint& point_) {
    const Vec2 pos = director_.pMapLoader->GetCellCenter(point_.GetCell());
    // Being a drop, clay on the ground can also be in the save, which is why ReturnSavedGround
    // cancels saved copies against what was just laid.
    if (Drop* clay = director_.pDrops->AddResource(pos, Resource::Clay, pos))
        clay->pOnPickupDelegate = [point_](Drop&) { point_.Vacate(); };
}

void placeStone(const DirectorMain& director_, const SpawnPoint& point_, Resource type_) {
    // Four in five of these turn into the plain kind. This is drawn at each placing, so the same
    // point can give either one at different times.
    if (type_ == Resource::ChaosMushroom && RollsWholeUnder(PlainMushroomPercent))
        type_ = Resource::Mushroom;
    // The point is vacated before the save, so that the saved state follows the mining. The
    // delegate holds its own copy of the point, as the loop's one is gone by then.
    director_.pStones->Add(type_, point_.GetCell())->pOnMiningDelegate = [point_](Stone&) {
        point_.Vacate();
        GameData::Instance().Save();
    };
}

} // namespace

void DirectorMain::spawnStones() {
    GameData& data = GameData::Instance();
    const int floor = data.pFloor;
    if (floor == Floors::TreasureRoom)
        return;
    // Deep floors take their rows from the map record, which must exist by now; for the others the
    // floor number is the index into the fixed table.
    const auto rows = Floors::IsDeep(floor) ? Master::Chaos::GetStones(*data.GetMapInfo(floor)) : Spawn::Stones[floor];
    for (const auto& row : rows) {
        const SpawnPoint point(SpawnPoint::Kind::Stone, floor, {row.x, row.y}, row.coolTime);
        if (!point.Populate([&] { return DrawPerMille() < row.chance; }))
            continue;
        if (Resource{row.kind} == Resource::Clay)
            placeClay(*this, point);
        else
            placeStone(*this, point, Resource{row.kind});
    }
}

void DirectorMain::spawnTrees() {
    const MapLoader::Layer* layer = pMapLoader->GetLayerWithName("tree");
    // Trees grow on the home floor alone, and only if its map has the layer.
    if (GameData::Instance().pFloor != Floors::Home || !layer)
        return;
    for (const MapLoader::Layer::Tile& cell : layer->pTiles) {
        const SpawnPoint point(SpawnPoint::Kind::Tree, Floors::Home, {cell.pXLoc, cell.pYLoc}, TreeCoolTime);
        // The test is for growing, not for staying barren: draws of 0 and 1 leave the point empty,
        // and from 2 upwards a tree stands there.
        if (point.Populate([] { return DrawPercent() >= BarrenTreePercent; }))
            pFieldTrees->Add(cell.pXLoc, cell.pYLoc)->pOnLumberjackDelegate = [point](FieldTree&) { point.Vacate(); };
    }
}

} // namespace Deepcall
