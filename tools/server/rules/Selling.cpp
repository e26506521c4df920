/*
 * Keeps the caller's stall: its number of slots and what is listed in each. Lookups read
 * `listings`, while inserts and deletes go to `sales`. Each handler runs inside the transaction
 * that the service opened, so a failed `Require` rolls back whatever was written before it.
 */
#include "server/rules/Selling.hpp"

#include "masterdata/Resource.hpp"
#include "server/rules/Listing.hpp"

namespace Market::Selling {
namespace {

constexpr std::int64_t MaxSlots = 15;
constexpr std::int64_t MaxPrice = 999'999;
/// The price in the reply to a collect that brings the goods back.
constexpr std::int64_t Unsold = -1;

std::int64_t slotsOf(const Call& call) {
    Rows user = call.database.Select("SELECT slots FROM users WHERE id = ?", call.caller);
    Require(user.Next());
    return user.Number(0);
}

/// The most units of the kind that one listing may hold. Refuses a kind that the game never lists.
std::int64_t lotOf(std::int64_t category, std::int64_t model) {
    namespace Resource = Master::Resource;
    // Both checks come before the lookup, as `model` comes from the request and indexes `Lot`.
    Require(category == static_cast<int>(Master::Item::Category::Resource));
    Require(model >= 0 && model < Resource::Count && model != static_cast<int>(Resource::Type::EverTranstone));
    return Resource::Lot[model];
}

std::vector<Listing> listingsIn(const Call& call, std::int64_t slot) {
    return Listing::Read(
        call.database.Select("SELECT * FROM listings WHERE seller = ? AND slot = ?", call.caller, slot));
}

} // namespace

void ShowStall(const Call& call) {
    call.Put("boxnum", slotsOf(call));
    PutRows(call, Listing::OfSeller(call, call.caller), &Listing::PutAsSlot);
}

void AddSlot(const Call& call) {
    Require(slotsOf(call) < MaxSlots);
    call.database.Run("UPDATE users SET slots = slots + 1 WHERE id = ?", call.caller);
}

void List(const Call& call) {
    // With 3 slots 0 to 2 pass; with none the upper bound is -1 and every slot is refused.
    const std::int64_t slot = call.query.Number("bi", 0, slotsOf(call) - 1);
    const std::int64_t category = call.query.Number("it");
    const std::int64_t model = call.query.Number("id");
    const std::int64_t price = call.query.Number("p", 1, MaxPrice);
    // `lotOf` runs before the count is read, so a wrong kind is refused first.
    const std::int64_t count = call.query.Number("n", 1, lotOf(category, model));
    // One listing to a slot, which `Collect` relies on when it takes the first found.
    Require(listingsIn(call, slot).empty());
    call.database.Run("INSERT INTO sales (seller, slot, category, model, price, count, listed) VALUES (?,?,?,?,?,?,?)",
                      call.caller, slot, category, model, price, count, call.now);
    ShowStall(call);
}

// Needs no range for the slot: one that the caller lacks holds no listing and is refused as empty.
void Collect(const Call& call) {
    const auto found = listingsIn(call, call.query.Number("bi"));
    Require(!found.empty());
    const Listing& listing = found.front();
    call.database.Run("DELETE FROM sales WHERE id = ?", listing.id);
    // `listing` was read into memory, so it outlives its deleted row.
    call.Put("p", listing.IsSold() ? listing.price : Unsold);
    call.Put("n", listing.count);
}

} // namespace Market::Selling
