/*
 * Draws small scenes offscreen and checks single pixels or whole pictures of the result. A test
 * puts objects on the stage, takes a screenshot, changes something and takes another, so that the
 * later picture may reuse what was kept from the earlier one. Samples go through a helper that
 * turns a world position into a pixel of a new screenshot. The two tests of kept tiles compare
 * against a picture drawn from scratch and also require that each change shows. Two further tests
 * read PNG files in bands and cut them short.
 */
#include "engine/assets/Sprite.hpp"
#include "engine/particles/ParticleSystem.hpp"
#include "engine/platform/GlDevice.hpp"
#include "engine/platform/Window.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/Light.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "support/StageTest.hpp"
#include "support/TempFolder.hpp"

#include <filesystem>
#include <fstream>
#include <numeric>

namespace Deepcall::Testing {
namespace {

constexpr Color32 Red{255, 0, 0};
constexpr Color32 Green{0, 255, 0};
constexpr Color32 Black{0, 0, 0};
// The default colour is white, and a colour given by three components is opaque; a clear one has
// to spell out its fourth component as 0.
constexpr Color32 White{};

/// How many pixels of two pictures of one size differ.
int differing(const Picture& a, const Picture& b) {
    // Pixels are paired by index and each unequal pair adds 1, so {Red, Green} against {Red,
    // Black} gives 1. The length of the first picture drives the walk, so the second must hold at
    // least as many pixels.
    return std::inner_product(a.pixels.begin(), a.pixels.end(), b.pixels.begin(), 0, std::plus<>(),
                              std::not_equal_to<>());
}

// Gives each test a camera and a white sprite of 32 × 32 pixels, pivoted in its middle, so that an
// object's position is the centre of its square and the renderer's colour is the colour seen.
class DrawingTest : public StageTest {
protected:
    /// A square of one cell.
    SpriteRenderer& square(Vec2 position, Color32 color, GameObject* parent = nullptr) const {
        auto& renderer = GameObject::Create("Square", parent).Add<SpriteRenderer>(&pSquare);
        renderer.Object().SetPosition(position);
        renderer.pColor = color.ToColor();
        return renderer;
    }

    // Each call takes a new screenshot, so two calls in a row also compare a changed frame with an
    // unchanged one. Screen positions count up from the bottom and picture rows down from the top,
    // hence the flip: a point at height 0 is read from row Height - 1.
    Color32 seenAt(Vec2 world) const {
        const glm::ivec2 point = pCamera.WorldToScreen(world);
        return Screenshot().At(point.x, Screen::Height - 1 - point.y);
    }

