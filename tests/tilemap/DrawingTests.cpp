/*
 * Checks the vertices, colours and texture coordinates that a map writes into its chunks' meshes,
 * and when it writes them. Most tests put tiles, repaint through `Painted` and compare vertices by
 * index; in a quad, vertex 0 is the upper left and vertex 3 the lower right. Others count repaints
 * over frames, swap tile sets, or put the map on a canvas.
 */
#include "engine/render/MeshRenderer.hpp"
#include "engine/ui/RectTransform.hpp"
#include "tilemap/ChunkGraphic.hpp"
#include "tilemap/MapFixture.hpp"
#include "tilemap/Quarter.hpp"
#include "tilemap/edits/Stamp.hpp"

namespace Tessary {
namespace {

class Drawing : public MapFixture {
protected:
    // Reads the first chunk only, so the map must have one.
    const std::vector<MeshVertex>& Painted() {
        map.Repaint();
        return map.GetChunk(0)->cachedMesh().Vertices();
    }

    /// In pixels from the sheet's top left.
    static Vec2 Texel(const MeshVertex& vertex) { return Vec2{vertex.uv.x, 1 - vertex.uv.y} * 256.0f; }
};

TEST_F(Drawing, APlainCellIsOneQuadInsetByHalfAPixel) {
    floor->position = {64, 32};
    floor->color = {1, 0.5f, 0.999f, 1};
    floor->animation = 4;
    floor->animationFrameRate = 3;
    Put({2, 5}, floor);

    const auto& vertices = Painted();
    ASSERT_EQ(vertices.size(), 4u);
    EXPECT_EQ(vertices[0].position, (Vec2{2, 6}));
    EXPECT_EQ(vertices[3].position, (Vec2{3, 5}));
    // A 32-pixel tile at (64, 32) would end at (96, 64). Half a pixel is taken off on each side,
    // so sampling does not reach the neighbouring tile.
    EXPECT_EQ(Texel(vertices[0]), (Vec2{64.5f, 32.5f}));
    EXPECT_EQ(Texel(vertices[3]), (Vec2{95.5f, 63.5f}));
    // Channels are cut off, not rounded: 0.5 * 255 = 127.5 gives 127, and 0.999 * 255 = 254.7
    // gives 254.
    EXPECT_EQ(vertices[0].color, (Color32{255, 127, 254, 255}));
    // The frame count, then the tile's width as a share of the sheet: 32 / 256 = 0.125.
    EXPECT_EQ(vertices[0].uv2, (Vec2{4, 0.125f}));
    EXPECT_EQ(vertices[0].uv3, (Vec2{3, 0}));
    EXPECT_EQ(map.GetChunk(0)->cachedMesh().Indices(), (std::vector{0, 1, 2, 2, 1, 3}));
}

TEST_F(Drawing, QuartersThatDifferComeFromTheirOwnPartsAndMeetWithoutAnInset) {
    Draw({"##"});
    const auto& vertices = Painted();
    // Two cells of four quarters with four vertices each. The inset is kept on a cell's outer
    // sides, but where quarters meet, at pixel 16, there is none, or a seam would show.
    ASSERT_EQ(vertices.size(), 32u);
    EXPECT_EQ(Texel(vertices[0]), (Vec2{0.5f, 0.5f}));
    EXPECT_EQ(Texel(vertices[3]), (Vec2{16, 16}));
    EXPECT_EQ(vertices[4].position, (Vec2{0.5f, 1}));
    EXPECT_EQ(Texel(vertices[4]), (Vec2{16, 64.5f}));
    EXPECT_EQ(Texel(vertices[15]), (Vec2{31.5f, 95.5f}));
}

TEST_F(Drawing, ABlockTileIsAlwaysFourQuarters) {
    wall->type = Tile::Type::AutoFloorBlock;
    Draw({"#"});
    // The quarters of a lone cell all use the same part, which for other tiles makes a single
    // quad.
    ASSERT_EQ(Painted().size(), 16u);
    EXPECT_EQ(Texel(Painted()[15]), (Vec2{63.5f, 95.5f}));
    EXPECT_EQ(wall->IndexToPos(Part::Fill, 1, 0, {}), (Vec2{16, 64}));
    EXPECT_THROW(wall->IndexToPos(Part::Count, 0, 0, {}), std::out_of_range);
}

TEST_F(Drawing, EveryKindOfTileRefusesAPartThatDoesNotExist) {
    for (const Tile::Type type : {Tile::Type::Normal, Tile::Type::AutoFloorBlock, Tile::Type::AutoFloorColumn}) {
        wall->type = type;
        EXPECT_THROW(wall->IndexToPos(Part::Count, 0, 0, {}), std::out_of_range);
        EXPECT_THROW(wall->IndexToPos(-1, 0, 0, {}), std::out_of_range);
        EXPECT_NO_THROW(wall->IndexToPos(Part::OuterCorner, 1, 1, {}));
    }
}

TEST_F(Drawing, OnlyAChangeRebuildsAnything) {
    Put({0, 0}, floor);
    runtime.Step();
    int repaints = 0;
    map.onRepainted.Add([&] { ++repaints; });
    // The map's colour is a tint on the renderer, so the mesh can stay as it is.
    map.color = Colors::Black;
    runtime.Step();
    EXPECT_EQ(repaints, 0);

    Put({1, 0}, floor);
    runtime.Step();
    set->material->mainTexture = Texture::White();
    runtime.Step();
    runtime.Step();
    // One repaint for the new cell and one for the new texture; the last step finds nothing to do.
    EXPECT_EQ(repaints, 2);
}

TEST_F(Drawing, AChunkMadeLaterSharesTheTintAndSorting) {
    map.Resize(64, 1, Map::HorizontalPivot::Left, Map::VerticalPivot::Bottom);
    Put({0, 0}, floor);
    map.color = {0.5f, 1, 1, 1};
    set->material->color = {1, 0.5f, 1, 1};
    map.SetSortingOrder(7);
    runtime.Step();
    // Chunks are 32 cells wide, so this cell opens a second one after the colours and the order
    // were set. Its tint is still the product of the map's and the material's colours.
    Put({40, 0}, floor);
    runtime.Step();
    for (const int index : {0, 1}) {
        EXPECT_EQ(map.GetChunk(index)->renderer()->Tint(), (Color{0.5f, 0.5f, 1, 1}));
        EXPECT_EQ(map.GetChunk(index)->renderer()->pSortingOrder, 7);
    }
}

TEST_F(Drawing, AnotherSetTakesOverByIndexOnceItIsLoaded) {
    Draw({".#"});
    const Stamp* stamp = map.CreateStamp({0, 0}, 2, 1);
    const auto smaller = NewSet("o");
    map.SetTileSet(smaller);
    EXPECT_TRUE(Painted().empty());

    smaller->OnAfterDeserialize();
    // The floor, tile 0, finds a counterpart in the smaller set. The wall, tile 1, does not, and
    // its cell stays without a tile.
    EXPECT_EQ(RowsOf(map), Rows{"o "});
    EXPECT_EQ(Painted().size(), 4u);
    EXPECT_EQ(stamp->cells[0]->tile, smaller->GetTile(0));
    EXPECT_FALSE(stamp->cells[1]->tile);

    set->OnAfterDeserialize();
    map.SetTileSet(set);
    EXPECT_EQ(RowsOf(map), Rows{".#"}) << "a cell remembers the number of the tile it lost";

    map.SetTileSet(nullptr);
    EXPECT_TRUE(Painted().empty());
}

TEST_F(Drawing, OnACanvasTheMapKeepsItsCornerAndDrawsWithGraphics) {
    GameObject& object = GameObject::Create("Minimap");
    auto& rect = object.Add<RectTransform>().Place(Anchor::Center, {100, 100}, {1, 1});
    object.SetLocalScale(2);
    Map& onCanvas = object.Add<Map>();
    onCanvas.SetTileSet(set);
    onCanvas.PutTile({0, 0}, floor, 0, {}, false, false, false);
    runtime.Step();

    EXPECT_EQ(rect.Size(), (Vec2{16, 16}));
    // Half of 16 units at a scale of 2 is 16, and 100 - 16 = 84.
    EXPECT_EQ(rect.AnchoredPosition(), (Vec2{84, 84}));
    const Chunk& chunk = *onCanvas.GetChunk(0);
    EXPECT_EQ(chunk.renderer(), nullptr);
    EXPECT_FALSE(chunk.graphic()->pCatchesTouches);
    EXPECT_EQ(chunk.cachedMesh().Vertices().size(), 4u);
}

} // namespace
} // namespace Tessary
