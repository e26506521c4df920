/*
 * Fills a strip with one cell per bag and reports the chosen bag's id through the stored callback,
 * starting with the first bag as soon as the strip is redrawn.
 */
#include "ui/items/ContainerList.hpp"

#include "core/state/GameData.hpp"

namespace Deepcall {

std::vector<AssetButton*> ContainerList::AddBagCells(ListView& strip_) {
    std::vector<AssetButton*> cells;
    for (const GameContainerPtr& bag : GameData::Instance().GetBagContainers()) {
        AssetButton& cell = *cells.emplace_back(&strip_.Add<AssetButton>());
        cell.SetSprite(bag->LoadSprite());
        cell.SetLongData(bag->id);
    }
    return cells;
}

void ContainerList::Redraw(std::string ini_title_, OnSelectContainer callback_) {
    Clear();
    // Stored before the cells are clicked, because the click below reaches it through
    // `SelectContainer`.
    mOnSelectContainer = std::move(callback_);
    if (pTextTitle)
        pTextTitle->pText = std::move(ini_title_);

    const auto cells = AddBagCells(*pList);
    for (AssetButton* cell : cells)
        cell->SetCallback([this, cell] { SelectContainer(*cell, cell->GetLongData()); });
    // With no bags nothing is clicked, so the callback does not run and the id stays at the 0 that
    // `Clear` set.
    if (!cells.empty())
        cells.front()->ShortClick();
}

void ContainerList::Clear() {
    pSelectedContainerId = 0;
    pList->Clear();
}

void ContainerList::SelectContainer(const AssetButton& cell_, std::int64_t id_) {
    pSelectedContainerId = id_;
    pList->Select(cell_);
    Call(mOnSelectContainer, id_);
}

} // namespace Deepcall
