#pragma once

#include "masterdata/Item.hpp"

/// Materials, potions, seeds, crops, dishes, keys and charms.
namespace Master::Resource {

// clang-format off
enum class Type {
    Oil, Stone, Clay, Iron, Stringy, Moss, Log, Transtone, Mushroom, HealPotion, FastPotion, RatTail, SoftEye,
    RottenMeat, DurableBone, Circuit, Fur, OrcFang, Yarn, ConvertPotion, Honey, ChaosMushroom, HealPotionII,
    FastPotionII, SeedWheat, SeedCarrot, SeedCabbage, SeedLettuce, SeedTomato, SeedPotato, Wheat, Carrot, Cabbage,
    Lettuce, Tomato, Potato, BeastMeat, MonsterMeat, MonsterHardMeat, RedMeat, MarbleMeat, Bread, HoneyBread,
    FriedVegetables, FriedMeatVegetables, Salad, GarlicPotato, TomatoPasta, EyePasta, MushroomPasta, BoneSoup, Steak,
    PowerSteak, BloodSteak, MarbledSteak, SpeedPotion, PowerPotion, ColdHeart, HotPotion, ColdPotion, LavaStone,
    IceStone, SuperIceStone, SuperLavaStone, ThinLeather, EverTranstone, SoulSlot, TreasureKeyWhite, TreasureKeyRed,
    TreasureKeyBlue, TreasureKeyGold, SpawnUp, SpawnUpII, SpawnUpIII, MagicPotion, BlackIron,
};
// clang-format on
inline constexpr int Count = 76;

template <class T>
using PerKind = Column<Type, T, Count>;

/// The product can be made once an item of the key's kind has come into the bags.
struct Unlock {
    Type product;
    Item::Kind key;
};

extern const List<Type, Count> Orders;        ///< The kinds in display order.
extern const PerKind<std::string_view> Names; ///< Sprites of the atlas "Item".
extern const PerKind<std::string_view> LocNames;
extern const PerKind<bool> Usables;
extern const PerKind<std::int64_t> Stacknum;
extern const PerKind<std::int64_t> Lot; ///< The most units in one market listing.
extern const PerKind<float> CoolTimes;  ///< Seconds.
extern const PerKind<std::int64_t> SellPirce;
extern const PerKind<std::string_view> Details;
extern const PerKind<Recipe> MakeRes;
extern const List<Unlock, 9> AlchemyUnlockKeys;
extern const List<Unlock, 14> CookingUnlockKeys;

/// The position in `Orders`, or -1.
inline int GetOrder(Type type_) {
    return Orders.Find(type_);
}

inline int GetOrder(int type_) {
    return GetOrder(Type{type_});
}

} // namespace Master::Resource
