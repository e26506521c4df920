#include "core/Chance.hpp"
#include "core/DirectorMain.hpp"
#include "core/Floors.hpp"
#include "core/state/GameData.hpp"
#include "world/floor/TreasureGate.hpp"
#include "world/map/MapInfo.hpp"
#include "world/objects/Treasures.hpp"
#include "world/spawn/SpawnPoint.hpp"
#include "world/spawn/SpawnTreasures.hpp"

namespace Deepcall {
namespace {

using Master::Treasure::BandCount;
using Master::Treasure::ImageType;
using Master::Treasure::Type;

constexpr Vec2 RoomCells[MapInfo::TreasureBoxNum]{{33, 5}, {36, 5}, {33, 8}, {36, 8},
                                                  {40, 5}, {43, 5}, {40, 8}, {43, 8}};
/// The percent chance that a picture of the treasure room becomes the next better one.
constexpr int UpgradePercents[]{10, 5, 2};

/// A draw from 0 up to `bound` that passes below `passes`.
struct Favour {
    int passes;
    int bound;
};

// The chances, tried in turn, of the deepest band, of the one before it and of the one before that.
using Favours = std::array<Favour, 3>;
constexpr Favours DeepFloorFavours{{{200, 1000}, {100, 300}, {100, 300}}};
constexpr Favours RoomFavours{{{300, 1000}, {1, 3}, {30, 100}}};

int countBands(int floor_no_) {
    return (floor_no_ - 1) / Floors::BossInterval + 1;
}

int drawBand(int count_, const Favours& favours_) {
    if (count_ > std::ssize(favours_)) {
        int band = count_;
        for (const Favour& favour : favours_) {
            --band;
            if (Random::Range(0, favour.bound) < favour.passes)
                return band;
        }
    }
    return Random::Range(0, count_);
}

Type drawDeepKind(int floor_no_) {
    return Master::Treasure::GeneralTypes[drawBand(std::min(countBands(floor_no_), BandCount), DeepFloorFavours)];
}

ImageType drawRoomImage(int gate_color_) {
    int image = gate_color_ >= TreasureGate::Red && gate_color_ <= TreasureGate::Gold ? gate_color_ : 0;
    while (image < std::ssize(UpgradePercents) && DrawPercent() < UpgradePercents[image])
        ++image;
    return ImageType{image};
}

void drawRoomChests(MapInfo& info_) {
    const auto& kinds = info_.pTreasureGateColor == TreasureGate::NoStone ? Master::Treasure::GeneralTypes
                                                                          : Master::Treasure::BossTypes;
    for (int box = 0; box < MapInfo::TreasureBoxNum; ++box) {
        info_.pTreasureTypes[box] = kinds[std::min(drawBand(countBands(info_.pFloorNo), RoomFavours), BandCount - 1)];
        info_.pTreasureColors[box] = drawRoomImage(info_.pTreasureGateColor);
    }
    info_.pIsLottedTreasureBox = true;
}

void placeClosed(Treasures& chests_, const SpawnPoint& point_, Type type_) {
    chests_.Add(type_, point_.GetCell())->pOnOpenDelegate = [point_](Treasure& chest) {
        point_.Vacate(static_cast<int>(chest.pType));
    };
}

} // namespace

void DirectorMain::spawnTreasures() {
    GameData& data = GameData::Instance();
    const int floor = data.pFloor;
    if (floor == Floors::TreasureRoom)
        return spawnTreasuresTreasureRoom();

    const bool deep = Floors::IsDeep(floor);
    for (const auto& row : deep ? Master::Chaos::GetTreasures(*data.GetMapInfo(floor)) : Spawn::Treasures[floor]) {
        const SpawnPoint point(SpawnPoint::Kind::Treasure, floor, {row.x, row.y}, row.coolTime);
        if (const auto waiting = point.FindOccupant()) {
            placeClosed(*pTreasures, point, Type{*waiting});
        } else if (const auto emptied = point.FindCooling()) {
            pTreasures->Add(Type{*emptied}, point.GetCell(), true);
        } else if (DrawPerMille() < row.chance) {
            const Type type = deep ? drawDeepKind(floor) : Type{row.kind};
            point.Occupy(static_cast<int>(type));
            placeClosed(*pTreasures, point, type);
        } else {
            point.Vacate();
        }
    }
}

void DirectorMain::spawnTreasuresTreasureRoom() {
    GameData& data = GameData::Instance();
    const MapInfoPtr info = data.GetMapInfo(data.pTreasureBackupFloorNo);
    if (!info->pIsLottedTreasureBox)
        drawRoomChests(*info);
    for (int box = 0; box < MapInfo::TreasureBoxNum; ++box) {
        if (info->bIsOpenedTreasureBox[box])
            continue;
        Treasure* chest =
            pTreasures->Add(info->pTreasureTypes[box], RoomCells[box], false, true, info->pTreasureColors[box]);
        chest->pOnOpenDelegate = [info, box](Treasure&) { info->bIsOpenedTreasureBox[box] = true; };
    }
}

} // namespace Deepcall
