/*
 * Maps each kind of background music to the name that completes its asset path, using a table
 * split at compile time.
 */
#include "masterdata/Music.hpp"

#include "masterdata/Table.hpp"

namespace Master::Music {
namespace {

using enum Type;

struct Row {
    Type kind;
    std::string_view key;
};

// clang-format off
constexpr Row Rows[]{
  // kind           key
    {None,          ""},
    {Field,         "Field"},
    {Floor,         "Floor"},
    {BossFloor,     "BossFloor"},
    {RareBattle,    "RareBattle"},
    {SpecialBattle, "SpecialBattle"},
    {LastBoss,      "LastBoss"},
    {Chaos,         "Chaos"},
    {FireCold,      "FireCold"},
    {TreasureRoom,  "TreasureRoom"},
};
// clang-format on

} // namespace

// Field, for example, leads to "Musics/MusicField", so a key must change together with its asset.
constexpr PerKind<std::string_view> Names = Pick{Rows, &Row::key};

} // namespace Master::Music
