#pragma once

#include "masterdata/Column.hpp"

namespace Master {

// clang-format off
namespace Enemy { enum class Type; }
namespace Resource { enum class Type; }
namespace Addon { enum class Type; }
namespace Weapon { enum class Type; }
namespace Helm { enum class Type; }
namespace Armor { enum class Type; }
namespace Legs { enum class Type; }
namespace Acc { enum class Type; }
// clang-format on

namespace Item {

enum class Category { None, Gold, Soul, Resource, Addon, Weapon, Helm, Armor, Legs, Acc };
inline constexpr int CategoryCount = 10;

/// A kind of item. The model is a row of the category's table: an enemy kind for a soul, and always 0 for gold.
struct Kind {
    Category category = Category::None;
    int model = 0;

    constexpr Kind() = default;
    constexpr Kind(Category category_, int model_) : category(category_), model(model_) {}
    constexpr Kind(Enemy::Type soul_) : Kind(Category::Soul, static_cast<int>(soul_)) {}
    constexpr Kind(Resource::Type type_) : Kind(Category::Resource, static_cast<int>(type_)) {}
    constexpr Kind(Addon::Type type_) : Kind(Category::Addon, static_cast<int>(type_)) {}
    constexpr Kind(Weapon::Type type_) : Kind(Category::Weapon, static_cast<int>(type_)) {}
    constexpr Kind(Helm::Type type_) : Kind(Category::Helm, static_cast<int>(type_)) {}
    constexpr Kind(Armor::Type type_) : Kind(Category::Armor, static_cast<int>(type_)) {}
    constexpr Kind(Legs::Type type_) : Kind(Category::Legs, static_cast<int>(type_)) {}
    constexpr Kind(Acc::Type type_) : Kind(Category::Acc, static_cast<int>(type_)) {}

    constexpr bool operator==(const Kind&) const = default;
};

inline constexpr Kind Gold{Category::Gold, 0};

} // namespace Item

struct Ingredient {
    Item::Category category;
    int model;
    int count;

    constexpr Ingredient(Item::Kind kind_, int count_) : category(kind_.category), model(kind_.model), count(count_) {}
};

/// What making one unit costs. A dish costs no gold, and a kind that is never made has no ingredients.
struct Recipe {
    int gold = 0;
    View<Ingredient> ingredients;
};

} // namespace Master
