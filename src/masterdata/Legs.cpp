/*
 * Builds the leg armour tables at compile time from one row per kind. The header must be included
 * first: its extern declarations give these constexpr objects external linkage, without which
 * other files could not link to them.
 */
#include "masterdata/Legs.hpp"

#include "masterdata/WearRow.hpp"

namespace Master::Legs {
namespace {

using enum Type;
using Row = WearRow<Type>;

// clang-format off
constexpr Row Rows[]{
  // kind             key                name                  price
    {LongPants,       "LongPants",       "長ズボン",              8},
    {WoodenLegs,      "WoodenLegs",      "木の膝当て",           12},
    {BoneLegs,        "BoneLegs",        "ボーンブーツ",         16},
    {LeatherLegs,     "LeatherLegs",     "革のズボン",           20},
    {IronLegs,        "IronLegs",        "鉄の脚",               28},
    {HighBoneLegs,    "HighBoneLegs",    "ハイボーンブーツ",     32},
    {InsectLegs,      "InsectLegs",      "インセクトブーツ",     36},
    {WizardBoots,     "WizardBoots",     "魔道士の靴",           48},
    {SteelLegs,       "SteelLegs",       "鋼鉄の脚",             56},
    {IndomitableLegs, "IndomitableLegs", "不屈の脚鎧",           60},
    {MithrilLegs,     "MithrilLegs",     "ミスリルの脚",         64},
    {SorcererLegs,    "SorcererLegs",    "ソーサラーブーツ",     72},
    {FireLegs,        "FireLegs",        "炎の脚",               80},
    {DemonLegs,       "DemonLegs",       "デーモンレギングス",  160},
    {SasquatchBoots,  "SasquatchBoots",  "サスカッチブーツ",    120},
    {FlyingLegs,      "FlyingLegs",      "飛翔脚",              176},
    {Perseus,         "Perseus",         "ペルセウス",          208},
};
// clang-format on

} // namespace

// GetOrder searches this list, so LongPants is at 0 and Perseus at 16. Price does not decide the
// order: DemonLegs at 160 comes before SasquatchBoots at 120.
constexpr List<Type, Count> Orders = Pick{Rows, &Row::kind};
// The keys double as sprite names in the atlas, so renaming one means renaming its sprite too.
constexpr PerKind<std::string_view> Names = Pick{Rows, &Row::key};
constexpr PerKind<std::string_view> LocNames = Pick{Rows, &Row::name};
constexpr PerKind<std::int64_t> SellPirce = Pick{Rows, &Row::price};
constexpr PerKind<std::string_view> Details = Pick{Rows, &Row::detail};
// Equipment has no recipe, so this stays empty instead of being picked from the rows.
constexpr PerKind<Recipe> MakeRes{};

} // namespace Master::Legs
