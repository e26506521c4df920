#include "server/rules/Buying.hpp"

#include "server/rules/Accounts.hpp"
#include "server/rules/Listing.hpp"

#include <fmt/ranges.h>

#include <map>
#include <vector>

namespace Market::Buying {
namespace {

Listing listingWith(const Call& call, std::int64_t id) {
    const auto found = Listing::Read(call.database.Select("SELECT * FROM listings WHERE id = ?", id));
    Require(!found.empty(), Result::ListingNotFound);
    return found.front();
}

/// The ids of the board's adverts as a JSON list: those of the last hour, newest first along the index of listing times
/// until the board is full, of each address its share. Reads only ids and addresses, as it may pass over many adverts
/// of addresses past their share. An account made before addresses were kept counts as an address of its own.
std::string boardIds(const Call& call) {
    // A game does not know its own user id, so it could not leave its own adverts out.
    Rows adverts = call.database.Select(
        "SELECT sales.id, IFNULL(owner.registered_from, '#' || owner.id) FROM sales JOIN users owner ON owner.id = seller "
        "WHERE listed > ? AND seller != ? ORDER BY listed DESC, sales.id DESC",
        call.now - Listing::AdvertSeconds, call.caller);
    std::map<std::string, std::int64_t, std::less<>> shown;
    std::vector<std::int64_t> ids;
    while (std::ssize(ids) < BoardLines && adverts.Next())
        if (++shown[adverts.Text(1)] <= AdvertsPerAddress)
            ids.push_back(adverts.Number(0));
    return fmt::format("[{}]", fmt::join(ids, ","));
}

} // namespace

void ShowBoard(const Call& call) {
    const auto adverts = Listing::Read(call.database.Select(
        "SELECT * FROM listings WHERE id IN (SELECT value FROM json_each(?)) ORDER BY listed DESC, id DESC",
        boardIds(call)));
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