    Camera& pCamera = GameObject::Create("Camera").Add<Camera>();
    Sprite pSquare{"Square", Texture::FromPicture(Picture(32, 32)), {{0, 0}, {32, 32}}, {16, 16}};
};

TEST_F(DrawingTest, LightFallsOffOverTheWorldButNotOverGlowsOrTheInterface) {
    // The white floor reaches 15 cells each way, so that every sample below has something to
    // light.
    square({}, White).Object().SetLocalScale(30);
    square({4, 8}, Green).pSortingLayer = Lighting::FirstUnlitLayer;
    RectTransform::Create("Panel", Canvas::Create("Canvas", 0).Object())
        .Place(Anchor::BottomLeft, {}, {99, 99})
        .Object()
        .Add<Image>();
    Lighting::SetAmbient(Colors::Black);
    auto& light = GameObject::Create("Light").Add<Light>();
    light.pIntensity = 3;
    light.pRange = 3.5f;

    EXPECT_GT(seenAt({}).r, 230);
    EXPECT_THAT(seenAt({2.5f, 0}).r, testing::AllOf(testing::Gt(60), testing::Lt(200)));
    // Twice the light's range away, with black ambient light, nothing of the white floor is left.
    EXPECT_EQ(seenAt({0, 7}), Black);
    EXPECT_EQ(seenAt({4, 8}), Green);
    // This point lies under the panel in the lower left corner, which keeps its full white
    // although the world there is dark.
    EXPECT_EQ(seenAt({-4.5f, -8.5f}), White);
}

TEST_F(DrawingTest, TilesStepThroughTheirFramesAndWrap) {
    Picture sheet(2, 1, Red);
    sheet.At(1, 0) = Green;
    std::vector<MeshVertex> corners;
    // The last two pairs of a corner drive the animation: two frames that lie 0.5 apart across the
    // sheet, at three frames a second. The texture position 0.25 is the middle of the red pixel,
    // and one frame on it is 0.75, the middle of the green one.
    for (const Vec2& corner : {Vec2{-1, -1}, {1, -1}, {0, 1}})
        corners.push_back({corner, White, {0.25f, 0.5f}, {2, 0.5f}, {3, 0}});
    auto& renderer = GameObject::Create("Tile").Add<MeshRenderer>();
    renderer.pMaterial = std::make_shared<Material>(Material{.mainTexture = Texture::FromPicture(sheet)});
    renderer.pMesh = std::make_shared<Mesh>();
    renderer.pMesh->Set(corners, std::array{0, 1, 2});

    for (const Color32 expected : {Red, Green, Red}) {
        EXPECT_EQ(seenAt({}), expected);
        // After 0.35 s the tile is at 0.35 × 3 = 1.05, so frame 1, green. After 0.7 s it is at
        // 2.1, which wraps from frame 2 to frame 0, red again. The little extra over a third of a
        // second keeps the samples off the moment of change.
        Wait(0.35f);
    }
}

TEST_F(DrawingTest, AGroupSortsAsOneAndBatchingKeepsTheOrder) {
    auto& group = GameObject::Create("Group").Add<SortingGroup>();
    // The 50 counts only within the group. Against the green square the group's own order decides,
    // so green wins until that order is raised to 2.
    square({}, Red, &group.Object()).pSortingOrder = 50;
    square({}, Green).pSortingOrder = 1;
    EXPECT_EQ(seenAt({}), Green);
    group.pSortingOrder = 2;
    EXPECT_EQ(seenAt({}), Red);

    GameObject& canvas = Canvas::Create("Canvas", 0).Object();
    const auto label = [&canvas](float y) {
        GameObject& object = RectTransform::Create("Label", canvas).SetAnchoredPosition({0, y}).Object();
        object.Add<Image>(nullptr, Colors::Black);
        object.Add<Text>("■", 80).pAlign = Anchor::Center;
    };
    for (const float y : {-200.0f, 0.0f, 200.0f})
        label(y);
    EXPECT_EQ(seenAt({}), White);
    // Three plates and three glyphs alternate in the hierarchy, yet they make two batches, plates
    // first and glyphs after. That is allowed because the labels lie 200 apart and no plate covers
    // another label's glyph.
    EXPECT_EQ(OffscreenWindow().LastFrame().Interface().Batches().size(), 2);
    // The cover is an image like the plates, but it comes after the glyphs. Joining it to the
    // plates' batch would leave the white glyph on top of it.
    RectTransform::Create("Cover", canvas).Object().Add<Image>(nullptr, Green.ToColor());
    EXPECT_EQ(seenAt({}), Green);
}

TEST_F(DrawingTest, WhatStaysTheSameIsDrawnOnceAndWhatChangesLeavesNoTrace) {
    const auto ground = Texture::FromPicture(Picture(32, 32));
    // The ground has a texture of its own, so that editing it further down leaves the red square's
    // picture alone.
    const Sprite groundSprite{"Ground", ground, {{0, 0}, {32, 32}}, {16, 16}};
    auto& floor = GameObject::Create("Ground").Add<SpriteRenderer>(&groundSprite);
    floor.Object().SetLocalScale(30);
    auto& mover = square({}, Red);

    // Each picture after the first reuses the ground from the one before, while it is the same.
    const std::array places{Vec2{0, 0}, Vec2{3, 0}, Vec2{-3, 0}};
    // The places are three cells apart and the square is one cell wide, so white at the other two
    // shows that no copy of it stayed behind or appeared early.
    for (const Vec2& at : places) {
        mover.Object().SetPosition(at);
        EXPECT_EQ(seenAt(at), Red);
        EXPECT_EQ(seenAt(at + Vec2{0, 2}), White);
        for (const Vec2& other : places) {
            if (other != at) {
                EXPECT_EQ(seenAt(other), White);
            }
        }
    }

    floor.pColor = Green.ToColor();
    EXPECT_EQ(seenAt({0, 2}), Green);
    // The first sample sees the changed colour drawn; the second sees the same scene again, where
    // the kept ground must already be the green one.
    EXPECT_EQ(seenAt({0, 2}), Green);
    // Only the texture's pixels change here, not the renderer or the sprite, so the edit itself
    // has to make the kept ground stale.
    ground->Edit() = Picture(32, 32, Black);
    EXPECT_EQ(seenAt({0, 2}), Black);
    // The square still stands at the last of the three places and must come through the redrawn
    // ground.
    EXPECT_EQ(seenAt({-3, 0}), Red);
}

// Under an opaque part of the interface the world is not enlarged; everywhere else it must still show.
TEST_F(DrawingTest, TheWorldShowsUpToTheEdgesOfAnOpaquePanelAndThroughWhatIsNotOpaque) {
    square({}, Red).Object().SetLocalScale(40);
    GameObject& canvas = Canvas::Create("Canvas", 0).Object();
    // Takes pixels of the interface directly, counted from the bottom left like the panel's
    // placement.
    const auto pixelAt = [this](int x, int y) { return Screenshot().At(x, Screen::Height - 1 - y); };

    // A fraction of a pixel past the right edge is not covered, so that pixel shows the world.
    auto& panel = RectTransform::Create("Panel", canvas)
                      .Place(Anchor::BottomLeft, {100, 200}, {300.4f, 400.4f})
                      .Object()
                      .Add<Image>(nullptr, Green.ToColor());
    // The panel spans x from 100 to 400.4 and y from 200 to 600.4. A pixel belongs to it when its
    // centre does: 399.5 lies inside, while 400.5 and 600.5 lie outside and must show the red
    // world.
    for (const auto& [x, y, seen] : {std::tuple{99, 300, Red},
                                     {100, 300, Green},
                                     {399, 300, Green},
                                     {400, 300, Red},
                                     {250, 199, Red},
                                     {250, 599, Green},
                                     {250, 600, Red}})
        EXPECT_EQ(pixelAt(x, y), seen) << x << ", " << y;

    // Half green over red leaves about 127 of the red. If the panel still counted as opaque, the
    // world would be missing beneath it.
    panel.pColor = Green.ToColor().WithAlpha(0.5f);
    EXPECT_THAT(pixelAt(250, 400), testing::Field(&Color32::r, testing::AllOf(testing::Gt(100), testing::Lt(160))));

    // A nine-slice panel whose rim is clear and whose middle is opaque, with slices large enough to matter.
    Picture framed(64, 64);
    for (Color32& pixel : framed.pixels)
        pixel.a = 0;
    // The green block covers pixels 20 to 43, while borders of 24 leave 24 to 39 as the middle. So
    // a strip four pixels wide of the green lies in the rim slices, where the sprite does not
    // promise to be opaque.
    for (int y = 20; y < 44; ++y)
        for (int x = 20; x < 44; ++x)
            framed.At(x, y) = Green;
    const Sprite sprite{.name = "Framed",
                        .texture = Texture::FromPicture(framed),
                        .area = {{0, 0}, {64, 64}},
                        .border = {24, 24, 24, 24},
                        .opaqueMiddle = true};
    panel.pSprite = &sprite;
    panel.pColor = Colors::White;
    // The samples at 120, 380 and 580 fall on the clear rim, near the left, right and upper edges.
    // They must show the world although the same panel hides it at its middle.
    for (const auto& [x, y, seen] :
         {std::tuple{120, 400, Red}, {145, 400, Green}, {250, 400, Green}, {380, 400, Red}, {250, 580, Red}})
        EXPECT_EQ(pixelAt(x, y), seen) << x << ", " << y;

    panel.Object().Destroy();
    // The world was hidden at this pixel just before, so it has to be drawn again and not left as
    // it was.
    EXPECT_EQ(pixelAt(250, 400), Red);
}

// What an opaque panel hides is not drawn and keeps what an earlier frame left there, so the world beside it, smoothed
// across art pixels and lit, must come out as if nothing hid it.
TEST_F(DrawingTest, TheWorldBesideAnOpaquePanelIsDrawnAsIfNothingHidIt) {
    // Neighbouring pixels differ in both directions, so a shift by one pixel or a wrongly smoothed
    // seam changes the result.
    const auto checks = [](Color32 even, Color32 odd) {
        Picture picture(640, 640);
        for (int y = 0; y < picture.height; ++y)
            for (int x = 0; x < picture.width; ++x)
                picture.At(x, y) = (x + y) % 2 == 0 ? even : odd;
        return picture;
    };
    const auto ground = Texture::FromPicture(checks(Red, Green));
    const Sprite checked{"Checks", ground, {{0, 0}, {640, 640}}, {320, 320}};
    GameObject::Create("Ground").Add<SpriteRenderer>(&checked);
    Lighting::SetAmbient(Color{0.3f, 0.3f, 0.3f});
    auto& light = GameObject::Create("Light").Add<Light>();
    light.pIntensity = 2;
    light.pRange = 6;

    // At a window size where art pixels are of unequal widths, so that each seam is smoothed, and with the panel's
    // edges at several places between pixels.
    constexpr float Scale = 540.0f / 640;
    GameObject& canvas = Canvas::Create("Canvas", 0).Object();
    for (int place = 0; place < 6; ++place) {
        // Each round moves the panel by a fraction of a pixel; at place 5 its corner is at
        // (101.85, 303.05).
        const Vec2 from = Vec2{100, 300} + static_cast<float>(place) * Vec2{0.37f, 0.61f};
        const Vec2 size{300.5f, 500.2f};
        auto& panel = RectTransform::Create("Panel", canvas)
                          .Place(Anchor::BottomLeft, from, size)
                          .Object()
                          .Add<Image>(nullptr, Colors::Black);
        // This picture exists to leave old content behind. The checks are then swapped and the
        // light moved, so whatever is wrongly taken over from it differs from the right result.
        Screenshot(Scale);
        // The ground starts as red and green, and round 0 turns it to green and red; from there
        // each round swaps the two again.
        ground->Edit() = place % 2 == 0 ? checks(Green, Red) : checks(Red, Green);
        light.Object().SetPosition(Vec2(static_cast<float>(place), 2));
        const Picture hidden = Screenshot(Scale);
        // With the panel gone nothing hides the world, so the next picture is the reference for
        // the one before.
        panel.Object().Destroy();
        const Picture open = Screenshot(Scale);

        // The margin leaves out pixels that the panel touches only in part. A window pixel is 640
        // / 540, about 1.19 logical pixels wide, so its centre can be some 0.6 outside the panel
        // while its edge is within; a margin of 1 covers that.
        const Rect covered{from - 1.0f, from + size + 1.0f};
        int compared = 0;
        // This count hides the function of the same name until the end of the round.
        int differing = 0;
        for (int y = 0; y < open.height; ++y) {
            for (int x = 0; x < open.width; ++x) {
                // Turns the centre of a window pixel into the panel's coordinates, with y counted
                // from the bottom. Column 0 gives 0.5 / 0.84375, about 0.59.
                const Vec2 logical = Vec2(x + 0.5f, static_cast<float>(open.height) - y - 0.5f) / Scale;
                if (covered.Contains(logical))
                    continue;
                ++compared;
                differing += open.At(x, y) == hidden.At(x, y) ? 0 : 1;
            }
        }
        // Without this the check below could pass because hardly a pixel was compared. The panel
        // takes about 150,000 logical pixels, far less than half of the window.
        EXPECT_GT(compared, open.width * open.height / 2);
        EXPECT_EQ(differing, 0) << "panel at " << from.x << ", " << from.y;
    }
}

// Behind a screen that covers the whole window the world is not drawn at all, and comes back as it is by then.
TEST_F(DrawingTest, AWorldHiddenBehindAScreenComesBackAsItIsThen) {
    const auto ground = Texture::FromPicture(Picture(32, 32));
    const Sprite groundSprite{"Ground", ground, {{0, 0}, {32, 32}}, {16, 16}};
    GameObject::Create("Ground").Add<SpriteRenderer>(&groundSprite).Object().SetLocalScale(30);
    auto& mover = square({}, Red);
    EXPECT_EQ(seenAt({}), Red);

    GameObject& screen = RectTransform::Create("Screen", Canvas::Create("Canvas", 0).Object()).Stretch().Object();
    screen.Add<Image>(nullptr, Green.ToColor());
    EXPECT_EQ(seenAt({}), Green);
    // The square moves while the screen hides it, so the picture kept from before shows it in the
    // wrong place.
    mover.Object().SetPosition({3, 0});
    EXPECT_EQ(seenAt({}), Green);

    screen.Destroy();
    // Fails if the old picture is brought back: the square stood here when the world was last
    // seen.
    EXPECT_EQ(seenAt({}), White);
    EXPECT_EQ(seenAt({3, 0}), Red);
}

TEST_F(DrawingTest, AKeptTileThatAnimatesIsDrawnAgainAsIfTheWholePictureWere) {
    Picture sheet(3, 1, Red);
    sheet.At(1, 0) = Green;
    sheet.At(2, 0) = Black;
    auto& ground = square({}, Green);
    ground.Object().SetLocalScale(8);
    ground.pSortingOrder = -1;
    std::vector<MeshVertex> corners;
    // A still triangle in the sheet's third pixel, black, on the green ground. Its frames and rate
    // are zero, so time does not change it.
    for (const Vec2& corner : {Vec2{-3, -3}, {-1, -3}, {-1, -1}})
        corners.push_back({corner, White, {2.5f / 3, 0.5f}, {}, {}});
    // Half see-through, off the pixel grid, away from the middle, over the edge of the ground and under a square
    // drawn after it.
    for (const Vec2& corner : {Vec2{3.32f, 2.2f}, {5.08f, 2.2f}, {3.32f, 4.46f}})
        corners.push_back({corner, {255, 255, 255, 128}, {0.5f / 3, 0.5f}, {2, 1.0f / 3}, {3, 0}});
    auto& tiles = GameObject::Create("Tiles").Add<MeshRenderer>();
    tiles.pMaterial = std::make_shared<Material>(Material{.mainTexture = Texture::FromPicture(sheet)});
    tiles.pMesh = std::make_shared<Mesh>();
    std::vector<int> indices(corners.size());
    std::iota(indices.begin(), indices.end(), 0);
    tiles.pMesh->Set(corners, indices);
    const Sprite coverSprite{"Cover", Texture::FromPicture(Picture(32, 32)), {{0, 0}, {32, 32}}, {16, 16}};
    auto& cover = GameObject::Create("Cover").Add<SpriteRenderer>(&coverSprite);
    // The cover spans x from 3.4 to 4.4 and y from 2.4 to 3.4, across part of the animated
    // triangle. Redrawing that triangle alone would lose the blend of the layers above and below
    // it.
    cover.Object().SetPosition({3.9f, 2.9f});
    cover.pColor = {1, 0, 0, 0.5f};
    cover.pSortingOrder = 1;

    // A change of background keeps nothing of the picture before, and so does the change back.
    const auto drawnFromScratch = [this] {
        pCamera.pBackground = Colors::White;
        Screenshot();
        pCamera.pBackground = Colors::Black;
        return Screenshot();
    };
    // Changes only the first three corners, the still triangle, but hands the whole mesh over
    // again.
    const auto moveTile = [&] {
        for (std::size_t i = 0; i < 3; ++i)
            corners[i].position += Vec2{2.4f, 1.3f};
        tiles.pMesh->Set(corners, indices);
    };
    const std::vector<std::pair<std::string, std::function<void()>>> changes{
        {"a frame on", [this] { Wait(1.0f / 3); }},
        {"and on", [this] { Wait(1.0f / 3); }},
        {"back to the first", [this] { Wait(1.0f / 3); }},
        {"a tile moved as another changed frame, far from it",
         [&] {
             moveTile();
             Wait(1.0f / 3);
         }},
    };
    Picture before = drawnFromScratch();
    for (const auto& [change, make] : changes) {
        // Drawing the unchanged scene once more gives the device a picture to keep, so that the
        // one after the change can be made from it in part.
        Screenshot();
        make();
        const Picture inPart = Screenshot();
        // A change that did not show would make the comparison with the full picture worthless.
        EXPECT_GT(differing(inPart, before), 0) << change;
        before = drawnFromScratch();
        EXPECT_EQ(differing(inPart, before), 0) << change;
    }
}

// The kept picture reaches beyond the view, and follows a view that moves by whole pixels instead of being drawn
// again; beyond what it holds, it is drawn whole. Each picture on the way must be what a new device draws.
TEST_F(DrawingTest, AKeptPictureFollowsAViewThatMovesAsIfDrawnAfresh) {
    // Tiles on the pixel grid far beyond the view, in two patterns that show a pixel out of place. Two animate: one
    // in the view, one just beyond its right edge.
    Picture sheet(64, 32, Red);
    for (int y = 0; y < 32; ++y)
        for (int x = 32; x < 64; ++x)
            sheet.At(x, y) = Green;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 64; ++x)
            if ((x + 2 * y) % 7 == 0)
                sheet.At(x, y) = Black;
    std::vector<MeshVertex> corners;
    std::vector<int> indices;
    for (int x = -8; x < 8; ++x) {
        for (int y = -13; y < 13; ++y) {
            const bool animated = (x == 2 && y == 3) || (x == 5 && y == 0);
            // Animated tiles start on the red half of the sheet whatever their place, because
            // their second frame lies half a sheet further on. The others alternate like a
            // chessboard.
            const float left = animated || (x + y) % 2 == 0 ? 0 : 0.5f;
            const Vec2 frames = animated ? Vec2{2, 0.5f} : Vec2{};
            const Vec2 rate = animated ? Vec2{3, 0} : Vec2{};
            const int first = static_cast<int>(corners.size());
            for (const Vec2& corner : {Vec2{0, 0}, {1, 0}, {1, 1}, {0, 1}})
                corners.push_back({Vec2(x, y) + corner, White, {left + corner.x / 2, corner.y}, frames, rate});
            // Two triangles share the diagonal from the first corner to the third. The numbers
            // start at this tile's first corner, so its corners must be added before.
            indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
        }
    }
    auto& tiles = GameObject::Create("Tiles").Add<MeshRenderer>();
    tiles.pMaterial = std::make_shared<Material>(Material{.mainTexture = Texture::FromPicture(sheet)});
    tiles.pMesh = std::make_shared<Mesh>();
    tiles.pMesh->Set(corners, indices);
    square({0.3f, 0.6f}, Red).pSortingOrder = 1;

