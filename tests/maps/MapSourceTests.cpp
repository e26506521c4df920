/*
 * Compiles small maps from text and checks the tiles that come out, or the message when the text
 * is faulty. Each test hands compile extra theme lines and a level; compile writes both to a
 * temporary folder and runs the loader and the compiler over them. The layers of the result are
 * read back through CellsOf and Terrain.
 */
#include "bake/maps/MapCompiler.hpp"
#include "maps/Terrain.hpp"
#include "support/TempFolder.hpp"

#include <gmock/gmock.h>

namespace Deepcall::Testing {
namespace {

const std::string PlainTheme = "layers tiles wall_over wall\n"
                               "tags rock\n"
                               "tile block solid\n"
                               "tile post mask=^/#\n"
                               "symbol # rock\n"
                               "symbol P wall:post\n";

MapFile compile(const std::string& moreTheme, const std::string& level) {
    const TempFolder folder;
    Bake::WriteFile(folder.Path() + "/plain.theme", PlainTheme + moreTheme);
    Bake::WriteFile(folder.Path() + "/cave.level", level);
    return Bake::CompileMap(Bake::MapSource::Load(folder.Path() + "/cave.level", folder.Path()));
}

TEST(MapSource, RulesLookAtNeighboursAndTallTilesReachOverhead) {
    // Only (1, 1) is rock with something other than rock to its south, so the rule puts one block
    // there; the bottom row gets none although the map ends below it. The post at (1, 2) adds its
    // own wall cell and an overhead cell one row up.
    const MapFile map = compile("put wall:block when rock !S:rock\n", "theme plain\ngrid\n##\n##\n#P\n##\n");
    EXPECT_EQ(CellsOf(map, "wall"), (Points{{1, 1}, {1, 2}}));
    EXPECT_EQ(CellsOf(map, "wall_over"), (Points{{1, 1}}));
    EXPECT_EQ(Terrain(map, {}).Lacking(Block({0, 0}, {1, 3})), CellsOf(map, "wall"));
}

TEST(MapSource, AFaultNamesItsFileLineAndReason) {
    const char* const cases[][3]{
        {"", "theme plain\ngrid\n##\n#\n", "cave.level:4: the row has 1 cells, the first has 2"},
        {"", "theme plain\n\n// note\ngrid\n##\n#x\n", "cave.level:6: 'x' is not in the legend"},
        {"", "theme plain\ngrid\n###\n###\n", "cave.level:4: width and height must be even"},
        {"", "theme plain\ngrid\n#P\n##\n", "cave.level:3: \"post\" in column 1 leaves the map"},
        {"", "theme plain\nsymbol x wall:door\ngrid\n##\n##\n", "cave.level:2: unknown tile \"door\""},
        {"", "theme fancy\ngrid\n##\n##\n", "cave.level:1: unknown theme \"fancy\""},
        {"", "theme plain\n", "cave.level:1: the map has no grid"},
        {"put wall:block when N:rok\n", "theme plain\ngrid\n##\n##\n", "plain.theme:7: unknown tag \"rok\""},
        {"use plain\n", "theme plain\ngrid\n##\n##\n", "plain.theme:7: missing or used twice"},
    };
    for (const auto& fault : cases) {
        // Only the end is compared, because the file lies in a temporary folder.
        EXPECT_THAT([&] { compile(fault[0], fault[1]); },
                    testing::ThrowsMessage<Bake::SourceError>(testing::EndsWith(fault[2])));
    }
}

} // namespace
} // namespace Deepcall::Testing
