/*
 * Declares the stall screen, which keeps the last reply and works out every line, advert time and
 * trade from it.
 */
#pragma once

#include "online/api/APIList.hpp"
#include "online/screens/MarketScreen.hpp"
#include "online/screens/ShopLines.hpp"

namespace Deepcall {

// A declaration is enough here, since the reply is only taken by reference.
class APICorrect;

/// The player's own stall: lists goods, collects slots, buys more slots and chooses the portrait.
class CanvasShopkeeper : public MarketScreen {
public:
    Ref<ItemDetail> pItemDetail;
    Template pShoptSlotBuyLinePrefab;
    Ref<Text> pTextTitle;
    Ref<Image> pImageAvatar;

    void Refresh() override;
    void OnPushedChangeAvatar();

    void Update() override;

private:
    void getSellItemList();
    void buildView(const APIList::Data& response_data_);
    void addSlotLine(int slot_);
    void addSlotOffer(int slots_);
    /// None for a free slot.
    const APIList::Data::Row* findRow(int slot_) const;
    float advertLeft(const APIList::Data::Row& row_) const;

    void OnPushedLine(const ShopItemLine& line_obj_);
    void OnClickSell(const ShopItemLine& line_obj_);
    void OnClickCorrect(const ShopItemLine& line_obj_);
    void OnClickAddBox(int current_box_num_);
    void list(int slot_, std::int64_t item_id_, std::int64_t price_, std::int64_t num_);
    void collect(const Listing& row_, const APICorrect& reply_);

    // The last stall received. Pointers from findRow lead into it, and it stays in place while a
    // newer list is on its way.
    APIList::Data mRedrawData;
    // Seconds since mRedrawData was stored; advertLeft subtracts them from the advert time in the
    // reply.
    float mPastTimeFromGet = 0;
};

} // namespace Deepcall
