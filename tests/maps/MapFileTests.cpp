/*
 * Checks the map file reader and the joining of enemy rows. The reader faces a layout written out
 * byte by byte, then cut and altered copies of a small valid map made by the map writer. The row
 * tests take that same small map, whole or with one cell spoiled, and compare the rows or the
 * logged message.
 */
#include "world/map/MapFile.hpp"

#include "bake/maps/MapWriter.hpp"
#include "engine/base/Debug.hpp"
#include "engine/base/Required.hpp"
#include "world/map/MapRows.hpp"

#include <gmock/gmock.h>

namespace Deepcall {
namespace {

using Bytes = std::vector<std::uint8_t>;
using Source = MapFile::Tileset::Source;
using Type = MapFile::Layer::Type;

/// Two monster points, the second with a key, and a layer of every other type.
MapFile smallMap() {
    // The enemy layer uses the second tileset: its cell at (1, 2) points to tile 0 and the one at
    // (3, 0) to tile 1. Parameters and keys lie in layers of their own and are matched by
    // position.
    return {{{"cave", 4, 5, 32, 32, {{Source::Plain, 0, 0, 1}, {Source::JoiningAnimated, 1, 0, 0, 3, 8}}},
             {"enemies", 10, 7, 32, 32, {{Source::Plain, 2, 1}, {Source::Plain, 9, 5}}}},
            {{"ground", Type::Tiles, 4, 4, 0, {{0, 0, 1}, {3, 3, 0}}},
             {"enemy", Type::Tiles, 4, 4, 1, {{1, 2, 0}, {3, 0, 1}}},
             {"enemy_param", Type::Text, 4, 4, 0, {{1, 2, 0, "500,30,7"}, {3, 0, 0, "1000, 1800"}}},
             {"enemy_key", Type::Trigger, 4, 4, 0, {{3, 0}}},
             {"counts", Type::Number, 4, 4, 0, {{2, 2, 70000}}}}};
}

std::optional<MapFile> read(const Bytes& bytes) {
    std::string problem;
    auto map = MapFile::Read(bytes, problem);
    // Holds on each call: a problem is described exactly when no map comes back.
    EXPECT_EQ(map.has_value(), problem.empty());
    return map;
}

// Numbers are stored low byte first, so 1, 0 is one and 1, 2, 0, 128 is 0x80000201.
TEST(MapFile, ReadsTheStoredLayoutOfEveryField) {
    // clang-format off
    const auto map = read({
        1, 0,  3, 0, 0xE7, 0x9F, 0xB3, 0xF0, 0x9F, 0x90, 0x89,  2, 0, 5, 0, 32, 0, 32, 0,  2, 0, 0, 0,
            9, 1, 0, 2, 0, 1,
            4, 0, 0, 0, 0, 0, 3, 0, 8, 0,
        4, 0,
            1, 0, 'a', 1, 4, 0, 4, 0, 1, 0, 0, 0, 0, 0,  3, 0, 2, 0, 1, 0,
            1, 0, 'b', 4, 4, 0, 4, 0, 1, 0, 0, 0,        0, 0, 1, 0, 3, 0, 0xE7, 0x9F, 0xB3,
            1, 0, 'c', 5, 4, 0, 4, 0, 1, 0, 0, 0,        1, 0, 1, 0, 1, 2, 0, 128,
            1, 0, 'c', 7, 4, 0, 4, 0, 1, 0, 0, 0,        2, 0, 2, 0});
    // clang-format on
    const auto file = Engine::Required(map);
    const auto& set = file.pTilesets.at(0);
    // The stored length 3 covers seven bytes of UTF-8: the first character is one unit, the second
    // a pair of two.
    EXPECT_EQ(set.pName, "石🐉") << "a name's length counts UTF-16 units";
    EXPECT_TRUE(set.GetTile(1, 2)->IsSolid());
    EXPECT_EQ(set.GetTile(0, 0)->pAnimFrameNum, 3);
    EXPECT_EQ(file.GetLayerWithName("a")->GetTile(3, 2)->pNum, 1u);
    EXPECT_EQ(file.GetLayerWithName("b")->GetTile(0, 1)->pText, "石") << "a text's length counts bytes";
    EXPECT_EQ(file.GetLayerWithName("c")->GetTile(1, 1)->pNum, 0x80000201u);
    // Fetched by index, because two layers are called "c" and the lookup by name finds the first.
    // A trigger cell has only its position.
    EXPECT_TRUE(file.pLayers.at(3).GetTile(2, 2));
}

TEST(MapFile, RefusesAFileCutAtAnyByte) {
    const Bytes whole = Bake::WriteMapFile(smallMap());
    // Makes sure that the refusals below come from the cut and not from a bad original.
    ASSERT_TRUE(read(whole));
    for (auto end = whole.begin(); end != whole.end(); ++end)
        EXPECT_FALSE(read({whole.begin(), end})) << end - whole.begin() << " bytes";
}

TEST(MapFile, AnAlteredFileIsRefusedOrSafeToBuild) {
    const Bytes whole = Bake::WriteMapFile(smallMap());
    for (std::size_t at = 0; at < whole.size(); ++at) {
        for (const std::uint8_t value : {0, 1, 2, 4, 0x7F, 0xFF}) {
            SCOPED_TRACE(fmt::format("byte {} set to {}", at, value));
            Bytes altered = whole;
            altered[at] = value;
            // A refused file becomes an empty map, which the loops pass over. An accepted one must
            // keep to the bounds: sides within MaxSide, cells inside their layer, and tile numbers
            // inside an existing tileset.
            const MapFile map = read(altered).value_or(MapFile{});
            for (const auto& layer : map.pLayers) {
                ASSERT_LE(std::max(layer.pXnum, layer.pYnum), MapFile::MaxSide);
                for (const auto& cell : layer.pTiles) {
                    ASSERT_TRUE(cell.pXLoc < layer.pXnum && cell.pYLoc < layer.pYnum);
                    ASSERT_TRUE(layer.pLayerType != Type::Tiles ||
                                cell.pNum < map.pTilesets.at(layer.pTilesetIndex).pTiles.size());
                }
            }
        }
    }
}

TEST(MapRows, JoinKindParametersAndKey) {
    using testing::ElementsAre;
    using testing::FieldsAre;
    // The kind is column plus ten times row in the enemy tileset: (2, 1) gives 12 and (9, 5) gives
    // 59. A third parameter is ignored, and a space after the comma is allowed.
    EXPECT_THAT(ReadEnemyRows(smallMap(), true),
                ElementsAre(FieldsAre(500, 12, 1, 2, 30, false), FieldsAre(1000, 59, 3, 0, 1800, true)));
    // Without parameters their fields are 0, but kind, position and key are still read.
    EXPECT_THAT(ReadEnemyRows(smallMap(), false),
                ElementsAre(FieldsAre(0, 12, 1, 2, 0, false), FieldsAre(0, 59, 3, 0, 0, true)));
}

TEST(MapRows, OneBadCellIsLoggedAndDropsEveryRow) {
    // Each case spoils only the monster at (3, 0), yet the sound one at (1, 2) must be dropped
    // too. In the last case the tile moves to column 0, row 6, which makes kind 60.
    const std::pair<void (*)(MapFile&), const char*> cases[] = {
        {[](MapFile& map) { map.pLayers[2].pTiles.pop_back(); }, "*** not found enemy param tile : 3, 0"},
        {[](MapFile& map) { map.pLayers[2].pTiles[1].pText = "500"; }, "*** illegal enemy param tile"},
        {[](MapFile& map) { map.pLayers[2].pTiles[1].pText = "500,3x"; }, "*** illegal enemy param tile"},
        {[](MapFile& map) {
             map.pTilesets[1].pTiles[1] = {Source::Plain, 0, 6};
         },
         "*** illegal enemy tile : 3, 0"},
    };
    for (const auto& [spoil, message] : cases) {
        MapFile map = smallMap();
        spoil(map);
        std::string log;
        const auto previous = Engine::Debug::SetSink([&](auto, std::string_view line) { log += line; });
        EXPECT_TRUE(ReadEnemyRows(map, true).empty());
        // The sink refers to this round's log, so it has to be taken out before the log goes.
        Engine::Debug::SetSink(previous);
        // An exact match also proves that nothing further was logged after the first bad cell.
        EXPECT_EQ(log, message);
    }
}

} // namespace
} // namespace Deepcall