    // Composes the present scene and draws it with a device made for this one call, which has no
    // earlier picture to reuse.
    const auto fresh = [] {
        Frame frame;
        frame.Compose(Screen::Size);
        return GlDevice().Capture(frame, glm::ivec2(Screen::Size));
    };
    struct Change {
        std::string name;
        /// In art pixels, each frame.
        Vec2 viewMoves;
        float wait = 0;
        int frames = 1;
    };
    const std::array changes{
        Change{"a pixel to the right", {1, 0}},
        Change{"and back", {-1, 0}},
        Change{"three up and two left as a tile animates", {-2, 3}, 1.0f / 3},
        Change{"the tile beyond the edge animates", {}, 1.0f / 3},
        Change{"and comes into the view", {12, 0}},
        Change{"beyond what was kept", {40, 0}},
        Change{"and back", {-40, 0}},
        Change{"far down", {0, -45}},
        Change{"walking left, each picture on the way", {-3, 1}, 0, 24},
    };
    Picture before = Screenshot();
    ASSERT_EQ(differing(before, fresh()), 0);
    for (const Change& change : changes) {
        // Drawn again as it is, the picture is kept from here.
        Screenshot();
        for (int frame = 0; frame < change.frames; ++frame) {
            // Moves are given in art pixels and positions in cells. With 32 art pixels to a cell,
            // one pixel is 1/32, which a float holds exactly, so even 24 moves in a row stay on
            // the grid.
            pCamera.Object().SetPosition(pCamera.Object().Position() + change.viewMoves / Screen::ArtPixelsPerUnit);
            if (change.wait > 0)
                Wait(change.wait);
            const Picture now = Screenshot();
            EXPECT_GT(differing(now, before), 0) << change.name << ", " << frame;
            EXPECT_EQ(differing(now, fresh()), 0) << change.name << ", " << frame;
            before = now;
        }
    }
}

TEST(TextureTest, AFileIsReadInBandsOfRowsThatMakeUpTheWholePicture) {
    const TempFolder folder;
    Picture drawn(7, 70);
    // The factors keep each component within a byte: at most 6 × 30 = 180 and 69 × 3 = 207, with
    // alpha down to 186. Red tells the columns apart, green and alpha the rows, so a misplaced
    // band shows.
    for (int y = 0; y < drawn.height; ++y)
        for (int x = 0; x < drawn.width; ++x)
            drawn.At(x, y) = {static_cast<std::uint8_t>(x * 30), static_cast<std::uint8_t>(y * 3), 90,
                              static_cast<std::uint8_t>(255 - y)};
    const std::string path = folder.Path() + "/sheet.png";
    ASSERT_TRUE(drawn.SavePng(path));

    Picture read(drawn.width, drawn.height, Black);
    int bands = 0;
    EXPECT_TRUE(Texture::FromFile(path)->ReadRows([&](int top, int rows, std::span<Color32> pixels) {
        ++bands;
        // A failure here leaves only the callback, not the test. The copy below relies on full
        // rows, as it writes from column 0 of the band's top row straight on.
        ASSERT_EQ(pixels.size(), static_cast<std::size_t>(rows * read.width));
        std::ranges::copy(pixels, &read.At(0, top));
    }));
    // With a single band the offset of the later ones would go untested.
    EXPECT_GT(bands, 1);
    EXPECT_EQ(read, drawn);

    // A file that breaks off after its header.
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\0\7\0\0\0\x46", 24);
    EXPECT_FALSE(Texture::FromFile(path)->ReadRows([](int, int, std::span<Color32>) {}));
}

TEST_F(DrawingTest, ASheetThatBreaksOffIsNotShownInPart) {
    // Noise, so that the file's rows lie evenly along it and its first bands are read before it breaks off.
    Picture drawn(32, 512);
    unsigned noise = 1;
    for (Color32& pixel : drawn.pixels) {
        // Unsigned arithmetic wraps around by definition, so the noise is the same on each run and
        // platform.
        noise = noise * 1103515245U + 12345U;
        pixel = {static_cast<std::uint8_t>(200 + (noise >> 16U) % 56), 0, static_cast<std::uint8_t>(noise >> 24U)};
    }
    const TempFolder folder;
    const std::string path = folder.Path() + "/sheet.png";
    ASSERT_TRUE(drawn.SavePng(path));
    std::filesystem::resize_file(path, std::filesystem::file_size(path) * 3 / 4);

    const Sprite sheet{"Sheet", Texture::FromFile(path), {{0, 0}, {32, 512}}, {16, 256}};
    GameObject::Create("Sheet").Add<SpriteRenderer>(&sheet);
    // The sheet is 16 cells high, so these points lie in its upper and lower parts. Had the bands
    // read before the break been shown, the upper one would be noise and the lower one not.
    EXPECT_EQ(seenAt({0, 6}), seenAt({0, -6}));
    // Two screenshots were taken, but the failure is reported once.
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("cannot be decoded")));
}

