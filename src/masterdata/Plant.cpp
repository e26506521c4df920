/*
 * Holds the crops as rows that tie a plant to its seed, its crop, its texts and its growth steps,
 * and splits them into columns. The two functions read those columns: one goes back from a seed to
 * its plant, the other builds a sprite name from the key.
 */
#include "masterdata/Plant.hpp"

#include "core/sprites/AtlasLoader.hpp"
#include "masterdata/Table.hpp"

namespace Master::Plant {
namespace {

using enum Resource::Type;

struct Row {
    // Written as `Type::Wheat` in the rows, because the bare `Wheat` is the resource brought in by
    // `using enum`.
    Type kind;
    Resource::Type seed;
    Resource::Type crop;
    std::string_view key;
    std::string_view name;
    int steps;
};

// clang-format off
constexpr Row Rows[]{
  // kind           seed         crop     key        name          steps
    {Type::Wheat,   SeedWheat,   Wheat,   "Weat",    "小麦",          1},
    {Type::Carrot,  SeedCarrot,  Carrot,  "Carrot",  "ニンジン",      2},
    {Type::Cabbage, SeedCabbage, Cabbage, "Cabbage", "キャベツ",      2},
    {Type::Lettuce, SeedLettuce, Lettuce, "Lettuce", "レタス",        3},
    {Type::Tomato,  SeedTomato,  Tomato,  "Tomato",  "トマト",        3},
    {Type::Potato,  SeedPotato,  Potato,  "Potato",  "ジャガイモ",    4},
};
// clang-format on

} // namespace

constexpr PerKind<Resource::Type> SeedResourceTypes = Pick{Rows, &Row::seed};
constexpr PerKind<Resource::Type> CompleteResourceTypes = Pick{Rows, &Row::crop};
constexpr PerKind<std::string_view> Names = Pick{Rows, &Row::key};
constexpr PerKind<std::string_view> LocNames = Pick{Rows, &Row::name};
constexpr PerKind<int> GrowPoints = Pick{Rows, &Row::steps};

Type GetPlantTypeFromSeed(Resource::Type res_type_) {
    const int row = SeedResourceTypes.Find(res_type_);
    // A seed's position equals its plant's enumerator: `SeedTomato` is found at 4, which is
    // `Type::Tomato`.
    return row < 0 ? Type::Carrot : Type{row};
}

const Engine::Sprite* LoadSprite(Type type_) {
    // The key of `Wheat` is `Weat`, so its sprite is `GrowedWeat`; respelling a key changes the
    // sprite asked for.
    return Deepcall::AtlasLoader::Get("Plant", "Growed" + std::string(Names[type_]));
}

} // namespace Master::Plant
