/*
 * Keeps the item ids in a hero's equipment slots and moves the items themselves between the bags
 * and the equipment container. SetEquipId and ResetEquip first stow the worn item and only then
 * let wear write the slot and recompute the status. An id can outlive its item, so GetEquipItem
 * may answer null for a filled slot. The CSV methods turn the slots into text and back.
 */
#include "creatures/heroes/Hero.hpp"

#include "core/DirectorMain.hpp"
#include "core/services/Logs.hpp"
#include "core/state/GameItem.hpp"

#include <charconv>
#include <fmt/ranges.h>

namespace Deepcall {
namespace {

/// None for an empty field, and 0 for one that holds no positive 32-bit number.
std::vector<std::optional<int>> readFields(std::string_view text_) {
    std::vector<std::optional<int>> fields;
    // The `<=` gives a text that is empty or ends in a comma one last empty field: "5,,7," reads
    // as 5, none, 7, none.
    for (std::size_t begin = 0; begin <= text_.size();) {
        const std::size_t end = std::min(text_.find(',', begin), text_.size());
        int value = 0;
        // Parsing stops at the first character that is no digit, so "12x" reads as 12. A failed
        // parse leaves `value` at 0.
        std::from_chars(text_.data() + begin, text_.data() + end, value);
        fields.push_back(begin == end ? std::nullopt : std::optional(std::max(value, 0)));
        begin = end + 1;
    }
    return fields;
}

/// Answers false, with a line in the feed, when there is no bag.
bool stow(const GameItemPtr& item_, const GameContainerPtr& bag_, const char* refusal_) {
    if (bag_)
        GameData::Instance().MoveItem(item_, bag_);
    else
        DirectorMain::Instance().pLogs->CreateIfNone(refusal_);
    return bag_ != nullptr;
}

} // namespace

GameItemPtr Hero::GetEquipItem(EquipLayer layer_) const {
    const std::int64_t itemId = GetEquipId(layer_);
    return itemId == 0 ? nullptr : GameData::Instance().GetItem(itemId);
}

GameItemPtr Hero::GetEquipWeaponItem() {
    GameItemPtr weapon = GetEquipItem(EquipLayer::Weapon);
    // Clears an id whose item is gone. wear then recomputes the status, which calls this method
    // again; that second pass finds the slot at 0, and SetEquipId returns at once.
    if (!weapon)
        SetEquipId(EquipLayer::Weapon, 0);
    return weapon;
}

std::optional<Master::Weapon::Type> Hero::GetWeaponType() const {
    const GameItemPtr weapon = GetEquipItem(EquipLayer::Weapon);
    return weapon ? std::optional(Master::Weapon::Type{weapon->pModel}) : std::nullopt;
}

bool Hero::wears(Master::Item::Kind accessory_) const {
    return std::ranges::any_of(std::array{EquipLayer::Acc1, EquipLayer::Acc2}, [&](EquipLayer layer) {
        const GameItemPtr item = GetEquipItem(layer);
        return item && item->Is(accessory_.category, accessory_.model);
    });
}

void Hero::SetEquipId(EquipLayer layer_, std::int64_t id_) {
    if (id_ == GetEquipId(layer_))
        return;
    GameData& data = GameData::Instance();
    const GameItemPtr item = data.GetItem(id_);
    const GameContainerPtr equipment = data.GetEquipContainer();
    // Nothing has moved yet, so an unknown id or a missing container leaves slot and items as they
    // were.
    if ((id_ != 0 && !item) || !equipment)
        return;
    const GameItemPtr worn = GetEquipItem(layer_);
    if (worn && !stow(worn, data.FindNotFullBag(), "バッグが一杯で装備を変更できません"))
        return;
    if (item)
        data.MoveItem(item, equipment);
    wear(layer_, id_);
}

void Hero::ResetEquip(EquipLayer layer_, bool force_) {
    const GameData& data = GameData::Instance();
    // A forced removal takes the first bag container, full or not, so the list must not be empty.
    const GameContainerPtr bag = force_ ? data.GetBagContainers().front() : data.FindNotFullBag();
    const GameItemPtr worn = GetEquipItem(layer_);
    // With nothing worn, the slot is still set to 0 and the status recomputed.
    if (!worn || stow(worn, bag, "バッグが一杯のため装備を外せません"))
        wear(layer_, 0);
}

void Hero::wear(EquipLayer layer_, std::int64_t id_) {
    // Written before the recalculation, which reads the slots again.
    mEquipIds[static_cast<std::size_t>(layer_)] = id_;
    RecalcStatus();
}

GameItemList Hero::getWornItems() const {
    GameItemList items;
    for (const EquipLayer layer : Defines::EquipSlots) {
        if (GameItemPtr item = GetEquipItem(layer))
            items.push_back(std::move(item));
    }
    return items;
}

std::vector<Master::Enemy::Type> Hero::GetEquipSouls() const {
    std::vector<Master::Enemy::Type> souls;
    for (const GameItemPtr& item : getWornItems())
        souls.insert(souls.end(), item->pSouls.begin(), item->pSouls.end());
    return souls;
}

std::string Hero::GetEquipIdCSV() const {
    return fmt::format("{}", fmt::join(mEquipIds, ","));
}

void Hero::LoadEquipIdCSV(std::string_view text_) {
    const auto fields = readFields(text_);
    for (std::size_t slot = 0; slot < std::min(fields.size(), mEquipIds.size()); ++slot) {
        // An empty field leaves its slot alone, while an id without an item empties it. The status
        // is not recomputed here.
        if (const std::optional<int> itemId = fields[slot])
            mEquipIds[slot] = GameData::Instance().GetItem(*itemId) ? *itemId : 0;
    }
}

std::vector<std::int64_t> Hero::ParseEquipIdCSV(std::string_view text_) {
    std::vector<std::int64_t> ids;
    for (const std::optional<int> field : readFields(text_)) {
        if (field && *field > 0)
            ids.push_back(*field);
    }
    return ids;
}

} // namespace Deepcall
