/*
 * Sells bags one at a time, with the BagSellerStatus value as the record of how far the sale has
 * got. nextPrice turns that status into a price or into none, on which both Refresh and OnPushBuy
 * close the screen.
 */
#include "town/screens/CanvasBagSeller.hpp"

#include "core/state/GameData.hpp"
#include "masterdata/SW.hpp"
#include "town/Bags.hpp"
#include "town/screens/Price.hpp"
#include "ui/kit/Feedback.hpp"

namespace Deepcall {
namespace {

constexpr SW::Index Status = SW::Index::BagSellerStatus;

/// In gems. None when no bag is for sale.
std::optional<std::int64_t> nextPrice() {
    switch (SW::Get(Status)) {
    case SW::BagSeller::Appeared: return 500;
    case SW::BagSeller::Selled1: return 1000;
    case SW::BagSeller::Selled2: return 5000;
    default: return std::nullopt;
    }
}

} // namespace

void CanvasBagSeller::Show() {
    open();
    // Comes after open, because it hides the screen again when nothing is for sale.
    Refresh();
    Sounds::Play(Sound::UIDone);
}

void CanvasBagSeller::Refresh() {
    const auto price = nextPrice();
    if (!price)
        return Hide();
    const std::int64_t gems = GameData::Instance().pGems;
    pTextGems->pText = std::to_string(gems);
    ShowPrice(*pTextPrice, *price, gems, Theme::Gems);
}

void CanvasBagSeller::OnPushBuy() {
    const auto price = nextPrice();
    if (!price)
        return Hide();
    GameData& data = GameData::Instance();
    if (data.pGems < *price)
        return;
    data.pGems -= *price;
    Bags::AddBag();
    // The step up selects the next price: Appeared sells at 500 and becomes Selled1, which sells
    // at 1000. This relies on the statuses having consecutive values.
    SW::Set(Status, SW::Get(Status) + 1);
    data.Save();
    Tell("バッグを一つ購入した");
    Hide();
}

} // namespace Deepcall
