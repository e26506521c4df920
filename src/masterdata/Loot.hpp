#pragma once

#include "masterdata/Item.hpp"

namespace Master {

namespace Treasure {
enum class Type;
}

/// One chance of a monster or a chest to yield something. Every row is drawn on its own.
struct LootRow {
    /// Stands in place of a category where a monster leaves a chest; the model is then a `Treasure::Type`.
    static constexpr Item::Category Chest{999};

    int chance; ///< Per mille: the row yields when a draw from 0 to 999 is below it.
    Item::Category category;
    int model;
    int least = 0; ///< Of gold and resources, the amount is drawn from `least` up to but not including `most`.
    int most = 0;

    constexpr LootRow(int chance_, Item::Kind kind_, int least_ = 0, int most_ = 0)
        : chance(chance_), category(kind_.category), model(kind_.model), least(least_), most(most_) {}
    constexpr LootRow(int chance_, Treasure::Type chest_)
        : chance(chance_), category(Chest), model(static_cast<int>(chest_)) {}

    constexpr bool IsChest() const { return category == Chest; }
};

} // namespace Master
