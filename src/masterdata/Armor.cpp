/*
 * Keeps one row per armor and splits the rows into the separate tables that the header's users
 * read. Each `Pick` names one member of `Row` and takes it from all the rows, so a new armor is
 * added as one row and the tables follow.
 */
#include "masterdata/Armor.hpp"

#include "masterdata/WearRow.hpp"

namespace Master::Armor {
namespace {

using enum Type;
using Row = WearRow<Type>;

// clang-format off
constexpr Row Rows[]{
  // kind           key              name                  price
    {Shirt,         "Shirt",         "シャツ",               12},
    {WoodenArmor,   "WoodenArmor",   "木の鎧",               25},
    {BoneArmor,     "BoneArmor",     "ボーンアーマー",       36},
    {LeatherArmor,  "LeatherArmor",  "革の鎧",               40},
    {IronArmor,     "IronArmor",     "鉄の鎧",               65},
    {HighBoneArmor, "HighBoneArmor", "ハイボーンアーマー",  108},
    {InsectArmor,   "InsectArmor",   "インセクトアーマー",  120},
    {FurCoat,       "FurCoat",       "毛皮のコート",        144},
    {SteelArmor,    "SteelArmor",    "鋼鉄の鎧",            180},
    {MerisRobe,     "MerisRobe",     "メリスローブ",        200},
    {SnailArmor,    "SnailArmor",    "スネイルアーマー",    230},
    {MithrilArmor,  "MithrilArmor",  "ミスリルの鎧",        268},
    {MagiDefender,  "MagiDefender",  "マギディフェンダー",  324},
    {FireArmor,     "FireArmor",     "炎の鎧",              410},
    {DemonArmor,    "DemonArmor",    "デーモンアーマー",    490},
    {ElvenRobe,     "ElvenRobe",     "エルフのローブ",      540},
    {AngelDress,    "AngelDress",    "天使の衣",            682},
    {UndeadArmor,   "UndeadArmor",   "不死の鎧",            792},
    {BlackCloak,    "BlackCloak",    "漆黒のマント",        900},
    {DragonArmor,   "DragonArmor",   "ドラゴンアーマー",   1025},
    {AncientArmor,  "AncientArmor",  "古の龍の鎧",         1150},
};
// clang-format on

} // namespace

// The list follows the rows, so moving a row moves the armor. They now run from the cheapest, 12,
// to the dearest, 1150.
constexpr List<Type, Count> Orders = Pick{Rows, &Row::kind};
constexpr PerKind<std::string_view> Names = Pick{Rows, &Row::key};
constexpr PerKind<std::string_view> LocNames = Pick{Rows, &Row::name};
constexpr PerKind<std::int64_t> SellPirce = Pick{Rows, &Row::price};
// The rows stop at the price, so `detail` keeps its default in each of them.
constexpr PerKind<std::string_view> Details = Pick{Rows, &Row::detail};
// No row feeds this column: every armor has a value-initialised recipe.
constexpr PerKind<Recipe> MakeRes{};

} // namespace Master::Armor
