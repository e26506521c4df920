#pragma once

#include "core/state/MarketHold.hpp"
#include "core/state/Records.hpp"

namespace Deepcall {

struct SaleListing;
struct SlotListing;

/// What a market trade takes from the player while the server decides, and what comes back. Each changes the game
/// state only; the caller saves.
namespace MarketHolds {

/// Takes the fee and `num_` units of the item's kind out of the bags: from that stack, then from the unlocked others of
/// its kind, never from a locked one. None for a locked stack, or when those hold fewer.
MarketHoldPtr TakeForListing(int slot_, const GameItemPtr& item_, std::int64_t price_, std::int64_t num_,
                             std::int64_t fee_);
/// Takes the whole price. None when the purse holds less.
MarketHoldPtr TakeForPurchase(const SaleListing& row_, std::int64_t seller_id_);
/// Takes the whole price of one more slot, for a stall of `slots_`. None when the gems are fewer.
MarketHoldPtr TakeForSlot(int slots_, std::int64_t gems_);
/// Takes nothing, but stands for what collecting the slot brings, as the stall showed it.
MarketHoldPtr TakeForCollect(const SlotListing& row_);
/// The unsettled hold of a listing or a collect in that slot of the own stall, if any.
MarketHoldPtr FindForSlot(int slot_);
/// The unsettled hold of a purchase of that listing, if any. A stall that shows the listing sold to this player
/// could not tell which of two purchases bought it, so it is bought once at a time.
MarketHoldPtr FindForSale(std::int64_t sale_id_);
/// The unsettled hold of a bought stall slot, if any. A stall's count of slots could not tell which of two purchases
/// went through, so one slot is bought at a time.
MarketHoldPtr FindForSlotPurchase();

/// Holds released, given back or delivered so far in this run. A list that the server sent before one of them may show
/// a stall, slots and prices that no longer are.
std::uint64_t Settlements();
/// The trade stands: what the hold took is the server's now.
void Release(const MarketHoldPtr& hold_);
/// The trade did not happen: gold and gems come back at once, goods as they fit into the bags.
void GiveBack(const MarketHoldPtr& hold_);
/// A purchase or a collect that stands but whose goods or gold have not come: the gold comes at once, the goods as
/// they fit into the bags.
void Deliver(const MarketHoldPtr& hold_);
/// Goods that a reply gives the player: into the bags, and what does not fit there now waits in the save for room.
/// Answers whether all of them fitted.
bool Receive(Master::Item::Category category_, int model_, std::int64_t count_);
/// Puts settled goods into the bags where they fit now. Answers whether any came.
bool HandOverOwed();

} // namespace MarketHolds
} // namespace Deepcall
