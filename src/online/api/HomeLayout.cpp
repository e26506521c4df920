/*
 * Writes the items on the player's house floor as JSON. WriteHomeLayout gathers them in a Layout,
 * and the Fields methods choose what is written of each.
 */
#include "online/api/HomeLayout.hpp"

#include "core/state/GameContainer.hpp"
#include "core/state/GameData.hpp"
#include "core/state/GameItem.hpp"
#include "engine/storage/Json.hpp"

namespace Deepcall {
namespace {

/// What a visitor may know of an item. For writing only.
struct PlacedItem {
    // Never null: WriteHomeLayout adds only items that it found, and Fields relies on that.
    GameItemPtr item;

    void Fields(auto& field) const {
        field("tp", item->pCategory);
        field("id", item->pModel);
        field("cn", item->pStack);
        // The cast drops any fraction, so 3.7 is written as 3.
        field("x", static_cast<int>(item->pLocation.x));
        field("y", static_cast<int>(item->pLocation.y));
        if (!item->IsEquipment())
            return;
        field("lv", item->pEnhanceLevel);
        field("blv", item->pBackEnhanceLevel);
        field("sn", item->pSlotNum);
        // Without slots an empty list is written, whatever the item's own list holds.
        field("so", item->pSlotNum > 0 ? item->pSouls : decltype(item->pSouls){});
        field("pk", item->pAttrKeys);
        field("pv", item->pAttrVals);
    }
};

struct Layout {
    std::vector<PlacedItem> items;

    void Fields(auto& field) const { field("items", items); }
};

} // namespace

std::string WriteHomeLayout(const GameData& data_) {
    Layout layout;
    for (const std::int64_t id : data_.GetHouseFloorContainer()->pItemIds) {
        // An id without an item is skipped.
        if (GameItemPtr item = data_.GetItem(id))
            layout.items.push_back({std::move(item)});
    }
    return Json::Write(layout);
}

} // namespace Deepcall
