/*
 * Rolls the attributes of equipment and raises them. Reroll() fills a new piece from the rows of
 * its kind, while enhancement and BackEnhance() go through enhanceCore(), which picks a row and
 * adds to two places: the total in the pAttr lists and the added share in the pEnhanceAttr lists.
 * Keys and values are parallel lists, and addTo() keeps them in step.
 */
#include "core/state/GameItem.hpp"

#include "core/Chance.hpp"
#include "core/state/GameData.hpp"

#include <array>

namespace Deepcall {
namespace {

using Attr = GameItem::Attr;
using Master::EquipProperty::AttrHasValue;
using Master::EquipProperty::RollRow;
using Master::EquipProperty::RollRows;

/// The highest draw that gives 4, 3, 2 and 1 soul slots.
constexpr std::array SlotBounds{1, 20, 100, 300};
/// How many rounds of increases the next back-enhancement grade brings.
constexpr std::array BackEnhanceRounds{10, 20, 20, 30, 30, 40, 40};
constexpr int MaxIncreasesPerRound = 3;
constexpr int OwnAttributePercent = 50;

void addTo(std::vector<Attr>& keys_, std::vector<std::int64_t>& values_, Attr attr_, std::int64_t value_) {
    const auto found = std::ranges::find(keys_, attr_);
    if (found != keys_.end()) {
        values_[found - keys_.begin()] += value_;
    } else {
        keys_.push_back(attr_);
        values_.push_back(value_);
    }
}

const RollRows& rowsOf(const GameItem& item_) {
    return Master::EquipProperty::AttrUniques[item_.pCategory][item_.pModel];
}

// Draws until the first miss, so the sum may be 0. With stepChance 500, fall 200 and
// leastStepChance 100 the chances run 500, 300, 100, 100 and so on. The loop can end only if draws
// above leastStepChance occur.
std::int64_t rollSteps(const RollRow& row_) {
    std::int64_t sum = 0;
    for (int chance = row_.stepChance; DrawPerMille() <= chance;
         chance = std::max(chance - row_.fall, row_.leastStepChance))
        sum += row_.step;
    return sum;
}

/// Either one of the item's own attributes or any attribute by its weight. None when nothing can be raised.
const RollRow* pickRowToRaise(const GameItem& item_) {
    const RollRows& rows = rowsOf(item_);
    std::vector<Attr> own = item_.pAttrKeys;
    // An attribute serves as the index of its row, so one past the end of the table has to go
    // before the draw.
    std::erase_if(own, [&](Attr attr) { return !AttrHasValue[attr] || static_cast<int>(attr) >= rows.size(); });
    if (!own.empty() && RollsWholeUnder(OwnAttributePercent))
        return &rows[DrawOneOf(own)];
    return DrawWeighted(rows, [](const RollRow& row) { return AttrHasValue[row.attr] ? row.chance : 0; });
}

} // namespace

GameItem& GameItem::SetAndAddAttr(Attr attr_, std::int64_t val_) {
    addTo(pAttrKeys, pAttrVals, attr_, val_);
    return *this;
}

GameItem& GameItem::SetAndAddEnhanceAttr(Attr attr_, std::int64_t val_) {
    addTo(pEnhanceAttrKeys, pEnhanceAttrVals, attr_, val_);
    return SetAndAddAttr(attr_, val_);
}

void GameItem::Reroll() {
    if (!IsEquipment())
        return;
    pAttrKeys.clear();
    pAttrVals.clear();
    for (const RollRow& row : rowsOf(*this)) {
        if (DrawPerMille() <= row.chance)
            SetAndAddAttr(row.attr, row.base + rollSteps(row));
    }
    // Finds the first bound not below the draw: 50 stops at 100, two places before the end, and
    // gives 2 slots. A draw above 300 leaves pSlotNum as it was.
    const auto bound = std::ranges::lower_bound(SlotBounds, DrawPerMille());
    if (bound != SlotBounds.end())
        pSlotNum = static_cast<int>(SlotBounds.end() - bound);
}

void GameItem::enhanceCore(std::vector<Attr>& enh_attrs_, std::vector<std::int64_t>& enh_vals_) {
    for (int left = Random::Range(1, MaxIncreasesPerRound + 1); left > 0; --left) {
        if (const RollRow* row = pickRowToRaise(*this)) {
            // One step is certain and the rolled ones come on top, so a miss at the first draw
            // still adds a step.
            const std::int64_t increase = row->step + rollSteps(*row);
            SetAndAddEnhanceAttr(row->attr, increase);
            addTo(enh_attrs_, enh_vals_, row->attr, increase);
        }
    }
}

void GameItem::BackEnhance() {
    // The level rises even beyond the table, where no rounds follow. Going from 0 to 1 brings 10
    // rounds.
    const int grade = pBackEnhanceLevel++;
    if (grade < 0 || grade >= std::ssize(BackEnhanceRounds))
        return;
    std::vector<Attr> attrs;
    std::vector<std::int64_t> values;
    for (int round = 0; round < BackEnhanceRounds[grade]; ++round)
        enhanceCore(attrs, values);
}

void GameItem::AddSlot() {
    // The limit is tested first, so an item with all its slots does not use up a SoulSlot.
    if (pSlotNum < MaxSlotNum &&
        GameData::Instance().DeleteItemFromBag(Category::Resource, Master::Resource::Type::SoulSlot, 1))
        ++pSlotNum;
}

} // namespace Deepcall
