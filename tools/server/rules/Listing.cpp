/*
 * Turns rows of listings into `Listing` values and writes them into replies. The public writers
 * build on one another, an advert on a slot and a purchase on a sale, so a field added to the
 * inner one shows up in the outer one too.
 */
#include "server/rules/Listing.hpp"

#include <algorithm>

namespace Market {

std::vector<Listing> Listing::Read(Rows rows) {
    std::vector<Listing> listings;
    while (rows.Next()) {
        int column = 0;
        // Each call takes the next column. Braced lists are evaluated from left to right, so the
        // columns must come in the order of the members: seven numbers, then id, name and portrait
        // of the seller, and the same of the buyer.
        const auto number = [&] { return rows.Number(column++); };
        const auto player = [&] { return Player{number(), rows.Text(column++), number()}; };
        listings.push_back({number(), number(), number(), number(), number(), number(), number(), player(), player()});
    }
    return listings;
}

std::vector<Listing> Listing::OfSeller(const Call& call, std::int64_t seller) {
    return Read(call.database.Select("SELECT * FROM listings WHERE seller = ? ORDER BY slot", seller));
}

void Listing::PutAsSlot(const Call& call) const {
    call.Put("i", slot);
    putGoods(call);
    // The seconds left as an advert: listed at 1000 and asked for at 1600, 3000 remain. From 4600
    // on it stays 0 instead of turning negative.
    call.Put("ad", std::clamp<std::int64_t>(listed + AdvertSeconds - call.now, 0, AdvertSeconds));
}

void Listing::PutAsAdvert(const Call& call) const {
    PutAsSlot(call);
    call.Put("ba", buyer.portrait);
    putSeller(call);
    call.Put("sa", seller.portrait);
}

void Listing::PutAsSale(const Call& call) const {
    call.Put("sid", id);
    putGoods(call);
}

void Listing::PutAsPurchase(const Call& call) const {
    PutAsSale(call);
    putSeller(call);
}

void Listing::putSeller(const Call& call) const {
    call.Put("si", seller.id);
    call.Put("sn", seller.name);
}

void Listing::putGoods(const Call& call) const {
    call.Put("it", category);
    call.Put("id", model);
    call.Put("p", price);
    call.Put("n", count);
    call.Put("bi", buyer.id);
    call.Put("bn", buyer.name);
}

void PutRows(const Call& call, const std::vector<Listing>& listings, void (Listing::*putFields)(const Call&) const) {
    call.reply.Key("rows");
    call.reply.Open('[');
    for (const Listing& listing : listings) {
        call.reply.Open('{');
        (listing.*putFields)(call);
        call.reply.Close('}');
    }
    call.reply.Close(']');
}

} // namespace Market
