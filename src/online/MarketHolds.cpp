/*
 * Moves gold, gems and goods between the player's state and a list of holds, one for each trade
 * whose outcome is open. Taking adds an unsettled hold. It then either leaves the list by release,
 * as the server has the goods, or is settled by giving back or delivering, which pays gold and
 * gems at once and records the goods as owed. Owed goods go into the bags as room allows, and the
 * hold leaves the list when nothing is owed.
 */
#include "online/MarketHolds.hpp"

#include "core/state/GameData.hpp"
#include "core/state/SaveBounds.hpp"
#include "online/api/Listing.hpp"

#include <algorithm>
#include <utility>

namespace Deepcall::MarketHolds {
namespace {

using Category = Master::Item::Category;

// Starts at zero in each run and is not saved. A caller notes it when sending a request and
// compares it when the reply comes, to learn whether a hold was settled in between.
std::uint64_t settlements = 0;

/// As a purchase brings them: one soul, or stacks of resources or home objects. Answers the units that did not fit.
std::int64_t putIntoBags(Category category_, int model_, std::int64_t count_) {
    const GameData& data = GameData::Instance();
    switch (category_) {
    case Category::Soul:
        // A soul needs a bag with room; without one the whole count is answered, so it stays owed.
        if (const GameContainerPtr bag = data.FindNotFullBag()) {
            GameItem::CreateWithSoul(model_, bag);
            return 0;
        }
        return count_;
    case Category::Resource: return GameItem::CreateWithResource(model_, count_, data.GetBagContainers());
    case Category::Addon: return GameItem::CreateWithAddon(model_, count_, data.GetBagContainers());
    default: return 0;
    }
}

/// The chosen stack first, then the others of its kind in the bags that are not locked.
GameItemList listingSources(const GameItemPtr& chosen_) {
    // The chosen stack goes in without a look at its lock, so the caller has to check that itself.
    GameItemList sources{chosen_};
    for (const GameItemPtr& item : GameData::Instance().FindItemsWithCategoryInBag(chosen_->pCategory)) {
        if (item != chosen_ && item->pModel == chosen_->pModel && !item->pLock)
            sources.push_back(item);
    }
    return sources;
}

std::int64_t unitsIn(const GameItemList& stacks_) {
    std::int64_t units = 0;
    for (const GameItemPtr& stack : stacks_)
        units += stack->pStack;
    return units;
}

// Expects the stacks to hold at least `num_` units together. For 7 units from stacks of 5 and 8,
// the first is removed whole and the second is left with 6.
void takeUnits(const GameItemList& stacks_, std::int64_t num_) {
    for (const GameItemPtr& stack : stacks_) {
        const std::int64_t taken = std::min(num_, stack->pStack);
        num_ -= taken;
        if (taken == stack->pStack)
            GameData::Instance().RemoveItem(stack);
        else
            stack->pStack -= taken;
        if (num_ <= 0)
            return;
    }
}

void add(const MarketHoldPtr& hold_) {
    GameData::Instance().pMarketHolds.push_back(hold_);
}

// The first match in list order, or null. Settled holds are passed over: their trade is decided
// and they only wait for room in the bags.
MarketHoldPtr findUnsettled(const auto& isSought_) {
    for (const MarketHoldPtr& hold : GameData::Instance().pMarketHolds)
        if (!hold->pIsSettled && isSought_(*hold))
            return hold;
    return nullptr;
}

// Marks the hold before handing over, since the handover skips unsettled ones. With nothing owed,
// or when everything fits, the hold is gone from the list on return, so a caller that loops over
// the holds needs a copy of the list.
void settle(const MarketHoldPtr& hold_, std::int64_t owed_) {
    ++settlements;
    hold_->pIsSettled = true;
    hold_->pOwed = owed_;
    HandOverOwed();
}

} // namespace

MarketHoldPtr TakeForListing(int slot_, const GameItemPtr& item_, std::int64_t price_, std::int64_t num_,
                             std::int64_t fee_) {
    GameData& data = GameData::Instance();
    const GameItemList sources = listingSources(item_);
    // All checks come before the first change, so a refusal leaves bags and purse as they were.
    if (item_->pLock || unitsIn(sources) < num_ || data.pGold < fee_)
        return nullptr;
    // Category and model are copied into the hold because the stack itself may be removed below.
    // The fee is kept as the hold's gold, so giving back returns it too.
    const auto hold = std::make_shared<MarketHold>(MarketHold{.pTrade = MarketHold::Trade::Listing,
                                                              .pSlot = slot_,
                                                              .pCategory = item_->pCategory,
                                                              .pModel = item_->pModel,
                                                              .pPrice = price_,
                                                              .pCount = num_,
                                                              .pGold = fee_});
    data.pGold -= fee_;
    takeUnits(sources, num_);
    add(hold);
    return hold;
}

MarketHoldPtr TakeForPurchase(const SaleListing& row_, std::int64_t seller_id_) {
    GameData& data = GameData::Instance();
    if (data.pGold < row_.Total())
        return nullptr;
    const auto hold = std::make_shared<MarketHold>(MarketHold{.pTrade = MarketHold::Trade::Purchase,
                                                              .pSaleId = row_.SaleId(),
                                                              .pSellerId = seller_id_,
                                                              .pCategory = row_.Category(),
                                                              .pModel = row_.Model(),
                                                              .pPrice = row_.Price(),
                                                              .pCount = row_.Count(),
                                                              .pGold = row_.Total()});
    data.pGold -= hold->pGold;
    add(hold);
    return hold;
}

MarketHoldPtr TakeForCollect(const SlotListing& row_) {
    const auto hold = std::make_shared<MarketHold>(MarketHold{.pTrade = MarketHold::Trade::Collect,
                                                              .pSlot = row_.Slot(),
                                                              .pIsSold = row_.IsSold(),
                                                              .pCategory = row_.Category(),
                                                              .pModel = row_.Model(),
                                                              .pPrice = row_.Price(),
                                                              .pCount = row_.Count()});
    add(hold);
    return hold;
}

MarketHoldPtr FindForSlot(int slot_) {
    return findUnsettled([slot_](const MarketHold& hold) {
        // The trade is compared as well as the number, since a hold for a bought slot keeps the
        // stall's count of slots in the same field.
        return (hold.pTrade == MarketHold::Trade::Listing || hold.pTrade == MarketHold::Trade::Collect) &&
               hold.pSlot == slot_;
    });
}

MarketHoldPtr FindForSale(std::int64_t sale_id_) {
    return findUnsettled([sale_id_](const MarketHold& hold) {
        return hold.pTrade == MarketHold::Trade::Purchase && hold.pSaleId == sale_id_;
    });
}

MarketHoldPtr FindForSlotPurchase() {
    return findUnsettled([](const MarketHold& hold) { return hold.pTrade == MarketHold::Trade::Slot; });
}

MarketHoldPtr TakeForSlot(int slots_, std::int64_t gems_) {
    GameData& data = GameData::Instance();
    if (data.pGems < gems_)
        return nullptr;
    // A negative price counts as zero, so it can never add gems.
    const auto hold = std::make_shared<MarketHold>(
        MarketHold{.pTrade = MarketHold::Trade::Slot, .pSlot = slots_, .pGems = std::max<std::int64_t>(gems_, 0)});
    data.pGems -= hold->pGems;
    add(hold);
    return hold;
}

std::uint64_t Settlements() {
    return settlements;
}

// Nothing is paid or put into the bags. The count still goes up, as a list asked for earlier may
// not show this trade.
void Release(const MarketHoldPtr& hold_) {
    ++settlements;
    std::erase(GameData::Instance().pMarketHolds, hold_);
}

void GiveBack(const MarketHoldPtr& hold_) {
    if (hold_->pIsSettled)
        return;
    // The amounts are set to zero as they are paid, so the hold no longer claims them while its
    // goods wait for room.
    AddToPurse(GameData::Instance().pGold, std::exchange(hold_->pGold, 0));
    AddToPurse(GameData::Instance().pGems, std::exchange(hold_->pGems, 0));
    // Only a listing took goods from the bags. A purchase, a collect or a slot owes none and
    // leaves the list at once.
    settle(hold_, hold_->pTrade == MarketHold::Trade::Listing ? hold_->pCount : 0);
}

void Deliver(const MarketHoldPtr& hold_) {
    if (hold_->pIsSettled)
        return;
    if (hold_->pTrade != MarketHold::Trade::Collect)
        return settle(hold_, hold_->pCount);
    if (hold_->pIsSold) {
        // The hold keeps the price of one unit: 3 units at 50 bring 150 gold, and no goods are
        // owed.
        AddToPurse(GameData::Instance().pGold, hold_->pPrice * hold_->pCount);
        return settle(hold_, 0);
    }
    // As a reply would: only resources come back.
    settle(hold_, hold_->pCategory == Category::Resource ? hold_->pCount : 0);
}

bool Receive(Category category_, int model_, std::int64_t count_) {
    const std::int64_t left = putIntoBags(category_, model_, count_);
    // The rest joins the list already settled, so no search for open trades finds it and each
    // later handover tries it again. If 4 of 10 units fit, a hold owing 6 is added.
    if (left > 0)
        add(std::make_shared<MarketHold>(MarketHold{.pTrade = MarketHold::Trade::Purchase,
                                                    .pCategory = category_,
                                                    .pModel = model_,
                                                    .pCount = left,
                                                    .pIsSettled = true,
                                                    .pOwed = left}));
    return left == 0;
}

bool HandOverOwed() {
    bool came = false;
    std::vector<MarketHoldPtr>& holds = GameData::Instance().pMarketHolds;
    for (const MarketHoldPtr& hold : holds) {
        // Goods of an open trade must stay out of the bags, as the server may still have them.
        if (!hold->pIsSettled || hold->pOwed == 0)
            continue;
        const std::int64_t left = putIntoBags(hold->pCategory, hold->pModel, hold->pOwed);
        // One unit that fits is enough to answer true, so the caller knows that the state changed
        // and needs saving.
        came = came || left < hold->pOwed;
        hold->pOwed = left;
    }
    // Erased only after the loop, which would otherwise walk a list that shifts under it.
    std::erase_if(holds, [](const MarketHoldPtr& hold) { return hold->pIsSettled && hold->pOwed == 0; });
    return came;
}

} // namespace Deepcall::MarketHolds
