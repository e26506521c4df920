/*
 * Finds the cell and the facing of a kind of townsperson from the story switches. A table holds
 * one row for each stretch of a kind's story, and the lookup returns the first row whose kind,
 * floor, switch range and condition all fit. Nothing is remembered between calls, so the answer
 * follows the switches, the floor and the conditions of the moment.
 */
#include "core/DirectorMain.hpp"
#include "core/Floors.hpp"
#include "core/state/GameData.hpp"
#include "masterdata/SW.hpp"
#include "town/npc/Npc.hpp"
#include "town/talk/Conversations.hpp"

#include <limits>

namespace Deepcall {
namespace {

using enum SW::Index;
using enum Npc::Type;
using enum Defines::Direction;
using Floors::Home;

// As the upper end of a range, it leaves the range open.
constexpr std::int64_t Onward = std::numeric_limits<std::int64_t>::max();
// Used for the shopkeeper's finished shop at home and for the seller on another player's map.
constexpr Master::Point StallCell{56, 65};

// Brings in the shopkeeper and the carpenter together. It can change while the switch stays put,
// as the materials are asked for on each call.
bool isShopReadyToBuild() {
    return SW::Get(ShopkeeperStatus) == SW::Shopkeeper::CollectShopRes && HasShopMaterials();
}

// Lets the bartender's story move the carpenter.
bool isBarBeingBuilt() {
    return SW::Get(BartenderStatus) == SW::Bartender::BuildBar;
}

/// Where a kind stands while a switch lies between two values.
struct Placement {
    Npc::Type type;
    SW::Index status;
    // Both ends count, so a row for a single value names it twice.
    std::int64_t first;
    std::int64_t last;
    int floor;
    Master::Point cell;
    Defines::Direction facing;
    // Asked last, and only if everything else in the row fits; null means no further condition.
    bool (*condition)() = nullptr;
};

using Shop = SW::Shopkeeper;
using Wood = SW::Carpenter;
using Bar = SW::Bartender;

// The first row that applies counts.
// clang-format off
constexpr Placement Placements[]{
    {Shopkeeper, ShopkeeperStatus, Shop::None,               Shop::Helped,             2,    {14, 10},  Left},
    {Shopkeeper, ShopkeeperStatus, Shop::BackToField,        Shop::ForMakeStore,       Home, {53, 67},  Left},
    {Shopkeeper, ShopkeeperStatus, Shop::CollectShopRes,     Shop::CollectShopRes,     Home, {53, 67},  Left, isShopReadyToBuild},
    {Shopkeeper, ShopkeeperStatus, Shop::BuildingShop,       Shop::BuildingShop,       Home, {53, 67},  Left},
    {Shopkeeper, ShopkeeperStatus, Shop::BuildedShop,        Shop::BuildedShop2,       Home, StallCell, Left},
    {Carpenter,  CarpenterStatus,  Wood::None,               Wood::None,               Home, {53, 65},  Left, isShopReadyToBuild},
    {Carpenter,  CarpenterStatus,  Wood::BuildingShop,       Wood::BuildingShop,       Home, {58, 65},  Down},
    {Carpenter,  CarpenterStatus,  Wood::BuildedShop,        Wood::BuildedShop2,       Home, {54, 67},  Left},
    {Carpenter,  CarpenterStatus,  Wood::BuildingHouse,      Wood::BuildingHouse,      Home, {43, 64},  Down},
    {Carpenter,  CarpenterStatus,  Wood::BuildedHouse2,      Wood::BuildedHouse2,      Home, {42, 76},  Down, isBarBeingBuilt},
    {Carpenter,  CarpenterStatus,  Wood::BuildedHouse,       Wood::BuildedHouse2,      Home, {47, 67},  Right},
    {Adboard,    ShopkeeperStatus, Shop::BuildedShop,        Onward,                   Home, {54, 62},  Down},
    {Transmage,  TransmageStatus,  SW::Transmage::Appeared,  Onward,                   Home, {49, 62},  Down},
    {Buyer,      BuyerStatus,      SW::Buyer::Appeared,      Onward,                   Home, {56, 76},  Left},
    {Bartender,  BartenderStatus,  Bar::Appeared,            Bar::BuildBar,            Home, {54, 63},  Down},
    {Bartender,  BartenderStatus,  Bar::BuildedBar,          Bar::Idle,                Home, {42, 78},  Down},
    {Alchemist,  AlchemistStatus,  SW::Alchemist::Appeared,  SW::Alchemist::Idle,      Home, {56, 82},  Left},
    {Blacksmith, BlacksmithStatus, SW::Blacksmith::Appeared, SW::Blacksmith::Idle,     Home, {56, 88},  Left},
    {Priest,     PriestStatus,     SW::Priest::Appeared,     SW::Priest::Idle,         1,    {30, 16},  Left},
    {Oldfighter, OldfighterStatus, SW::Oldfighter::Appeared, SW::Oldfighter::Complete, Home, {39, 83},  Right},
    {BagSeller,  BagSellerStatus,  SW::BagSeller::Appeared,  Onward,                   Home, {38, 86},  Down},
    {QuestBoard, BartenderStatus,  Bar::BuildedBar,          Bar::Idle,                Home, {36, 80},  Down},
};
// clang-format on

} // namespace

PosDir Npc::GetLoadPosDir(Type type_) {
    PosDir nowhere(0, 0, None);
    // Comes before everything else, so until the game has started even the seller has no place.
    if (SW::Get(GameStarted) == SW::Flag::Off)
        return nowhere;
    // On another player's map the table is not consulted, and only the seller is placed.
    if (DirectorMain::Instance().pIsOtherMap)
        return type_ == Seller ? PosDir(StallCell.x, StallCell.y, Left) : nowhere;

    // The order of the rows matters where ranges overlap. A carpenter at BuildedHouse2 stands at
    // (42, 76) while the bar is being built; otherwise that row fails its condition and the next
    // one puts him at (47, 67). With the two rows swapped, the first place would never be reached.
    for (const Placement& row : Placements) {
        if (row.type == type_ && row.floor == GameData::Instance().pFloor &&
            SW::IsBetween(row.status, row.first, row.last) && (!row.condition || row.condition()))
            return {row.cell.x, row.cell.y, row.facing};
    }
    // Also the result for a kind without a row, such as the seller at home, and for a shopkeeper
    // at CollectShopRes while the materials are lacking.
    return nowhere;
}

} // namespace Deepcall
