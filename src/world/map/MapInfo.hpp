#pragma once

#include "masterdata/Defines.hpp"
#include "masterdata/Treasure.hpp"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace Deepcall {

/// What has been drawn and done on one floor during the present expedition.
struct MapInfo {
    enum class TreasureGate { Undrawn, Absent, Present };

    static constexpr int TreasureBoxNum = 8;

    int pFloorNo = 0;
    Defines::FloorType pFieldType = Defines::FloorType::Field;
    int pFieldIndex = 0; ///< Of a fixed floor: its number. Of a deep floor: its layout within the type, from 0.
    bool pIsBoss = false;

    TreasureGate pIsTreasureGate = TreasureGate::Undrawn;
    int pTreasureGateColor = 0; ///< 0 none, 1 red, 2 blue, 3 gold.
    bool pIsOpenedTreasureGate = false;
    bool pIsLottedTreasureBox = false;
    std::array<bool, TreasureBoxNum> bIsOpenedTreasureBox{};
    std::array<Master::Treasure::Type, TreasureBoxNum> pTreasureTypes{};
    std::array<Master::Treasure::ImageType, TreasureBoxNum> pTreasureColors{};

    bool pIsLottedCamp = false;
    bool pIsGettedDragonPower = false;
    // The dragon shop: the same index is the same offer.
    std::vector<int> pDragonShopResModels;
    std::vector<int> pDragonShopPriceType; ///< 0 gold, else gems.
    std::vector<std::int64_t> pDragonShopPrice;

    /// The name of the floor's map file.
    std::string GetName() const;

    void Fields(auto& field) {
        field("pFloorNo", pFloorNo);
        field("pFieldType", pFieldType);
        field("pFieldIndex", pFieldIndex);
        field("pIsBoss", pIsBoss);
        field("pIsTreasureGate", pIsTreasureGate);
        field("pTreasureGateColor", pTreasureGateColor);
        field("pIsOpenedTreasureGate", pIsOpenedTreasureGate);
        field("pIsLottedTreasureBox", pIsLottedTreasureBox);
        field("bIsOpenedTreasureBox", bIsOpenedTreasureBox);
        field("pTreasureTypes", pTreasureTypes);
        field("pTreasureColors", pTreasureColors);
        field("pIsLottedCamp", pIsLottedCamp);
        field("pIsGettedDragonPower", pIsGettedDragonPower);
        field("pDragonShopResModels", pDragonShopResModels);
        field("pDragonShopPriceType", pDragonShopPriceType);
        field("pDragonShopPrice", pDragonShopPrice);
    }
};

} // namespace Deepcall
