/*
 * Holds what potions and dishes cost to make and which item unlocks each of them. Both row tables
 * feed one recipe column covering all resources, and each also yields its own unlock list, so a
 * recipe and its unlock are edited in a single row. The unlock lists have fixed sizes, 9 and 14,
 * that must match both the header and the number of rows.
 */
#include "masterdata/Resource.hpp"

#include "masterdata/Addon.hpp"
#include "masterdata/Table.hpp"

namespace Master::Resource {
namespace {

using enum Type;

struct Row {
    Type product;
    // Usually one of the ingredients, but it need not be: `FriedVegetables` is unlocked by the
    // `Kitchen` addon, which is why this is an `Item::Kind` and not a resource type.
    Item::Kind key;
    // Between 30 and 100 for potions and 0 for every dish, which costs ingredients alone.
    int gold;
    // Refers to its elements without owning them. They stay valid because the rows are constants
    // at namespace scope.
    std::initializer_list<Ingredient> ingredients;
};

// clang-format off
constexpr Row Potions[]{
  // product        key            gold ingredients
    {HealPotion,    Moss,           30, {{Moss, 2}}},
    {FastPotion,    Mushroom,       50, {{Mushroom, 2}}},
    {ConvertPotion, RottenMeat,     80, {{RottenMeat, 1}, {Moss, 1}}},
    {HealPotionII,  Honey,         100, {{HealPotion, 1}, {Honey, 1}}},
    {FastPotionII,  ChaosMushroom, 100, {{Mushroom, 1}, {ChaosMushroom, 1}}},
    {SpeedPotion,   RatTail,        40, {{RatTail, 1}}},
    {PowerPotion,   OrcFang,        75, {{OrcFang, 1}}},
    {HotPotion,     Fur,            50, {{Fur, 1}}},
    {ColdPotion,    ColdHeart,      50, {{ColdHeart, 1}}},
};
// clang-format on

// clang-format off
constexpr Row Dishes[]{
  // product              key                   gold ingredients
    {Bread,               Wheat,                  0, {{Wheat, 1}}},
    {HoneyBread,          Honey,                  0, {{Wheat, 1}, {Honey, 1}}},
    {FriedVegetables,     Addon::Type::Kitchen,   0, {{Carrot, 1}, {Cabbage, 1}}},
    {FriedMeatVegetables, BeastMeat,              0, {{BeastMeat, 1}, {Carrot, 1}, {Cabbage, 1}}},
    {Salad,               Lettuce,                0, {{Lettuce, 1}, {Tomato, 1}}},
    {GarlicPotato,        Potato,                 0, {{Potato, 1}}},
    {TomatoPasta,         Tomato,                 0, {{Tomato, 1}, {Wheat, 1}}},
    {EyePasta,            SoftEye,                0, {{SoftEye, 1}, {Wheat, 1}}},
    {MushroomPasta,       Mushroom,               0, {{Mushroom, 1}, {Wheat, 1}}},
    {BoneSoup,            DurableBone,            0, {{DurableBone, 1}, {Stringy, 4}, {Lettuce, 1}}},
    {Steak,               MonsterMeat,            0, {{MonsterMeat, 1}, {Carrot, 1}}},
    {PowerSteak,          MonsterHardMeat,        0, {{MonsterHardMeat, 1}, {Lettuce, 1}}},
    {BloodSteak,          RedMeat,                0, {{RedMeat, 1}, {Potato, 1}}},
    {MarbledSteak,        MarbleMeat,             0, {{MarbleMeat, 1}, {Mushroom, 1}, {Cabbage, 1}}},
};
// clang-format on

constexpr Unlock unlockOf(const Row& row) {
    return {row.product, row.key};
}

// Places each recipe at its product's enumerator, so the order of the rows does not matter.
constexpr PerKind<Recipe> recipesByProduct() {
    // The braces matter: kinds without a row, such as `Stone`, keep this empty recipe.
    PerKind<Recipe> recipes{};
    // Generic because the two tables are arrays of different lengths and so of different types. A
    // product listed twice would keep its last recipe.
    const auto add = [&](const auto& rows) {
        for (const Row& row : rows)
            recipes.values[static_cast<int>(row.product)] = {row.gold, row.ingredients};
    };
    add(Potions);
    add(Dishes);
    return recipes;
}

} // namespace

constexpr PerKind<Recipe> MakeRes = recipesByProduct();
constexpr List<Unlock, 9> AlchemyUnlockKeys = Pick{Potions, unlockOf};
constexpr List<Unlock, 14> CookingUnlockKeys = Pick{Dishes, unlockOf};

} // namespace Master::Resource
