/*
 * Lists each container kind once and splits the rows into one column per field, so that a look-up
 * by Type yields its key, display name or capacity.
 */
#include "masterdata/Container.hpp"

#include "masterdata/Table.hpp"

namespace Master::Container {
namespace {

using enum Type;

struct Row {
    Type kind;
    std::string_view key;
    std::string_view name;
    int capacity;
};

// clang-format off
constexpr Row Rows[]{
  // kind         key            name            capacity
    {Ground,      "Ground",      "地面",           99999},
    {Equip,       "Equip",       "装備コンテナ",   99999},
    {Bag,         "Bag",         "バッグ",            50},
    {TreasureBox, "TreasureBox", "宝箱",              60},
    {WoodenChest, "WoodenChest", "木箱",             100},
};
// clang-format on

} // namespace

// The header's extern declaration gives this constexpr object external linkage; without it the
// column would be local to this source file.
constexpr PerKind<std::string_view> Names = Pick{Rows, &Row::key};
constexpr PerKind<std::string_view> LocNames = Pick{Rows, &Row::name};
constexpr PerKind<int> Capacity = Pick{Rows, &Row::capacity};

} // namespace Master::Container
