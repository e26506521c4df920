/*
 * Turns the text fields of a visited home's entry into a game item. The fields are read in a chain
 * that stops at the first failure, and the item is handed out only after the range checks have
 * passed.
 */
#include "world/home/VisitedItem.hpp"

#include "core/state/GameItem.hpp"
#include "engine/base/Number.hpp"
#include "masterdata/Addon.hpp"

namespace Deepcall {
namespace {

/// Into a number or an enumeration.
template <class T>
bool read(const std::string& text_, T& value_) {
    // An enumeration is parsed as an int and then cast, so a number without a name gets through
    // here; for category and model, IsKnownKind judges it later.
    const auto number = ParseNumber<std::conditional_t<std::is_enum_v<T>, int, T>>(text_);
    if (number)
        value_ = static_cast<T>(*number);
    return number.has_value();
}

template <class T>
bool read(const std::vector<std::string>& texts_, std::vector<T>& values_) {
    // An empty list succeeds. A bad entry stops the reading and leaves the values before it, plus
    // a default one, in the list.
    return std::ranges::all_of(texts_, [&](const std::string& text) { return read(text, values_.emplace_back()); });
}

bool readEquipment(const APIGetMap::Data::Item& entry_, GameItem& item_) {
    return read(entry_.lv, item_.pEnhanceLevel) && read(entry_.blv, item_.pBackEnhanceLevel) &&
           read(entry_.sn, item_.pSlotNum) && read(entry_.so, item_.pSouls) && read(entry_.pk, item_.pAttrKeys) &&
           read(entry_.pv, item_.pAttrVals);
}

} // namespace

GameItemPtr ReadVisitedItem(const APIGetMap::Data::Item& entry_, Master::Point map_size_) {
    auto item = std::make_shared<GameItem>();
    Master::Point cell;
    // IsEquipment is asked last, when category and model have been read.
    const bool decimal = read(entry_.tp, item->pCategory) && read(entry_.id, item->pModel) &&
                         read(entry_.cn, item->pStack) && read(entry_.x, cell.x) && read(entry_.y, cell.y) &&
                         (!item->IsEquipment() || readEquipment(entry_, *item));
    const bool onMap = cell.x >= 0 && cell.x < map_size_.x && cell.y >= 0 && cell.y < map_size_.y;
    // Whatever its category, an item is placed by the addon row of its model, and gold may name any model.
    const bool hasRow = item->pModel >= 0 && item->pModel < Master::Addon::Count;
    if (!decimal || !onMap || !hasRow || item->pStack < 0 || !GameItem::IsKnownKind(item->pCategory, item->pModel))
        return nullptr;
    item->pLocation = {cell.x, cell.y, 0};
    return item;
}

} // namespace Deepcall
