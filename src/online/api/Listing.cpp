#include "online/api/Listing.hpp"

#include "core/state/GameItem.hpp"
#include "online/api/ReplyNumber.hpp"

#include <limits>

namespace Deepcall {

bool IsUsableAmount(std::int64_t price_, std::int64_t count_) {
    return price_ >= 0 && count_ >= 0 && (count_ == 0 || price_ <= std::numeric_limits<std::int64_t>::max() / count_);
}

Master::Item::Category Listing::Category() const {
    return Master::Item::Category{CheckedNumber<int>(it)};
}

int Listing::Model() const {
    return CheckedNumber<int>(id);
}

std::int64_t Listing::Price() const {
    return CheckedNumber(p);
}

std::int64_t Listing::Count() const {
    return CheckedNumber(n);
}

bool Listing::IsUsable() const {
    const bool isReadable = ReplyNumber<int>(it) && ReplyNumber<int>(id) && ReplyNumber(p) && ReplyNumber(n);
    return isReadable && GameItem::IsKnownKind(Category(), Model()) && IsUsableAmount(Price(), Count());
}

int SlotListing::Slot() const {
    return CheckedNumber<int>(i);
}

std::int64_t SlotListing::AdvertSeconds() const {
    return CheckedNumber(ad);
}

bool SlotListing::IsUsable() const {
    return Listing::IsUsable() && ReplyNumber<int>(i) && ReplyNumber(ad);
}

std::int64_t SaleListing::SaleId() const {
    return CheckedNumber(sid);
}

bool SaleListing::IsUsable() const {
    return Listing::IsUsable() && ReplyNumber(sid);
}

} // namespace Deepcall
