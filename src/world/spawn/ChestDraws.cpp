#include "world/spawn/ChestDraws.hpp"

#include "core/Chance.hpp"
#include "core/Floors.hpp"
#include "world/floor/TreasureGate.hpp"
#include "world/map/MapInfo.hpp"

namespace Deepcall {
namespace {

using Master::Treasure::BandCount;
using Master::Treasure::ImageType;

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

ImageType drawRoomImage(int gate_color_) {
    int image = gate_color_ >= TreasureGate::Red && gate_color_ <= TreasureGate::Gold ? gate_color_ : 0;
    while (image < std::ssize(UpgradePercents) && RollsWholeUnder(UpgradePercents[image]))
        ++image;
    return ImageType{image};
}

} // namespace

Master::Treasure::Type DrawDeepChest(int floor_no_) {
    return Master::Treasure::GeneralTypes[drawBand(std::min(countBands(floor_no_), BandCount), DeepFloorFavours)];
}

void DrawRoomChests(MapInfo& info_) {
    const auto& kinds = info_.pTreasureGateColor == TreasureGate::NoStone ? Master::Treasure::GeneralTypes
                                                                          : Master::Treasure::BossTypes;
    for (int box = 0; box < MapInfo::TreasureBoxNum; ++box) {
        info_.pTreasureTypes[box] = kinds[std::min(drawBand(countBands(info_.pFloorNo), RoomFavours), BandCount - 1)];
        info_.pTreasureColors[box] = drawRoomImage(info_.pTreasureGateColor);
    }
    info_.pIsLottedTreasureBox = true;
}

} // namespace Deepcall
