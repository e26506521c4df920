/*
 * Builds, at compile time, the column that gives each map light the last part of its asset's path,
 * indexed by the light's `Type`.
 */
#include "masterdata/TileLight.hpp"

#include "masterdata/Table.hpp"

namespace Master::TileLight {
namespace {

using enum Type;

struct Row {
    // Has to equal the row's index, from `Priest` at 0 to `Smith` at 7.
    Type kind;
    std::string_view key;
};

// clang-format off
constexpr Row Rows[]{
  // kind               key
    {Priest,            "Priest"},
    {DungeonEnt,        "DungeonEnt"},
    {CaosGateCenter,    "CaosGateCenter"},
    {CaosGateEye,       "CaosGateEye"},
    {GateCristal,       "GateCristal"},
    {GateCristalBroken, "GateCristalBroken"},
    {BarTable,          "BarTable"},
    {Smith,             "Smith"},
};
// clang-format on

} // namespace

constexpr PerKind<std::string_view> Names = Pick{Rows, &Row::key};

} // namespace Master::TileLight
