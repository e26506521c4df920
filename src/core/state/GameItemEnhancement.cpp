/*
 * Prices and carries out enhancement attempts. Enhance() asks CanEnhance(), takes material and
 * gold, draws against chanceOf(), and then either raises attributes through enhanceCore() or ends
 * in shatter(), which removes the item. Prices and chance follow pEnhanceLevel as it stands before
 * the attempt, so the level goes up last.
 */
#include "core/state/GameItem.hpp"

#include "core/Chance.hpp"
#include "core/state/GameData.hpp"

#include <fmt/core.h>

#include <array>

namespace Deepcall {
namespace {

using Attr = GameItem::Attr;
using Material = Master::Resource::Type;

constexpr std::array<std::int64_t, 15> GoldByLevel{30,  60,   100,  150,  200,  250,  300, 400,
                                                   500, 1000, 1200, 1400, 1600, 2000, 2400};
constexpr std::int64_t GoldPerFurtherLevel = 400;
constexpr int MaxIronNum = 10;
constexpr int FirstLevelWithGems = 4;
constexpr std::int64_t GemsPerTwoLevels = 10;

// Chances per mille, before luck. The last entry also holds for every later level.
constexpr std::array IronChances{2000, 2000, 2000, 1800, 1600, 1400, 1200, 1000, 800, 600, 500};
// Indexed by the levels past the safe one, while IronChances goes by the level itself.
constexpr std::array StoneChances{1800, 1600, 1400, 1200, 1000, 800, 600, 500};
constexpr int Certain = 1000;
/// By luck, from -4 to 4. Whole tenths, because 1400 × 0.7 falls short of 980 in floating point.
constexpr std::array LuckTenths{5, 7, 8, 9, 10, 11, 12, 13, 15};

/// Below this level the material never fails.
int safeLevelOf(Material material_) {
    switch (material_) {
    case Material::LavaStone: return 8;
    case Material::IceStone: return 15;
    case Material::SuperIceStone: return 20;
    case Material::SuperLavaStone: return 25;
    default: return 0;
    }
}

int entryOrLast(const auto& entries_, int index_) {
    return entries_[std::clamp(index_, 0, static_cast<int>(entries_.size()) - 1)];
}

// Example: LavaStone at level 13 is 5 past its safe level, so StoneChances gives 800; luck -2
// picks 8 tenths, which makes 640. Entries above 1000 leave slack for bad luck: 1400 at luck -2 is
// still 1120.
int chanceOf(Material material_, int level_, int luck_) {
    const int riskyLevels = level_ - safeLevelOf(material_);
    if (riskyLevels < 0)
        return Certain;
    const int chance =
        material_ == Material::Iron ? entryOrLast(IronChances, level_) : entryOrLast(StoneChances, riskyLevels);
    // Luck beyond the limits has no entry in the table, so the chance stays as it is.
    if (luck_ < -GameData::MaxBlacksmithLuck || luck_ > GameData::MaxBlacksmithLuck)
        return chance;
    return chance * LuckTenths[luck_ + GameData::MaxBlacksmithLuck] / 10;
}

std::string describeIncrease(Attr attr_, std::int64_t value_) {
    const std::string_view name = Master::EquipProperty::AttrName[attr_];
    if (!Master::EquipProperty::ValueIsMult100[attr_])
        return fmt::format("{}が{}{}", name, value_, Master::EquipProperty::GetUnit(attr_));
    // These values are in hundredths, so 1205 reads 12.05. Zero and below get a wording without a
    // number.
    if (value_ <= 0)
        return fmt::format("{}がわずかに", name);
    return fmt::format("{}が{}.{:02}{}", name, value_ / 100, value_ % 100, Master::EquipProperty::GetUnit(attr_));
}

} // namespace

int GameItem::GetIronNumForEnhance() const {
    // Gives 1 at level 0 and 10 from level 9 on.
    return std::min(pEnhanceLevel, MaxIronNum - 1) + 1;
}

std::int64_t GameItem::GetGoldForEnhance() const {
    const int listed = std::clamp(pEnhanceLevel, 0, static_cast<int>(GoldByLevel.size()) - 1);
    // Level 17 is 3 past the last entry: 2400 + 3 × 400 = 3600.
    return GoldByLevel[listed] + GoldPerFurtherLevel * std::max(pEnhanceLevel - listed, 0);
}

std::int64_t GameItem::GetGemsForEnhance() const {
    // Rises every second level: 10 at levels 4 and 5, 20 at 6 and 7.
    return pEnhanceLevel < FirstLevelWithGems ? 0 : GemsPerTwoLevels * ((pEnhanceLevel - 2) / 2);
}

int GameItem::getMaterialNum(Material enh_res_) const {
    return enh_res_ == Material::Iron ? GetIronNumForEnhance() : 1;
}

GameItem::EnhanceResult GameItem::CanEnhance(Material enh_res_) const {
    const GameData& data = GameData::Instance();
    // Gold is checked first, so GoldShort is the answer when both are short.
    if (data.pGold < GetGoldForEnhance())
        return EnhanceResult::GoldShort;
    if (!data.EnoughItemInBag(Category::Resource, enh_res_, getMaterialNum(enh_res_)))
        return EnhanceResult::MaterialShort;
    return EnhanceResult::Success;
}

GameItem::EnhanceResult GameItem::Enhance(Material enh_res_, std::string& success_msg_, bool force_, bool success100_) {
    if (!force_) {
        if (const EnhanceResult verdict = CanEnhance(enh_res_); verdict != EnhanceResult::Success)
            return verdict;
        GameData& data = GameData::Instance();
        // Paid before the draw, so a failure costs as much as a success.
        data.DeleteItemFromBag(Category::Resource, enh_res_, getMaterialNum(enh_res_));
        data.pGold -= GetGoldForEnhance();
        if (!success100_ && DrawPerMille() >= chanceOf(enh_res_, pEnhanceLevel, data.pBlacksmithLuck))
            return shatter();
    }

    std::vector<Attr> attrs;
    std::vector<std::int64_t> values;
    enhanceCore(attrs, values);
    // enhanceCore() has merged repeats, so an attribute raised twice in this attempt is named once
    // with its sum. Text already in the message is kept and continued.
    for (std::size_t i = 0; i < attrs.size(); ++i)
        success_msg_ += (success_msg_.empty() ? "" : "、") + describeIncrease(attrs[i], values[i]);
    success_msg_ += "付与されたくま！";
    ++pEnhanceLevel;
    return EnhanceResult::Success;
}

GameItem::EnhanceResult GameItem::shatter() {
    GameData& data = GameData::Instance();
    // Keeps this object alive until the function has returned.
    const GameItemPtr self = data.GetItem(id);
    // Each soul becomes an item of its own in the first bag, with no test for room, so a full bag
    // loses none.
    for (const Master::Enemy::Type soul : pSouls)
        CreateWithSoul(soul, data.GetBagContainers().front());
    if (self)
        data.RemoveItem(self);
    return pSouls.empty() ? EnhanceResult::Destroyed : EnhanceResult::DestroyedSoulsReturned;
}

} // namespace Deepcall
