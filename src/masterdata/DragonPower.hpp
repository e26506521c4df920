#pragma once

#include "masterdata/Column.hpp"

namespace Master {

/// A bonus that the dragons of a camp have granted, saved with the hero until the expedition ends.
struct DragonPower {
    enum class Type {
        AttackIncreace,
        DefenceIncreace,
        HPIncreace,
        MPIncreace,
        DropGoldIncreace,
        ExpIncreace,
        GemFoundIncreace
    };
    static constexpr int Count = 7;

    static constexpr Column<Type, std::string_view, Count> LocNames{
        {"攻撃力", "防御力", "HP", "MP", "ゴールド獲得量", "獲得経験値", "ジェム発見率"}};

    DragonPower() = default;
    DragonPower(Type type_, std::int64_t value_, int level_) : pType(type_), pValue(value_), pLevel(level_) {}

    Type pType{};
    std::int64_t pValue = 0; ///< Percent.
    int pLevel = 0;          ///< How many grants the value sums.

    void Fields(auto& field) {
        field("pType", pType);
        field("pValue", pValue);
        field("pLevel", pLevel);
    }
};

} // namespace Master
