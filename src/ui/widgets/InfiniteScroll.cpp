/*
 * Shows an endless list with a fixed set of clones of one prototype. Start makes and numbers them;
 * Update then moves clones from one end to the other as the content scrolls, and onUpdateItem
 * fills each with its new entry. The deque stays in entry order, with currentItemNo as the number
 * at its front, and RefreshList relies on that.
 */
#include "ui/widgets/InfiniteScroll.hpp"

#include "engine/ui/ScrollView.hpp"

namespace Deepcall {
namespace {

/// How many entries may have scrolled out before the first is moved to the end.
constexpr float SpareEntries = 2;

} // namespace

float InfiniteScroll::ItemScale() const {
    if (!itemPrototype)
        return 0;
    return direction == Direction::Horizontal ? itemPrototype->Width() : itemPrototype->Height();
}

void InfiniteScroll::RefreshList() {
    int itemNo = currentItemNo;
    for (const auto& item : itemList)
        Call(onUpdateItem, itemNo++, item->Object());
}

void InfiniteScroll::Start() {
    const auto setups = Object().GetAll<IInfiniteScrollSetup>();
    if (auto* scroll = Object().GetInParents<ScrollView>()) {
        scroll->pHorizontal = direction == Direction::Horizontal;
        scroll->pVertical = direction == Direction::Vertical;
        scroll->pStopsAtEnds = false;
        scroll->pContent = &RectOf(*this);
    }
    // The prototype only serves for copying, so it is hidden, and each clone is switched on once
    // it has its place.
    SetShown(itemPrototype, false);

    for (int k = 0; k < instantateItemCount; ++k) {
        GameObject& item = itemPrototype->Object().Clone(&Object());
        item.pName = std::to_string(k);
        place(RectOf(item), k);
        itemList.emplace_back(&RectOf(item));
        item.SetActive(true);
        // The setups are told about items only here; later renumbering goes through onUpdateItem
        // alone.
        for (IInfiniteScrollSetup* setup : setups)
            setup->OnUpdateItem(k, item);
        Call(onUpdateItem, k, item);
    }
    for (IInfiniteScrollSetup* setup : setups)
        setup->OnPostSetupItems();
}

void InfiniteScroll::Update() {
    const float size = ItemScale();
    if (size <= 0 || itemList.empty())
        return;
    const float offset = Along(RectOf(*this).AnchoredPosition());
    const auto firstItemOffset = [&] { return offset + static_cast<float>(currentItemNo) * size; };

    // With entries of 100 and an offset of -250, the first item is past -200, so it becomes entry
    // 9 of a list of nine items. The front then lies at -150 and the loop ends. A fast scroll may
    // take several rounds.
    while (firstItemOffset() < -SpareEntries * size) {
        std::ranges::rotate(itemList, itemList.begin() + 1);
        renumber(*itemList.back(), instantateItemCount + currentItemNo++);
    }
    // The other way round: an offset of 30 leaves a gap before entry 0, so the last item becomes
    // entry -1 and the front lies at -70.
    while (firstItemOffset() > 0) {
        std::ranges::rotate(itemList, itemList.end() - 1);
        renumber(*itemList.front(), --currentItemNo);
    }
}

void InfiniteScroll::place(RectTransform& item_, int item_no_) const {
    item_.SetAnchoredPosition(ToVector(static_cast<float>(item_no_) * ItemScale()));
}

void InfiniteScroll::renumber(RectTransform& item_, int item_no_) const {
    place(item_, item_no_);
    Call(onUpdateItem, item_no_, item_.Object());
}

} // namespace Deepcall
