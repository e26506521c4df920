/*
 * Checks that the game's data tables agree with one another. The helpers decide whether a kind, a
 * recipe or a loot row refers to something that exists, mostly by asking for its place in the
 * display order, where -1 means that it is not listed. The tests then run these helpers over whole
 * tables and add spot checks of single entries. A new kind therefore has to be entered in its
 * display order before recipes or loot may name it.
 */
#include "masterdata/Acc.hpp"
#include "masterdata/Armor.hpp"
#include "masterdata/Avatar.hpp"
#include "masterdata/Chaos.hpp"
#include "masterdata/Enemy.hpp"
#include "masterdata/EquipProperty.hpp"
#include "masterdata/Helm.hpp"
#include "masterdata/Legs.hpp"
#include "masterdata/Plant.hpp"
#include "masterdata/Treasure.hpp"
#include "masterdata/UsableLockdownItem.hpp"
#include "masterdata/Weapon.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace Master {
namespace {

using Item::Category;

// Gold has the single model 0. A weapon needs a place above 0, so the one listed first does not
// count as real, unlike in the other categories. Categories not named here are refused, which is
// why isSound handles chests itself.
bool isReal(Item::Kind kind) {
    switch (kind.category) {
    case Category::Gold: return kind.model == 0;
    case Category::Soul: return Enemy::GetOrder(kind.model) >= 0;
    case Category::Resource: return Resource::GetOrder(kind.model) >= 0;
    case Category::Addon: return Addon::GetOrder(kind.model) >= 0;
    case Category::Weapon: return Weapon::GetOrder(kind.model) > 0;
    case Category::Helm: return Helm::GetOrder(kind.model) >= 0;
    case Category::Armor: return Armor::GetOrder(kind.model) >= 0;
    case Category::Legs: return Legs::GetOrder(kind.model) >= 0;
    case Category::Acc: return Acc::GetOrder(kind.model) >= 0;
    default: return false;
    }
}

bool canBeMade(const Recipe& recipe) {
    // The test for emptiness is needed because all_of holds for an empty list.
    return !recipe.ingredients.empty() && std::ranges::all_of(recipe.ingredients, [](const Ingredient& ingredient) {
        return isReal({ingredient.category, ingredient.model}) && ingredient.count > 0;
    });
}

bool isSound(const LootRow& row) {
    // In a chest row the model is a treasure type and not an item, so it is checked against the
    // number of treasures.
    const bool named = row.IsChest() ? row.model < Treasure::Count : isReal({row.category, row.model});
    // A chance runs from 1 to 1000, and least may equal most for a fixed amount.
    return named && row.chance > 0 && row.chance <= 1000 && row.least <= row.most;
}

bool hasNoRepeats(const auto& list) {
    // The set drops duplicates, so the sizes match only if there were none.
    return std::ssize(std::set(list.begin(), list.end())) == list.size();
}

TEST(Tables, AKindOutsideItsTableIsRefused) {
    EXPECT_THROW(Resource::Names[-1], std::out_of_range);
    EXPECT_THROW(Resource::Names[Resource::Type{Resource::Count}], std::out_of_range);
    // The low 32 bits of this index are zero, so cutting it to an int would quietly read the first
    // monster.
    EXPECT_THROW(Enemy::Hp[std::int64_t{1} << 32], std::out_of_range);
    EXPECT_THROW(EquipProperty::AttrUniques[Category::Resource][0], std::out_of_range);
    // Asking for a place does not throw, unlike reading a table; isReal relies on that.
    EXPECT_EQ(Resource::GetOrder(Resource::Count), -1);
}

TEST(Tables, DisplayOrdersListEveryKindOnce) {
    EXPECT_TRUE(hasNoRepeats(Resource::Orders));
    EXPECT_TRUE(hasNoRepeats(Weapon::Orders));
    EXPECT_TRUE(hasNoRepeats(Enemy::Orders));
    // The spot checks pin single places, which the search for repeats alone would not notice if
    // the list were reordered.
    EXPECT_EQ(Resource::GetOrder(Resource::Type::SuperIceStone), 11);
    EXPECT_EQ(Weapon::GetOrder(Weapon::Type::GuilotineSword), 15);
    EXPECT_EQ(Enemy::GetOrder(Enemy::Type::SapphireGolem), 57);
    EXPECT_EQ(Addon::GetOrder(Addon::Type::FloorStone2), 15);
}

TEST(Tables, WhatCanBeUnlockedCanBeMade) {
    for (const auto& [potion, key] : Resource::AlchemyUnlockKeys) {
        const Recipe& recipe = Resource::MakeRes[potion];
        // A potion must cost gold, whereas a dish below must cost none; for buildings the price is
        // left open.
        EXPECT_TRUE(isReal(key) && canBeMade(recipe) && recipe.gold > 0) << Resource::Names[potion];
    }
    for (const auto& [dish, key] : Resource::CookingUnlockKeys) {
        const Recipe& recipe = Resource::MakeRes[dish];
        EXPECT_TRUE(isReal(key) && canBeMade(recipe) && recipe.gold == 0) << Resource::Names[dish];
    }
    for (const Addon::Type addon : Addon::Orders)
        EXPECT_TRUE(isReal(Addon::UnlockKeys[addon]) && canBeMade(Addon::MakeRes[addon])) << Addon::Names[addon];
}

TEST(Tables, SpareBuildingSlotsAreNumberedPerBlockAndCannotBePlaced) {
    // The number starts again in each block: slot 61 is 11, slot 154 is 4 and slot 350 is 100. It
    // has at least two digits, so slot 1 is d01.
    for (const auto& [slot, name] : {std::pair{1, "d01"}, {61, "d11"}, {154, "d04"}, {350, "d100"}, {449, "d199"}}) {
        EXPECT_EQ(Addon::LocNames[slot], name);
        EXPECT_EQ(Addon::SettingLayers[slot], Addon::SettingLayer::None);
        EXPECT_EQ(Addon::GetOrder(slot), -1);
    }
}

TEST(Tables, EveryMonsterDropsRealThingsAndExactlyItsOwnSoul) {
    for (const Enemy::Type enemy : Enemy::Orders) {
        SCOPED_TRACE(Enemy::Names[enemy]);
        EXPECT_TRUE(std::ranges::all_of(Enemy::Drops[enemy], isSound));
        std::vector<Enemy::Type> souls;
        for (const LootRow& row : Enemy::Drops[enemy]) {
            if (row.category == Category::Soul)
                souls.push_back(Enemy::Type{row.model});
        }
        // Comparing whole lists catches a missing soul, a second one and the soul of another
        // monster alike.
        EXPECT_EQ(souls, std::vector{enemy});
    }
}

TEST(Tables, ChestsHoldRealThingsAndStandInTheirOwnBands) {
    for (const View<LootRow>& loot : Treasure::Items)
        EXPECT_TRUE(!loot.empty() && std::ranges::all_of(loot, isSound));
    // The three lists run in parallel, one chest type per band, and each must use the logic of its
    // own list.
    for (int band = 0; band < Treasure::BandCount; ++band) {
        EXPECT_EQ(Treasure::LogicType[Treasure::GeneralTypes[band]], Treasure::NormalLogic);
        EXPECT_EQ(Treasure::LogicType[Treasure::RareTypes[band]], Treasure::RareLogic);
        EXPECT_EQ(Treasure::LogicType[Treasure::BossTypes[band]], Treasure::BossLogic);
    }
}

TEST(Tables, EveryMonsterHasOneGroupAndItsOwnPortrait) {
    using namespace Chaos;
    for (const Enemy::Type enemy : Enemy::Orders) {
        SCOPED_TRACE(Enemy::Names[enemy]);
        // Each test counts as 0 or 1, so a sum of 1 means that exactly one group claims the
        // monster.
        EXPECT_EQ(IsChaosLoadNormalEnemy(enemy) + IsChaosLoadBossEnemy(enemy) + IsChaosLoadSpecialEnemy(enemy) +
                      IsChaosNormalEnemy(enemy) + IsChaosBossEnemy(enemy) + IsChaosSpecialEnemy(enemy),
                  1);
        EXPECT_EQ(Avatar::Names[Avatar::EnemyTypeToAvatarType(enemy)], "Enemy" + std::string(Enemy::Names[enemy]));
    }
}

TEST(Tables, RollRowsStandAtTheirAttributeAndTheirStepsEnd) {
    for (const auto& kinds : EquipProperty::AttrUniques) {
        for (const EquipProperty::RollRows& rows : kinds) {
            // Rows are looked up by attribute, as the next test does with rows[Atk], so each must
            // stand at the index of its own attribute.
            for (int attr = 0; attr < rows.size(); ++attr)
                EXPECT_TRUE(rows[attr].attr == EquipProperty::Attr{attr} && rows[attr].leastStepChance <= 100);
        }
    }
}

TEST(Tables, AKindsOwnRollsReplaceThoseOfItsCategory) {
    using enum EquipProperty::Attr;
    // A weapon, legs or accessory type converts to a Kind that carries its category, so one lookup
    // serves them all.
    const auto rolls = [](Item::Kind kind) { return EquipProperty::AttrUniques[kind.category][kind.model]; };
    EXPECT_EQ(rolls(Weapon::Type::Skill)[Atk].chance, 0);
    EXPECT_EQ(rolls(Weapon::Type::Rainbow)[Atk].base, 6000);
    EXPECT_EQ(rolls(Weapon::Type::Rainbow)[Speed].chance, 900);
    EXPECT_EQ(rolls(Weapon::Type::Dagger)[Speed].chance, 50);
    EXPECT_EQ(rolls(Legs::Type::Perseus)[Def].stepChance, 800);
    EXPECT_EQ(rolls(Acc::Type::PowerRing)[HP].chance, 500);
}

TEST(Tables, LookUpsAcrossTables) {
    EXPECT_EQ(Plant::GetPlantTypeFromSeed(Resource::Type::SeedPotato), Plant::Type::Potato);
    // A resource without a plant of its own yields Carrot and no error.
    EXPECT_EQ(Plant::GetPlantTypeFromSeed(Resource::Type::Wheat), Plant::Type::Carrot);
    // Both calls use model 0, so the category alone makes the difference.
    EXPECT_TRUE(UsableLockdownItem::Usable(Category::Addon, 0));
    EXPECT_FALSE(UsableLockdownItem::Usable(Category::Resource, 0));
    EXPECT_EQ(Weapon::GetCategoryName(Weapon::Type::CharmRod), "杖");
    EXPECT_EQ(Weapon::GetCategoryName(Weapon::Type::Skill), "");
}

} // namespace
} // namespace Master
