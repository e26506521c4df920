#pragma once

#include "ui/kit/Controls.hpp"
#include "ui/widgets/AssetButton.hpp"

namespace Deepcall {

class ItemDetail;
struct Listing;

/// What every line of the market says about its goods.
struct ListingLine : Component {
    int pIndex = 0;
    Ref<AssetButton> pAssetButton;
    Ref<Text> pTextName;
    Ref<Text> pTextPrice;
    Ref<Text> pTextSold;
    Ref<Button> pButtonBack;

    void ShowGoods(const Listing& listing_) const;
};

/// A line of a stall, the player's own or another's. Its buttons and its advert mark start hidden.
struct ShopItemLine : ListingLine {
    std::int64_t pSellId = 0;
    Ref<Button> pButtonCorrect;
    Ref<Button> pButtonSell;
    Ref<Button> pButtonBuy;
    Ref<Image> pImageAd;
};

/// The offer of one more slot.
struct ShopSlotBuyLine : Component {
    Ref<Text> pTextPrice;
    Ref<Button> pButtonBack;
};

struct ShopAdItemLine : ListingLine {
    Ref<Text> pTextSeller;
    Ref<Button> pButtonGo;
    Ref<Image> pImageAvatar;
};

/// Shows a hidden button of a line and gives it its job.
void OfferButton(Button& button_, Action click_);
void DescribeListing(ItemDetail& pane_, const Listing& listing_);
/// Whether the bags can take all of its goods.
bool HasRoomFor(const Listing& listing_);

} // namespace Deepcall