TEST_F(DrawingTest, ASpriteWithoutItsClearRimLooksAndMeasuresAsTheWholeOne) {
    // A block of 2 × 3 with its lower left corner at (3, 3) in a box of 8 × 8, pivoted in the box's middle.
    Picture box(8, 8, Color32{0, 0, 0, 0});
    for (int y = 2; y < 5; ++y)
        for (int x = 3; x < 5; ++x)
            box.At(x, y) = Red;
    const Sprite whole{"Whole", Texture::FromPicture(box), {{0, 0}, {8, 8}}, {4, 4}};
    // The cut sprite's pivot (1, 1) is the box's (4, 4) less the block's corner (3, 3). The last
    // four numbers are the rim removed at the left, top, right and bottom: 3 + 2 + 3 and 2 + 3 + 3
    // both give back the 8 of the box.
    const Sprite cut{"Cut", Texture::FromPicture(Picture(2, 3, Red)), {{0, 0}, {2, 3}}, {1, 1}, {}, {3, 2, 3, 3}};
    EXPECT_EQ(cut.BoxBounds(), whole.Bounds());

    auto& renderer = GameObject::Create("Block").Add<SpriteRenderer>(&whole);
    // Positions off the pixel grid, a broken scale and a mirrored one would show a pivot or an
    // edge that is off by a little.
    const std::pair<Vec2, Vec2> placements[] = {
        {{0.3f, 0.2f}, {1, 1}}, {{0.3f, 0.2f}, {1.5f, 1.5f}}, {{-1.1f, 0.7f}, {-2.5f, 2.5f}}};
    for (const auto& [position, scale] : placements) {
        renderer.Object().SetPosition(position);
        renderer.Object().SetLocalScale(scale);
        renderer.pSprite = &whole;
        const Picture seen = Screenshot();
        renderer.pSprite = &cut;
        EXPECT_TRUE(Screenshot() == seen) << scale.x;
    }

    const auto& system = GameObject::Create("Effect").Add<ParticleSystem>(
        ParticleSettings{.frames = {&cut}, .bursts = {{0, 1}}, .lifetime = 2});
    Wait(0.1f);
    ASSERT_EQ(system.Particles().size(), 1);
    // The size is not set, so it comes from the frame, and it must be the width of the whole box,
    // 8 pixels, not the 2 that are left.
    EXPECT_EQ(system.Particles()[0].size, whole.Bounds().Size().x);
}

