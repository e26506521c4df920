/*
 * Converts the text of listings into numbers and decides which listings can be used. Each IsUsable
 * tests the fields that its type's Required accessors read, so call those accessors only after it
 * has passed.
 */
#include "online/api/Listing.hpp"

#include "core/Prelude.hpp"
#include "core/state/GameItem.hpp"
#include "core/state/SaveBounds.hpp"
#include "engine/base/Number.hpp"
#include "engine/base/Required.hpp"

namespace Deepcall {

bool IsUsableAmount(std::int64_t price_, std::int64_t count_) {
    // Dividing avoids a product that could overflow, and the zero test avoids dividing by zero.
    // With a limit of 100 and a count of 10, the highest price is 99 / 10 = 9.
    return IsKeptAmount(price_) && IsKeptAmount(count_) && (count_ == 0 || price_ <= (CountLimit - 1) / count_);
}

Master::Item::Category Listing::Category() const {
    return Master::Item::Category{Required(ParseNumber<int>(it))};
}

int Listing::Model() const {
    return Required(ParseNumber<int>(id));
}

std::int64_t Listing::Price() const {
    return Required(ParseNumber(p));
}

std::int64_t Listing::Count() const {
    return Required(ParseNumber(n));
}

std::int64_t Listing::BuyerId() const {
    return ParseNumber(bi).value_or(0);
}

bool Listing::IsUsable() const {
    const bool isReadable = ParseNumber<int>(it) && ParseNumber<int>(id) && ParseNumber(p) && ParseNumber(n);
    // The order matters, as the accessors need readable text.
    return isReadable && GameItem::IsKnownKind(Category(), Model()) && IsUsableAmount(Price(), Count());
}

int SlotListing::Slot() const {
    return Required(ParseNumber<int>(i));
}

std::int64_t SlotListing::AdvertSeconds() const {
    return Required(ParseNumber(ad));
}

bool SlotListing::IsUsable() const {
    return Listing::IsUsable() && ParseNumber<int>(i) && ParseNumber(ad);
}

std::int64_t SaleListing::SaleId() const {
    return Required(ParseNumber(sid));
}

bool SaleListing::IsUsable() const {
    return Listing::IsUsable() && ParseNumber(sid);
}

} // namespace Deepcall
