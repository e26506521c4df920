#pragma once

#include "ui/items/Containers.hpp"
#include "ui/kit/MenuScreen.hpp"

namespace Deepcall {

/// Picks one item from the bags: to list on the market, to sell to the buyer, or as a soul to set.
/// The caller does the transfer.
class CanvasItemSelector : public MenuScreen {
public:
    enum class LogicType { SellToShop, SellToBuyer, SelectSoul };
    using OnSelectToShop = std::function<void(std::int64_t item_id_, std::int64_t price_, std::int64_t num_)>;
    /// Answers whether the sale took place.
    using OnSelectToBuyer = std::function<bool(std::int64_t item_id_, std::int64_t num_)>;
    /// Answers whether the soul was accepted.
    using OnSelectToSoul = std::function<bool(std::int64_t item_id_)>;

    Ref<Containers> pContainers;
    Ref<Text> pTextDoneButton;
    LogicType pLogicType = LogicType::SellToShop;

    void ShowForShop(OnSelectToShop callback_);
    void ShowForBuyer(OnSelectToBuyer callback_);
    void ShowForSoul(OnSelectToSoul callback_);
    void OnDone();
    void OnCloseCanvas() { Hide(); }

private:
    void show(LogicType type_, std::string caption_, Master::Item::Category category_);
    GameItemPtr selectedItem() const;
    /// None when it has left the bag shown, and, after telling the player so, when it is locked.
    GameItemPtr sellableItem(std::int64_t item_id_) const;
    void askListing(const GameItem& item_);
    /// The answers are of the item that the question was asked for, whatever is selected by then.
    void askQuantity(const GameItem& item_);
    void confirmSale(std::int64_t item_id_, std::int64_t num_);
    void sell(std::int64_t item_id_, std::int64_t num_);

    OnSelectToShop mOnSelectToShop;
    OnSelectToBuyer mOnSelectToBuyer;
    OnSelectToSoul mOnSelectToSoul;
};

} // namespace Deepcall
