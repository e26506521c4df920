/*
 * Keeps the accessories in one constant table and draws the public lists from its columns, so that
 * an item's data is entered in a single row. The rows are positional, and a description may be
 * left off at the end.
 */
#include "masterdata/Acc.hpp"

#include "masterdata/WearRow.hpp"

namespace Master::Acc {
namespace {

using enum Type;
using Row = WearRow<Type>;

// clang-format off
constexpr Row Rows[]{
  // kind               key                  name                  price
    {SilverRing,        "SilverRing",        "シルバーリング",       16},
    {OrcBelt,           "OrcBelt",           "オークベルト",         24},
    {GoldNecklace,      "GoldNecklace",      "金のネックレス",       40},
    {IronKnuckle,       "IronKnuckle",       "アイアンナックル",     32},
    {PriestWaistband,   "PriestWaistband",   "僧侶の腰帯",           36},
    {PowerRing,         "PowerRing",         "力の指輪",             48},
    {MagicEarring,      "MagicEarring",      "マジックイヤリング",   56},
    {FireResister,      "FireResister",      "ファイアレジスタ",     68, "溶岩のフロアで熱を防ぎ、HPが減らなくなる"},
    {GuilotineCloak,    "GuilotineCloak",    "ギロチンマント",       80},
    {IceBracelet,       "IceBracelet",       "アイスレジスタ",       88,
     "氷のフロアで冷気を防ぎ、自然回復が可能になる"},
    {TwinkleStar,       "TwinkleStar",       "ティンクルスター",     96},
    {GemOfLife,         "GemOfLife",         "命の宝玉",            104},
    {LuckHairOrnaments, "LuckHairOrnaments", "幸運の髪飾り",        152},
    {Brisingamen,       "Brisingamen",       "ブリーシンガメン",    320},
};
// clang-format on

} // namespace

constexpr List<Type, Count> Orders = Pick{Rows, &Row::kind};
constexpr PerKind<std::string_view> Names = Pick{Rows, &Row::key};
// The shown name cannot be derived from the key: IceBracelet, for example, is shown as アイスレジスタ.
constexpr PerKind<std::string_view> LocNames = Pick{Rows, &Row::name};
constexpr PerKind<std::int64_t> SellPirce = Pick{Rows, &Row::price};
// Only FireResister and IceBracelet bring a text of their own; the other rows leave this field at
// its default.
constexpr PerKind<std::string_view> Details = Pick{Rows, &Row::detail};
// The table has no recipe column, so these entries are all value-initialised.
constexpr PerKind<Recipe> MakeRes{};

} // namespace Master::Acc
