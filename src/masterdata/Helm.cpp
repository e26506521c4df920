/*
 * Splits one array of helm rows at compile time into a column per property, so all facts about a
 * kind stay on one line. A new helm needs a row here as well as its entry in Type and a higher
 * Count.
 */
#include "masterdata/Helm.hpp"

#include "masterdata/WearRow.hpp"

namespace Master::Helm {
namespace {

using enum Type;
using Row = WearRow<Type>;

// clang-format off
constexpr Row Rows[]{
  // kind          key             name                price
    {Cap,          "Cap",          "帽子",                8},
    {WoodenHelm,   "WoodenHelm",   "木の兜",             12},
    {BoneHelm,     "BoneHelm",     "ボーンヘルム",       16},
    {LeatherCap,   "LeatherCap",   "革の帽子",           24},
    {OrcHelm,      "OrcHelm",      "オークヘルム",       32},
    {IronHelm,     "IronHelm",     "鉄兜",               40},
    {SpiderEyes,   "SpiderEyes",   "スパイダーアイズ",   56},
    {HighBoneHelm, "HighBoneHelm", "ハイボーンヘルム",   36},
    {InsectHelm,   "InsectHelm",   "インセクトヘルム",   60},
    {Circlet,      "Circlet",      "サークレット",       64},
    {SteelHelm,    "SteelHelm",    "鋼鉄の兜",           72},
    {MithrilHelm,  "MithrilHelm",  "ミスリルヘルム",    112},
    {DemonHorn,    "DemonHorn",    "悪魔の角",          140},
    {MagicHat,     "MagicHat",     "マジックハット",    280},
    {AncientCrown, "AncientCrown", "古代の王冠",        396},
    {DragonHelm,   "DragonHelm",   "ドラゴンヘルム",    520},
};
// clang-format on

} // namespace

// The rows supply this order, and they are not sorted by price: HighBoneHelm at 36 comes after
// SpiderEyes at 56.
constexpr List<Type, Count> Orders = Pick{Rows, &Row::kind};
constexpr PerKind<std::string_view> Names = Pick{Rows, &Row::key};
constexpr PerKind<std::string_view> LocNames = Pick{Rows, &Row::name};
constexpr PerKind<std::int64_t> SellPirce = Pick{Rows, &Row::price};
// The rows stop at the price, so each detail is what WearRow gives a member left without an
// initialiser.
constexpr PerKind<std::string_view> Details = Pick{Rows, &Row::detail};
// Takes nothing from the rows: an empty Recipe costs 0 gold and has no ingredients.
constexpr PerKind<Recipe> MakeRes{};

} // namespace Master::Helm
