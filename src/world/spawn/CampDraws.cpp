/*
 * Draws what a dragon camp sells and what its hole holds. The shop goes through a fixed table,
 * with conditions on the floor and the map's kind, and writes each article in stock into three
 * parallel lists of the map record. The hole is a single draw between the map's own stone and
 * iron.
 */
#include "world/spawn/CampDraws.hpp"

#include "core/Chance.hpp"
#include "world/map/MapInfo.hpp"

namespace Deepcall {
namespace {

using Resource = Master::Resource::Type;

constexpr int RichHolePercent = 50;

enum Currency { Gold, Gems };

/// Where it is `offered`, it is in stock when a draw from 0 up to `outOf` falls below `chance`.
struct Article {
    bool offered;
    int chance;
    int outOf;
    Resource type;
    Currency currency;
    int price;
};

} // namespace

void DrawDragonShop(MapInfo& info_, int floor_, bool flame_, bool ice_) {
    // clang-format off
    const Article articles[]{
        {true,         500, 1000, Resource::Iron,           Gold,  50},
        {floor_ >= 77, 300, 1000, Resource::LavaStone,      Gold, 300},
        {floor_ >= 87, 300, 1000, Resource::IceStone,       Gold, 500},
        {floor_ < 50,  500, 1000, Resource::HealPotion,     Gold, 100},
        {floor_ > 35,  100, 1000, Resource::ConvertPotion,  Gold, 300},
        {flame_,       300, 1000, Resource::ColdPotion,     Gems,   5},
        {ice_,         300, 1000, Resource::HotPotion,      Gems,   5},
        {true,         800, 1000, Resource::MagicPotion,    Gems,   5},
        {flame_,        50, 1000, Resource::SuperLavaStone, Gems,  60},
        {ice_,          50, 1000, Resource::SuperIceStone,  Gems,  40},
        {floor_ >= 32,  50,  100, Resource::SpawnUp,        Gems,  30},
        {floor_ >= 32,  10,  100, Resource::SpawnUpII,      Gems,  60},
        {floor_ >= 32,   5,  100, Resource::SpawnUpIII,     Gems, 150},
    };
    // clang-format on
    for (const Article& article : articles) {
        // Each article is drawn on its own, so the stock may be anything from empty to all that is
        // offered. On floor 40 both HealPotion (below 50) and ConvertPotion (above 35) are
        // offered, at 500 and 100 in 1000.
        if (!article.offered || Random::Range(0, article.outOf) >= article.chance)
            continue;
        // The three lists belong together by index, so they must grow in step. Nothing is cleared
        // first: a second call on the same record would add a second stock.
        info_.pDragonShopResModels.push_back(static_cast<int>(article.type));
        info_.pDragonShopPriceType.push_back(article.currency);
        info_.pDragonShopPrice.push_back(article.price);
    }
}

Resource DrawDragonHole(bool flame_, bool ice_) {
    // If both flags are set, flame wins.
    if ((flame_ || ice_) && RollsWholeUnder(RichHolePercent))
        return flame_ ? Resource::LavaStone : Resource::IceStone;
    return Resource::Iron;
}

} // namespace Deepcall
