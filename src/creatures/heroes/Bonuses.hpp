#pragma once

#include "core/state/Records.hpp"
#include "masterdata/EquipProperty.hpp"

#include <algorithm>

/// What attributes, souls and dishes do to a hero's status record.
namespace Deepcall::Bonuses {

/// The value raised by that percentage; unchanged for one of 0 or less. Whole values drop the fraction.
template <class T>
T calcPercentVal(T value_, int percent_) {
    const auto percent = static_cast<float>(percent_);
    if (percent_ <= 0)
        return value_;
    if constexpr (std::is_integral_v<T>)
        return value_ + static_cast<int>(static_cast<float>(value_) * percent / 100);
    else
        return value_ + value_ * static_cast<T>(percent / 100);
}

/// The value lowered by that percentage, and never below 0.
inline float calcPercentValDec(float value_, int percent_) {
    return std::max(value_ - static_cast<float>(std::max(percent_, 0)) / 100 * value_, 0.0f);
}

/// Rises of the four main values, in percent.
struct Percents {
    int hp = 0;
    int mp = 0;
    int atk = 0;
    int def = 0;

    Percents& operator+=(const Percents& other_);
    void ApplyTo(CreatureStatus& status_) const;
};

/// Adds an attribute, its value as an item stores it, up to that attribute's limit.
void addStatusToEquipStat(CreatureStatus& status_, Master::EquipProperty::Attr attr_, std::int64_t value_);
/// Adds the souls that are set into the items.
void calcSoulStat(CreatureStatus& status_, const GameItemList& worn_);
/// Adds the record's dish, and answers the walking speed that it adds.
float calcFoodBonus(CreatureStatus& status_);
void calcDragonPowers(CreatureStatus& status_);

} // namespace Deepcall::Bonuses
