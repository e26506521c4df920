/*
 * Describes how each attribute of equipment is shown: its label, whether its stored number is in
 * hundredths, and the unit written after it. Labels and scales come from one table, split into a
 * column for each by `Pick`, while the units come from a switch.
 */
#include "masterdata/EquipProperty.hpp"

#include "masterdata/Table.hpp"

namespace Master::EquipProperty {
namespace {

using enum Attr;

struct Row {
    Attr kind;
    std::string_view name;
    // True where a stored number has to be divided by 100 for display: a Speed of 30 is 0.3
    // seconds, while an HP of 10 is simply 10.
    bool hundredths;
};

// clang-format off
constexpr Row Rows[]{
  // kind             name                    hundredths
    {Atk,             "攻撃力増加",           true},
    {Def,             "防御力増加",           true},
    {Speed,           "速度増加",             true},
    {CoolTimeDec,     "クールタイム短縮",     true},
    {Hit,             "命中補正",             true},
    {Eva,             "回避率",               true},
    {HP,              "HP増加",               false},
    {MP,              "MP増加",               false},
    {HPRSpeed,        "HP回復速度増加",       true},
    {HPRVal,          "HP回復量増加",         true},
    {MPRSpeed,        "MP回復速度増加",       true},
    {MPRVal,          "MP回復量増加",         true},
    {Exp,             "経験値増加",           false},
    {CriticalProb,    "クリティカルヒット率", true},
    {CriticalDamage,  "クリティカルダメージ", true},
    {ResistPoison,    "毒抵抗増加",           false},
    {ResistSpiderNet, "蜘蛛糸抵抗",           false},
};
// clang-format on

} // namespace

constexpr PerKind<std::string_view> AttrName = Pick{Rows, &Row::name};
constexpr PerKind<bool> ValueIsMult100 = Pick{Rows, &Row::hundredths};
// True for each attribute, which is why it is computed by a function and has no field in `Row`.
constexpr PerKind<bool> AttrHasValue = Pick{Rows, [](const Row&) { return true; }};

// The unit belongs to the value after scaling, so a stored Hit of 800 reads as 8%.
std::string_view GetUnit(Attr attr_) {
    switch (attr_) {
    // Plain amounts, with nothing written after the number.
    case Attr::Atk:
    case Attr::Def:
    case Attr::HP:
    case Attr::MP: return "";
    // Times in seconds. The matching recovery amounts, HPRVal and MPRVal, are percentages and fall
    // to the default.
    case Attr::Speed:
    case Attr::HPRSpeed:
    case Attr::MPRSpeed: return "秒";
    // A newly added attribute also lands here, so one that is not a percentage needs a case of its
    // own.
    default: return "%";
    }
}

} // namespace Master::EquipProperty
