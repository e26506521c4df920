#include "server/rules/Buying.hpp"

#include "server/rules/Accounts.hpp"
#include "server/rules/Listing.hpp"

namespace Market::Buying {
namespace {

constexpr std::int64_t BoardLines = 30;

Listing listingWith(const Call& call, std::int64_t id) {
    const auto found = Listing::Read(call.database.Select("SELECT * FROM listings WHERE id = ?", id));
    Require(!found.empty(), Result::ListingNotFound);
    return found.front();
}

} // namespace

void ShowBoard(const Call& call) {
    // A game does not know its own user id, so it could not leave its own adverts out.
    const auto adverts = Listing::Read(
        call.database.Select("SELECT * FROM listings WHERE listed > ? AND seller != ? ORDER BY id DESC LIMIT ?",
                             call.now - Listing::AdvertSeconds, call.caller, BoardLines));
    call.Put("boxnum", std::ssize(adverts));
    PutRows(call, adverts, &Listing::PutAsAdvert);
}

void ShowStall(const Call& call) {
    const std::int64_t seller = call.query.Number("si");
    call.Put("si", seller);
    call.Put("sn", Accounts::NameOf(call, seller));
    PutRows(call, Listing::OfSeller(call, seller), &Listing::PutAsSale);
}

void Buy(const Call& call) {
    const std::int64_t gold = call.query.Number("gd");
    const Listing listing = listingWith(call, call.query.Number("id"));
    Require(listing.seller.id != call.caller);
    Require(!listing.IsSold(), Result::AlreadySold);
    Require(gold >= listing.price * listing.count, Result::NotEnoughGold);
    call.database.Run("UPDATE sales SET buyer = ? WHERE id = ?", call.caller, listing.id);

    call.reply.Key("item");
    call.reply.Open('{');
    listingWith(call, listing.id).PutAsPurchase(call);
    call.reply.Close('}');
}

} // namespace Market::Buying
