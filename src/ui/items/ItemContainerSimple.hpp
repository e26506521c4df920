#pragma once

#include "ui/items/ItemGrid.hpp"

namespace Deepcall {

/// An item grid alone. A long press opens the item's detail screen.
class ItemContainerSimple : public ItemGrid {
public:
    using OnSelectItem = std::function<void(std::int64_t item_id_)>;

    int pSelectedIndex = 0;

    void Clear() override;
    void SetSelectCallback(OnSelectItem callback_) { mSelectCallback = std::move(callback_); }
    /// The cell at `selected_index_`, if there is one, is selected and reported to the callback.
    void Redraw(std::int64_t container_id_, Category category_ = Category::None, bool usable_only_ = false,
                WeaponFilter weapon_filter_ = {}, int selected_index_ = -1);
    void SelectAsset(AssetButton& controller_, std::int64_t id_, int index_, bool no_callback_);
    /// Without the callback.
    void SelectAssetIndex(int index_);

private:
    void bind(AssetButton& controller_, int index_) override;
    AssetButton* cellAt(int index_) const;

    OnSelectItem mSelectCallback;
};

} // namespace Deepcall
