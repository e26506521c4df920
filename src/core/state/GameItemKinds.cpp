/*
 * Answers what an item is by looking up its category and model in the master tables: name, detail
 * text, price, sort order and sprite. tableOf() turns a category into one common Table, so name,
 * price and order need no lookup code per category. Models serve as plain indexes, so a kind from
 * outside has to pass IsKnownKind() first; GetNameStatic() asks that itself.
 */
#include "core/state/GameItem.hpp"

#include "core/sprites/AtlasLoader.hpp"
#include "masterdata/Acc.hpp"
#include "masterdata/Addon.hpp"
#include "masterdata/Armor.hpp"
#include "masterdata/Helm.hpp"
#include "masterdata/Legs.hpp"
#include "masterdata/Master.hpp"
#include "masterdata/Weapon.hpp"

#include <fmt/core.h>

#include <algorithm>

namespace Deepcall {
namespace {

using Category = GameItem::Category;
using Master::BackEnhSuffix;
using Master::Column;
using Master::View;
namespace Enemy = Master::Enemy;
namespace Resource = Master::Resource;
namespace Addon = Master::Addon;
namespace Weapon = Master::Weapon;
namespace Helm = Master::Helm;
namespace Armor = Master::Armor;
namespace Legs = Master::Legs;
namespace Acc = Master::Acc;

constexpr std::int64_t SoulPrice = 1000;
constexpr std::int64_t PricePerEnhanceLevel = 60;

/// The columns that the tables of all categories have in common.
struct Table {
    View<std::string_view> keys;
    View<std::string_view> names;
    View<std::string_view> details;
    // May be empty while the other views are filled, as for souls.
    View<std::int64_t> prices;
    int (*order)(int) = nullptr;
};

// keys_ fixes Count, and each view is cut to it. The type of prices_ has to agree, but names_ and
// details_ are taken as they come and must be at least that long.
template <class Key, int Count>
Table gather(const Column<Key, std::string_view, Count>& keys_, const auto& names_, const auto& details_,
             int (*order_)(int), const Column<Key, std::int64_t, Count>* prices_ = nullptr) {
    return {{keys_.begin(), Count},
            {names_.begin(), Count},
            {details_.begin(), Count},
            prices_ ? View<std::int64_t>(prices_->begin(), Count) : View<std::int64_t>(),
            order_};
}

/// Empty for gold and for what is no category.
Table tableOf(Category category_) {
    switch (category_) {
    // The model of a soul is an enemy type. No price column is passed, so GetUnitPrice() falls
    // back on SoulPrice.
    case Category::Soul: return gather(Enemy::Names, Enemy::LocNames, Enemy::SoulDetails, Enemy::GetOrder);
    case Category::Resource:
        return gather(Resource::Names, Resource::LocNames, Resource::Details, Resource::GetOrder, &Resource::SellPirce);
    case Category::Addon:
        return gather(Addon::Names, Addon::LocNames, Addon::Details, Addon::GetOrder, &Addon::SellPirce);
    case Category::Weapon:
        return gather(Weapon::Names, Weapon::LocNames, Weapon::Details, Weapon::GetOrder, &Weapon::SellPirce);
    case Category::Helm: return gather(Helm::Names, Helm::LocNames, Helm::Details, Helm::GetOrder, &Helm::SellPirce);
    case Category::Armor:
        return gather(Armor::Names, Armor::LocNames, Armor::Details, Armor::GetOrder, &Armor::SellPirce);
    case Category::Legs: return gather(Legs::Names, Legs::LocNames, Legs::Details, Legs::GetOrder, &Legs::SellPirce);
    case Category::Acc: return gather(Acc::Names, Acc::LocNames, Acc::Details, Acc::GetOrder, &Acc::SellPirce);
    // Gold ends up here, as does a number outside the enum; callers recognise it by the empty
    // views and the null order.
    default: return {};
    }
}

const Sprite* loadAddonIcon(int model_) {
    // The model has to be a row of the addon table. The category only decides which key suffix or
    // sprite name leads to the icon.
    const std::string key(Addon::Names[model_]);
    switch (Addon::Categories[model_]) {
    case Addon::Category::Wall: return AtlasLoader::Get(GameItem::AtlasName, key + "Icon");
    case Addon::Category::WallShort: return AtlasLoader::Get(GameItem::AtlasName, key + "IconShort");
    case Addon::Category::Fence: return AtlasLoader::Get(GameItem::AtlasName, key, "RECT");
    default: return AtlasLoader::Get(GameItem::AtlasName, key);
    }
}

} // namespace

bool GameItem::IsKnownKind(Category category_, ItemModel model_) {
    // Gold passes with any model, as it has no table to index. A number that is no category gets
    // an empty table, so no model fits.
    return category_ == Category::Gold || (model_ >= 0 && model_ < tableOf(category_).keys.size());
}

bool GameItem::IsStackable(Category category_, ItemModel model_) {
    return category_ == Category::Resource ||
           (category_ == Category::Addon && Addon::IsStackable(Addon::Type{int{model_}}));
}

std::int64_t GameItem::GetStackSize(Category category_, ItemModel model_) {
    const int row = model_;
    // Every category but Resource reads the addon column, so a kind that does not stack would get
    // an unrelated number.
    return category_ == Category::Resource ? Resource::Stacknum[row] : Addon::Stacknum[row];
}

std::int64_t GameItem::GetStackRoom() const {
    // A stack made without merging may exceed the size: 12 where 10 fit gives 0, and addUnits()
    // passes it by.
    return std::max<std::int64_t>(GetStackSize(pCategory, pModel) - pStack, 0);
}

std::string GameItem::GetNameStatic(Category category_, ItemModel model_, bool with_num_, std::int64_t stack_) {
    const bool counted = with_num_ && stack_ > 1;
    // The amount shows either way: 500 reads 500Golds with with_num_ and 500Gold without.
    if (category_ == Category::Gold)
        return fmt::format("{}{}", stack_, counted ? "Golds" : "Gold");
    if (!IsKnownKind(category_, model_))
        return "(unknown)";

    std::string name(tableOf(category_).names[model_]);
    switch (category_) {
    case Category::Soul: return counted ? fmt::format("{}の魂 ({})", name, stack_) : name + "の魂";
    case Category::Resource:
    case Category::Addon: return counted ? fmt::format("{}({})", name, stack_) : name;
    default: return name;
    }
}

std::string GameItem::GetName(bool with_num_) const {
    // A unique name stands alone, without number, floor or grade suffix.
    if (!pUniqueName.empty())
        return pUniqueName;
    std::string name = GetNameStatic(pCategory, pModel, with_num_, pStack);
    if (Is(Category::Resource, Resource::Type::EverTranstone))
        name += pSlotNum == ChaosGateSlot ? " : カオスゲート前" : fmt::format(" : 地下{}階", pSlotNum);
    // Grades past the last suffix keep the last one.
    name += BackEnhSuffix[std::clamp(pBackEnhanceLevel, 0, BackEnhSuffix.size() - 1)];
    return name;
}

std::string GameItem::GetDetailStatic(Category category_, ItemModel model_) {
    const Table table = tableOf(category_);
    return table.details.empty() ? std::string() : std::string(table.details[model_]);
}

std::int64_t GameItem::GetUnitPrice() const {
    const Table table = tableOf(pCategory);
    const std::int64_t base = pCategory == Category::Soul ? SoulPrice : table.prices.empty() ? 0 : table.prices[pModel];
    const std::int64_t grade = std::max(pBackEnhanceLevel, 0);
    // For one unit, not the stack. Base 100, grade 2 and enhancement level 3 give 100 × 5 + 60 × 3
    // = 680.
    return base * (2 * grade + 1) + PricePerEnhanceLevel * pEnhanceLevel;
}

bool GameItem::IsLower(const GameItem& item_) const {
    if (pCategory != item_.pCategory)
        return pCategory < item_.pCategory;
    if (pModel != item_.pModel) {
        const auto order = tableOf(pCategory).order;
        return order && order(pModel) < order(item_.pModel);
    }
    // Among equal kinds, resources put the larger stack first and weapons the cheaper piece. Equal
    // items answer false both ways, as a sort needs.
    if (pCategory == Category::Resource)
        return pStack > item_.pStack;
    return pCategory == Category::Weapon && GetUnitPrice() < item_.GetUnitPrice();
}

const Sprite* GameItem::LoadSpriteStatic(Category category_, ItemModel model_) {
    if (category_ == Category::Addon)
        return loadAddonIcon(model_);
    const Table table = tableOf(category_);
    if (table.keys.empty())
        return {};
    const std::string key(table.keys[model_]);
    // A soul's key is the enemy's own, so the prefix leads to the sprite of the soul.
    return AtlasLoader::Get(AtlasName, category_ == Category::Soul ? "Soul" + key : key);
}

const Sprite* GameItem::LoadWallSpriteStatic(ItemModel model_, std::string_view name_) {
    return AtlasLoader::Get(AtlasName, Addon::Names[int{model_}], name_);
}

// The ceiling sprites lie under the addon's key with Ceil added, and name_ picks one of them. The
// model must be a row of the addon table, since no category is passed to tell otherwise.
const Sprite* GameItem::LoadCeilSpriteStatic(ItemModel model_, std::string_view name_) {
    return AtlasLoader::Get(AtlasName, std::string(Addon::Names[int{model_}]) + "Ceil", name_);
}

} // namespace Deepcall