TEST_F(DrawingTest, WorldParticlesStayBehindAndLocalOnesComeAlong) {
    GameObject& effect = GameObject::Create("Effect");
    ParticleSettings settings{
        .frames = {&pSquare}, .delay = 0.5f, .bursts = {{0, 3}}, .size = 2, .sizeOverLife = {{0, 1}, {1, 0}}};
    const auto& local = effect.Add<ParticleSystem>(settings);
    settings.space = ParticleSettings::Space::World;
    settings.color = Red.ToColor();
    const auto& world = effect.Add<ParticleSystem>(settings);
    Wait(0.4f);
    EXPECT_TRUE(local.Particles().empty());

    Wait(0.6f);
    effect.SetPosition({3, 0});
    ASSERT_EQ(world.Particles().size(), 3);
    // One second has passed, of which 0.5 was delay. The particles have shrunk halfway from 2 to
    // 0, which leaves 1.
    EXPECT_NEAR(world.Particles()[0].size, 1, 0.05f);
    EXPECT_EQ(seenAt({}), Red);
    EXPECT_EQ(seenAt({3, 0}), White);
    // Together with the second already waited this ends 0.05 s after the total duration.
    Wait(local.TotalDuration() - 0.95f);
    EXPECT_FALSE(local.IsPlaying());
}

