/*
 * Builds the display texts for an item: title, bracketed kind and stat lines. Title adds Fullness
 * when the item has a container, and Stats leaves each rolled attribute to attributeLine. Weapons
 * read pModel as an index into the weapon tables.
 */
#include "ui/items/ItemTexts.hpp"

#include "core/state/GameData.hpp"
#include "masterdata/Weapon.hpp"

#include <fmt/core.h>

namespace Deepcall::ItemTexts {
namespace {

using Attr = GameItem::Attr;
using Category = GameItem::Category;

// Master::EquipProperty decides the form. An attribute without a value shows just its name; one
// that ValueIsMult100 marks is stored in hundredths, so 125 prints as 1.25 before its unit; others
// print as whole numbers.
std::string attributeLine(Attr attr_, std::int64_t value_) {
    using namespace Master::EquipProperty;
    if (!AttrHasValue[attr_])
        return std::string(AttrName[attr_]);
    const std::string value =
        ValueIsMult100[attr_] ? fmt::format("{:.2f}", static_cast<double>(value_) / 100) : std::to_string(value_);
    return fmt::format("{} : {}{}", AttrName[attr_], value, GetUnit(attr_));
}

} // namespace

std::string Title(const GameItem& item_) {
    // Containers are looked up for addons alone; a null result leaves the count of contents out of
    // the title.
    const auto inside = item_.pCategory == Category::Addon ? GameData::Instance().GetItemContainer(item_.id) : nullptr;
    return item_.GetName(true) + (inside ? " " + Fullness(*inside) : "");
}

std::string Kind(const GameItem& item_) {
    switch (item_.pCategory) {
    case Category::Soul: return "[魂]";
    case Category::Resource: return "[素材]";
    case Category::Addon: return "[設置物]";
    case Category::Weapon:
        return fmt::format("[武器：{}]", Master::Weapon::GetCategoryName(Master::Weapon::Type{item_.pModel}));
    case Category::Helm: return "[防具：頭]";
    case Category::Armor: return "[防具：胴]";
    case Category::Legs: return "[防具：脚]";
    case Category::Acc: return "[アクセサリ]";
    default: return "";
    }
}

std::vector<std::string> Stats(const GameItem& item_) {
    std::vector<std::string> lines;
    if (item_.pCategory == Category::Weapon) {
        lines.push_back(fmt::format("基本ダメージ : {}", Master::Weapon::Damages[item_.pModel]));
        lines.push_back(fmt::format("基本攻撃速度 : {}秒", Master::Weapon::AttackDelays[item_.pModel]));
    }
    // Keys and values are parallel lists, so each key needs a value at the same index.
    for (std::size_t i = 0; i < item_.pAttrKeys.size(); ++i)
        lines.push_back(attributeLine(item_.pAttrKeys[i], item_.pAttrVals.at(i)));
    return lines;
}

std::string Fullness(const GameContainer& container_) {
    return fmt::format("{}/{}", container_.pItemIds.size(), Master::Container::Capacity[container_.pType]);
}

} // namespace Deepcall::ItemTexts
