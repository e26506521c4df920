#pragma once

#include "ui/items/ItemDetail.hpp"
#include "ui/items/ItemGrid.hpp"

namespace Deepcall {

/// An item grid with a detail pane, and optionally buttons that use, equip and throw away.
class ItemContainer : public ItemGrid {
public:
    using OnSelect = std::function<void(std::int64_t item_id_)>;

    Ref<ItemDetail> pItemDetail;
    Ref<Button> pButtonUse;
    Ref<Button> pButtonEquip;
    Ref<Button> pButtonTrash;
    OnSelect pOnSelect;

    void Clear() override;
    void Redraw(std::int64_t container_id_, Category category_ = Category::None, bool usable_only_ = false,
                WeaponFilter weapon_filter_ = {});
    void SelectAsset(AssetButton& controller_, std::int64_t id_, bool sound_);
    void SelectNextItem();
    void SelectPrevItem();
    /// Moves on for as long as the selected item is locked and another follows it.
    void SkipLockedItems();
    void RedrawStackNum() { RedrawStackNum(pSelectedItemId); }
    void RedrawStackNum(std::int64_t item_id_);
    /// Dims the selected cell for good and selects a neighbour.
    void DisableSelectedItem() { DisableItem(pSelectedItemId); }
    /// Dims that item's cell for good; where it was the selected one, a neighbour is selected.
    void DisableItem(std::int64_t item_id_);
    /// None when nothing is selected, or the item is no longer in the container shown.
    GameItemPtr GetSelectedItem() const { return GetItem(pSelectedItemId); }
    /// The item while it lies in the container shown: what has been worn, thrown or moved since is none.
    GameItemPtr GetItem(std::int64_t item_id_) const;

    void OnPushedUse();
    void OnPushedEquip();
    void OnPushedTrash();
    /// Asks for a price, and throws away all unlocked equipment up to it.
    void OnClickPriceTrash();

private:
    void bind(AssetButton& controller_, int index_) override;
    void selectQuietly(AssetButton* controller_);
    AssetButton* cellOf(std::int64_t item_id_) const;
    void describeSelection();
    void clearActions();
    void showActionsFor(const GameItem& item_);
    void trashCheapEquipment(std::int64_t price_);
};

} // namespace Deepcall
