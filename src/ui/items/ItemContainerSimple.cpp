/*
 * Shows a container as a plain grid that remembers the index of the selected cell and reports a
 * choice to one callback, with a long press also opening the detail screen.
 */
#include "ui/items/ItemContainerSimple.hpp"

#include "core/DirectorMain.hpp"
#include "ui/screens/CanvasItemDetail.hpp"

namespace Deepcall {

void ItemContainerSimple::Clear() {
    ItemGrid::Clear();
    setTitle("コンテナ");
}

void ItemContainerSimple::Redraw(std::int64_t container_id_, Category category_, bool usable_only_,
                                 WeaponFilter weapon_filter_, int selected_index_) {
    rebuild({container_id_, category_, usable_only_, weapon_filter_});
    // A cell that cannot be chosen has no callback.
    if (AssetButton* cell = cellAt(selected_index_))
        cell->ShortClick();
}

void ItemContainerSimple::SelectAsset(AssetButton& controller_, std::int64_t id_, int index_, bool no_callback_) {
    select(controller_, id_);
    pSelectedIndex = index_;
    if (!no_callback_)
        Call(mSelectCallback, id_);
}

// Goes past the cell's own callback, so unlike the selection in `Redraw` it also works on a dimmed
// cell.
void ItemContainerSimple::SelectAssetIndex(int index_) {
    if (AssetButton* cell = cellAt(index_))
        SelectAsset(*cell, cell->GetLongData(), index_, true);
}

void ItemContainerSimple::bind(AssetButton& controller_, int index_) {
    const std::int64_t id = controller_.GetLongData();
    const auto choose = [this, &controller_, id, index_] { SelectAsset(controller_, id, index_, false); };
    controller_.SetCallback(choose, [choose, id] {
        // A long press first selects and reports the item just as a tap does, and only then opens
        // the popup.
        choose();
        CanvasItemDetail& popup = *DirectorMain::Instance().pCanvasItemDetail;
        popup.Build(id, false);
        popup.Show();
    });
}

AssetButton* ItemContainerSimple::cellAt(int index_) const {
    const auto cells = pList->Entries<AssetButton>();
    // The default of -1 selects nothing. Dimmed cells count too, matching the index that `bind`
    // receives: with three cells, 0 to 2 are valid and 3 gives null.
    return index_ >= 0 && index_ < std::ssize(cells) ? cells[index_] : nullptr;
}

} // namespace Deepcall