TEST_F(DrawingTest, ALabelLooksTheSameAfterTheFontHasLetGoOfItsGlyphs) {
    GameObject& canvas = Canvas::Create("Canvas", 0).Object();
    auto& label = RectTransform::Create("Label", canvas)
                      .Place(Anchor::Center, {}, {600, 200})
                      .Object()
                      .Add<Text>("深淵の底", 80, Colors::Black);
    label.pOutline = Colors::White;
    const Picture before = Screenshot();

    // A text that grows asks for size after size, until the font starts its store of glyphs over; the label is
    // drawn before it and after it in the same pictures.
    for (const bool first : {true, false}) {
        auto& growing =
            RectTransform::Create("Growing", canvas).Place(Anchor::Top, {}, {600, 400}).Object().Add<Text>("底", 200);
        // As the first child the growing text is drawn before the label; in the second round it
        // stays last and is drawn after it.
        if (first)
            growing.Object().SetSiblingIndex(0);
        for (int size = 300; size < 400; size += 10) {
            growing.pFontSize = static_cast<float>(size);
            Screenshot();
        }
        // Hidden again, the growing text adds nothing to the picture, so a difference can only
        // come from the label's own glyphs.
        growing.Object().SetActive(false);
        EXPECT_EQ(Screenshot(), before);
    }
}

} // namespace
} // namespace Deepcall::Testing
