#include "server/rules/Buying.hpp"

#include "server/rules/Accounts.hpp"
#include "server/rules/Listing.hpp"

#include <map>

namespace Market::Buying {
namespace {

Listing listingWith(const Call& call, std::int64_t id) {
    const auto found = Listing::Read(call.database.Select("SELECT * FROM listings WHERE id = ?", id));
    Require(!found.empty(), Result::ListingNotFound);
    return found.front();
}

} // namespace

void ShowBoard(const Call& call) {
    // A game does not know its own user id, so it could not leave its own adverts out. Read newest first along the
    // index of listing times, only those of the last hour and only until the board is full. An account made before
    // addresses were kept counts as an address of its own.
    Rows rows = call.database.Select(
        "SELECT listings.*, IFNULL(owner.registered_from, '#' || owner.id) FROM listings "
        "JOIN users owner ON owner.id = seller WHERE listed > ? AND seller != ? ORDER BY listed DESC, listings.id DESC",
        call.now - Listing::AdvertSeconds, call.caller);
    std::vector<Listing> adverts;
    std::map<std::string, std::int64_t, std::less<>> shown;
    while (std::ssize(adverts) < BoardLines && rows.Next())
        if (++shown[rows.Text(Listing::Columns)] <= AdvertsPerAddress)
            adverts.push_back(Listing::FromRow(rows));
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
