/*
 * Turns a container's items into cells and tracks which one is selected. `rebuild` empties the
 * grid, looks the container up, stores the query in `mParam` and adds a cell per item; cells that
 * the query refuses are dimmed, and the others are chained together and handed to the derived
 * class's `bind`. `Sort` reorders the ids in the container last shown and then rebuilds with the
 * same query. The selected id and the selected cell describe one choice, so they are set and reset
 * together.
 */
#include "ui/items/ItemGrid.hpp"

#include "core/state/GameData.hpp"
#include "ui/items/ItemTexts.hpp"
#include "ui/kit/Feedback.hpp"
#include "ui/kit/Theme.hpp"

#include <fmt/core.h>

namespace Deepcall {

bool FitsCategories(const GameItem& weapon_, Master::View<Master::Weapon::Category> categories_) {
    if (weapon_.pCategory != GameItem::Category::Weapon)
        return false;
    // The slime rod passes before the list is consulted, so even an empty list lets it through.
    return weapon_.Is(GameItem::Category::Weapon, Master::Weapon::Type::SlimeRod) ||
           std::ranges::count(categories_, Master::Weapon::Categories[weapon_.pModel]) > 0;
}

bool ItemGrid::Query::Accepts(const GameItem& item_) const {
    if (category != Category::None && category != item_.pCategory)
        return false;
    if (weaponFilter && !FitsCategories(item_, *weaponFilter))
        return false;
    // `pModel` is looked up in the resource table only once the category is known to be a
    // resource.
    return !usableOnly || (item_.pCategory == Category::Resource && Master::Resource::Usables[item_.pModel]);
}

void ItemGrid::Clear() {
    HideSelectCursor();
    pList->Clear();
    pList->pEmptyHint->pText = "上の列から選ぶと、中身が出ます";
    setTitle("");
}

void ItemGrid::HideSelectCursor() {
    pList->Deselect();
    pSelectedItemId = 0;
    pSelectedController = nullptr;
}

void ItemGrid::Sort() {
    const GameData& data = GameData::Instance();
    const GameContainerPtr container = data.GetContainer(mParam.containerId);
    if (!container)
        return;
    // An exchange sort: it is not stable, and the order that it leaves is saved.
    auto& ids = container->pItemIds;
    // Written as `i + 1 < size` because `size - 1` would wrap round for an empty container. With
    // ranks 3, 1, 2 the first pass gives 1, 3, 2 and the second 1, 2, 3.
    for (std::size_t i = 0; i + 1 < ids.size(); ++i) {
        for (std::size_t j = i + 1; j < ids.size(); ++j) {
            const GameItemPtr first = data.GetItem(ids[i]);
            const GameItemPtr later = data.GetItem(ids[j]);
            // An id without an item is not compared, so it causes no swap.
            if (first && later && later->IsLower(*first))
                std::swap(ids[i], ids[j]);
        }
    }
    rebuild(mParam);
}

void ItemGrid::rebuild(Query query_) {
    Clear();
    const GameContainerPtr container = GameData::Instance().GetContainer(query_.containerId);
    Object().SetActive(container != nullptr);
    // The grid is already empty and hidden here, while `mParam` still holds the previous query.
    if (!container)
        return Feed("コンテナが不正です");
    mParam = query_;
    pList->pEmptyHint->pText = "何も入っていません";
    setTitle(fmt::format("{} ({})", Master::Container::LocNames[container->pType], ItemTexts::Fullness(*container)));

    AssetButton* previous = nullptr;
    for (const GameItemPtr& item : container->GetItems()) {
        auto& cell = pList->Add<AssetButton>();
        cell.SetItem(*item);
        if (!mParam.Accepts(*item)) {
            cell.SetImageColor(Theme::Dimmed);
            continue;
        }
        // Only accepted cells are linked. If the second of three items is refused, the first and
        // third become neighbours, and stepping through the grid passes over the dimmed one.
        cell.pPrev = previous;
        if (previous)
            previous->pNext = &cell;
        previous = &cell;
        // The index counts dimmed cells as well, so it is the position in the list and not in the
        // chain.
        bind(cell, pList->Count() - 1);
    }
    pList->ShowVacancies(Master::Container::Capacity[container->pType]);
}

void ItemGrid::select(AssetButton& controller_, std::int64_t id_) {
    pSelectedItemId = id_;
    pSelectedController = &controller_;
    pList->Select(controller_);
}

void ItemGrid::setTitle(std::string title_) {
    if (pTextTitle)
        pTextTitle->pText = std::move(title_);
}

} // namespace Deepcall
