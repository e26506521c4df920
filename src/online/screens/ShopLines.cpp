/*
 * Fills the parts that market lines have in common and answers questions about a listing's goods
 * for the stall screens. It works from the listing alone, so rows from different replies can share
 * it.
 */
#include "online/screens/ShopLines.hpp"

#include "core/state/GameData.hpp"
#include "online/api/Listing.hpp"
#include "ui/items/ItemDetail.hpp"

#include <fmt/core.h>

namespace Deepcall {

void ListingLine::ShowGoods(const Listing& listing_) const {
    pAssetButton->SetSprite(GameItem::LoadSpriteStatic(listing_.Category(), listing_.Model()));
    pAssetButton->SetStack(true, listing_.Count());
    pTextName->pText = GameItem::GetNameStatic(listing_.Category(), listing_.Model());
    pTextPrice->pText = fmt::format("Total: {}G", listing_.Total());
    SetShown(pTextSold, listing_.IsSold());
}

void OfferButton(Button& button_, Action click_) {
    SetShown(&button_, true);
    button_.pOnClick = std::move(click_);
}

void DescribeListing(ItemDetail& pane_, const Listing& listing_) {
    // A temporary item stands in for the goods, which are not in the player's bags; only category,
    // model and count are set.
    GameItem goods;
    goods.pCategory = listing_.Category();
    goods.pModel = listing_.Model();
    goods.pStack = listing_.Count();
    pane_.BuildItem(goods,
                    std::vector{fmt::format("単価 : {}G", listing_.Price()), fmt::format("数量 : {}", listing_.Count()),
                                fmt::format("合計 : {}G", listing_.Total())});
}

bool HasRoomFor(const Listing& listing_) {
    const GameData& data = GameData::Instance();
    // Both must hold: a bag that is not full, and storage for the whole count.
    return data.FindNotFullBag() && data.CheckContainersStorage(listing_.Category(), listing_.Model(), listing_.Count(),
                                                                data.GetBagContainers());
}

} // namespace Deepcall
