/*
 * Checks the planning of a picture that is kept from frame to frame, so that less has to be drawn
 * again. The first tests take parts of it alone: cutting away hidden areas, and telling whether a
 * triangle can move by whole pixels without changing its look. The last runs scenarios of twelve
 * frames: Plan turns each frame's world into Steps, carryOut performs them on a Canvas that lasts
 * through the scenario, and the outcome must equal, pixel for pixel, the same world drawn from
 * nothing.
 */
#include "engine/render/Frame.hpp"
#include "engine/render/KeptPicture.hpp"

#include <glm/common.hpp>
#include <gtest/gtest.h>

#include <functional>

namespace Engine {
namespace {

using Vertex = DrawList::Vertex;
using Batch = DrawList::Batch;
using Steps = KeptPicture::Steps;

constexpr Color32 Red{255, 0, 0};
constexpr Color32 Green{0, 255, 0};
constexpr Color32 Blue{0, 0, 255};
// Marks pixels that nothing has drawn: a Canvas starts in it unless told otherwise, so a part that
// the steps forget shows up as a difference. In `ground` the same value means that a tile is left
// out.
constexpr Color32 Unset{255, 0, 255};

/// Whether the centre of each pixel of `whole` lies in exactly one of `pieces` where `hidden` does not hold it, and
/// in none where it does; and whether the pieces end on whole pixels.
testing::AssertionResult coversExactly(const Rect& whole, std::span<const Rect> pieces, std::span<const Rect> hidden) {
    // Checked apart from the count, which would miss an edge such as 10.4: from there on lie the
    // same pixel centres as from 10.
    for (const Rect& piece : pieces)
        if (piece.min != glm::round(piece.min) || piece.max != glm::round(piece.max))
            return testing::AssertionFailure() << "a piece ends between pixels";
    for (float y = whole.min.y + 0.5f; y < whole.max.y; ++y) {
        for (float x = whole.min.x + 0.5f; x < whole.max.x; ++x) {
            const Vec2 centre{x, y};
            const auto holds = [centre](const Rect& area) { return area.Contains(centre); };
            const auto count = std::ranges::count_if(pieces, holds);
            const bool shown = std::ranges::none_of(hidden, holds);
            if (count != (shown ? 1 : 0))
                return testing::AssertionFailure() << "the pixel at " << x << ", " << y << " lies in " << count
                                                   << " pieces, but is " << (shown ? "shown" : "hidden");
        }
    }
    return testing::AssertionSuccess();
}

TEST(KeptPicture, WhatOpaqueAreasLeaveIsCutIntoPiecesThatCoverEachPixelOnce) {
    // 2,048 pixels: a hole of fewer than 32 is not cut out.
    const Rect whole{{0, 0}, {64, 32}};
    const struct {
        const char* what;
        std::vector<Rect> holes;
        // What the pieces must leave out: the holes cut inward to whole pixels, as from {10.5,
        // 4.2} to {11, 5}, without those too small. A hole of 5 by 5 has 25 pixels and is not cut
        // out; {0.5, 0.5} to {6.5, 6.5} measures 36, but shrinks to the same 25.
        std::vector<Rect> hidden;
    } cases[]{
        {"nothing hides", {}, {}},
        {"between pixels, inward", {{{10.5f, 4.2f}, {30.9f, 20}}}, {{{11, 5}, {30, 20}}}},
        {"beyond the edge, to it", {{{-5, -5}, {20, 10}}}, {{{0, 0}, {20, 10}}}},
        {"overlapping", {{{10, 10}, {30, 20}}, {{20, 5}, {40, 15}}}, {{{10, 10}, {30, 20}}, {{20, 5}, {40, 15}}}},
        {"one within another", {{{10, 10}, {40, 30}}, {{20, 15}, {30, 20}}}, {{{10, 10}, {40, 30}}}},
        {"everything", {{{-1, -1}, {65, 33}}}, {whole}},
        {"too small", {{{1, 1}, {6, 6}}}, {}},
        {"too small once cut inward", {{{0.5f, 0.5f}, {6.5f, 6.5f}}}, {}},
        {"a small one beside a large one", {{{1, 1}, {6, 6}}, {{30, 0}, {64, 32}}}, {{{30, 0}, {64, 32}}}},
    };
    for (const auto& [what, holes, hidden] : cases)
        EXPECT_TRUE(coversExactly(whole, Uncovered(whole, holes), hidden)) << what;
}

TEST(KeptPicture, TheWorldIsNeededUpToTwoArtPixelsInsideWhatTheInterfaceHides) {
    // Half the window's pixels a side: a panel over the bottom 200 window pixels hides 100 rows of the world.
    const std::vector<Rect> panel{{{0, 0}, {Screen::Width, 200}}};
    // The 100 hidden rows shrink by 2 on each side, so rows 2 to 97 are left out and the world is
    // still needed beneath the panel's rim.
    const std::vector<Rect> hidden{{{2, 2}, {Frame::WorldSize.x - 2, 98}}};
    EXPECT_TRUE(coversExactly({{}, Frame::WorldSize}, NeededOfWorld(panel, Screen::Size), hidden));
    EXPECT_TRUE(coversExactly({{}, Frame::WorldSize}, NeededOfWorld({}, Screen::Size), {}));
}

TEST(KeptPicture, ATriangleIsTakenToMoveExactlyOnlyWhereNoPixelCentreMeetsATexelsEdge) {
    const auto sheet = Texture::FromPicture(Picture(16, 16));
    const auto smooth = Texture::FromPicture(Picture(16, 16), Texture::Filter::Smooth);
    const auto& white = Texture::White();
    using Corners = std::array<Vec2, 3>;
    const Corners square{{{0, 0}, {8, 0}, {0, 8}}};
    const struct {
        const char* what;
        const std::shared_ptr<Texture>& texture;
        Corners positions;
        Corners texels;
        Color32 secondColour;
        // What decides is where pixel centres land in the sheet. Enlarged twice, the centres 0.5
        // and 1.5 fall on texels 0.25 and 0.75, clear of edges. Enlarged by a half, 1.5 falls on
        // 1.0, an edge; halved, 0.5 already does. Turned an eighth, the centre (0.5, 0.5) lands on
        // 4 across the sheet, an edge again.
        bool exact;
    } cases[]{
        {"plain, in two colours", white, {{{3, 4}, {40, 4}, {3, 50}}}, {}, Red, false},
        {"plain, in one colour", white, {{{3, 4}, {40, 4}, {3, 50}}}, {}, Color32{}, true},
        {"plain, between pixels", white, {{{3.5f, 4}, {40, 4}, {3, 50}}}, {}, Color32{}, false},
        {"texel for pixel", sheet, square, square, Color32{}, true},
        {"enlarged twice", sheet, {{{0, 0}, {16, 0}, {0, 16}}}, square, Color32{}, true},
        {"enlarged by a half", sheet, {{{0, 0}, {12, 0}, {0, 12}}}, square, Color32{}, false},
        {"halved, centres on edges", sheet, {{{0, 0}, {4, 0}, {0, 4}}}, square, Color32{}, false},
        {"half a texel off", sheet, square, {{{0.5f, 0}, {8.5f, 0}, {0.5f, 8}}}, Color32{}, false},
        {"mirrored", sheet, square, {{{8, 0}, {0, 0}, {8, 8}}}, Color32{}, true},
        {"turned a quarter", sheet, square, {{{0, 8}, {0, 0}, {8, 8}}}, Color32{}, true},
        {"turned an eighth", sheet, square, {{{4, 0}, {8, 4}, {0, 4}}}, Color32{}, false},
        {"smoothed", smooth, square, square, Color32{}, false},
        {"without area", sheet, {{{0, 0}, {4, 0}, {8, 0}}}, square, Color32{}, true},
    };
    for (const auto& [what, texture, positions, texels, secondColour, exact] : cases) {
        std::array<Vertex, 3> corners;
        for (std::size_t i = 0; i < 3; ++i)
            corners[i] = {positions[i], texels[i] / 16.0f, i == 1 ? secondColour : Color32{}};
        EXPECT_EQ(MovesWholeExactly(corners, *texture), exact) << what;
    }
}

/// A target drawn into as the device would: a triangle fills the pixels whose centres it holds, in its first corner's
/// colour.
class Canvas {
public:
    explicit Canvas(glm::ivec2 size, Color32 fill = Unset)
        : mSize(size), mPixels(static_cast<std::size_t>(size.x) * static_cast<std::size_t>(size.y), fill) {}

    Rect Whole() const { return {{}, Vec2(mSize)}; }
    /// How many pixels differ from those of `other`, of the same size.
    std::size_t Differing(const Canvas& other) const {
        if (mPixels == other.mPixels)
            return 0;
        std::size_t count = 0;
        for (std::size_t i = 0; i < mPixels.size(); ++i)
            count += mPixels[i] != other.mPixels[i] ? 1 : 0;
        return count;
    }
    /// A copy of the part of this `size` large from `from` on.
    Canvas Part(glm::ivec2 from, glm::ivec2 size) const {
        // The part has to lie wholly within this canvas, as the row copies check no bounds.
        Canvas part(size);
        for (int y = 0; y < size.y; ++y) {
            const auto row = mPixels.begin() + (from.y + y) * mSize.x + from.x;
            std::copy(row, row + size.x, part.mPixels.begin() + y * size.x);
        }
        return part;
    }

    // The area must lie on whole pixels within the canvas. Its far edges are not filled, so {0, 0}
    // to {2, 2} sets four pixels.
    void Fill(const Rect& area, Color32 color) {
        for (int y = static_cast<int>(area.min.y); y < static_cast<int>(area.max.y); ++y)
            for (int x = static_cast<int>(area.min.x); x < static_cast<int>(area.max.x); ++x)
                mPixels[index(x, y)] = color;
    }

    void Draw(std::span<const Batch> batches, Vec2 offset, const Rect& clip) {
        // Clipping to the canvas as well as to `clip` keeps each index below in range, even for
        // triangles that reach outside.
        const Rect area = clip.Intersection(Whole());
        for (const Batch& batch : batches) {
            for (std::size_t start = 0; start + 3 <= batch.vertices.size(); start += 3) {
                // Plain numbers, as this fills hundreds of thousands of pixels a frame.
                float xs[3];
                float ys[3];
                for (std::size_t i = 0; i < 3; ++i) {
                    xs[i] = batch.vertices[start + i].position.x + offset.x;
                    ys[i] = batch.vertices[start + i].position.y + offset.y;
                }
                const int left = static_cast<int>(std::max(std::floor(std::min({xs[0], xs[1], xs[2]})), area.min.x));
                const int bottom = static_cast<int>(std::max(std::floor(std::min({ys[0], ys[1], ys[2]})), area.min.y));
                const float right = std::min(std::max({xs[0], xs[1], xs[2]}), area.max.x);
                const float top = std::min(std::max({ys[0], ys[1], ys[2]}), area.max.y);
                for (int y = bottom; static_cast<float>(y) < top; ++y) {
                    for (int x = left; static_cast<float>(x) < right; ++x) {
                        const float px = static_cast<float>(x) + 0.5f;
                        const float py = static_cast<float>(y) + 0.5f;
                        int above = 0;
                        int below = 0;
                        for (std::size_t i = 0; i < 3; ++i) {
                            const std::size_t j = (i + 1) % 3;
                            // The sign tells on which side of the edge from i to j the centre
                            // lies. For the corners (0, 0), (8, 0), (0, 8), the centre (3.5, 3.5)
                            // gives 28, 8 and 28, so it is inside; (4.5, 4.5) gives -8 on the
                            // slanted edge and 36 on the other two, so it is outside.
                            const float side = (xs[j] - xs[i]) * (py - ys[i]) - (ys[j] - ys[i]) * (px - xs[i]);
                            // Zero counts for both sides, so a centre on the very edge is filled,
                            // and where two triangles share that edge the later one wins.
                            above += side >= 0 ? 1 : 0;
                            below += side <= 0 ? 1 : 0;
                        }
                        // Either sign will do as long as all three agree, so corners may run
                        // clockwise or counterclockwise.
                        if (above == 3 || below == 3)
                            mPixels[index(x, y)] = batch.vertices[start].color;
                    }
                }
            }
        }
    }

private:
    std::size_t index(int x, int y) const {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(mSize.x) + static_cast<std::size_t>(x);
    }

    glm::ivec2 mSize;
    std::vector<Color32> mPixels;
};

/// The world of one frame.
struct World {
    std::vector<Batch> batches;
    Color32 background = Blue;
};

/// What a device makes of the steps, with `kept` as its kept picture.
Canvas carryOut(const Steps& steps, const World& world, Canvas& kept) {
    // Added to a position in the world, this gives the place in the kept picture; the same shift
    // later says where the view starts in it.
    const Vec2 shift(steps.shift);
    // Areas are drawn again before further batches join the picture, so that those end up on top,
    // as they do in the world.
    for (const KeptPicture::Redraw& redraw : steps.redrawn) {
        const Rect area{Vec2(redraw.origin), Vec2(redraw.origin + redraw.size)};
        kept.Fill(area, world.background);
        kept.Draw(redraw.batches, shift, area);
    }
    // A fresh picture drops all it held, so the wipe has to come before the batches are drawn into
    // it.
    if (steps.fresh)
        kept.Fill(kept.Whole(), world.background);
    const std::span<const Batch> batches = world.batches;
    // Batches before `added` are taken to be in the picture already; those from there up to `kept`
    // join it now. This needs added <= kept <= the number of batches, or subspan is undefined.
    kept.Draw(batches.subspan(steps.added, steps.kept - steps.added), shift, kept.Whole());

    Canvas drawn =
        steps.kept > 0 ? kept.Part(steps.shift, Frame::WorldSize) : Canvas(Frame::WorldSize, world.background);
    drawn.Draw(batches.subspan(steps.kept), {}, drawn.Whole());
    return drawn;
}

// Two triangles that share the diagonal from a to c. All corners take the middle of the texture,
// so a quad shows a single point of it.
void addQuad(Batch& batch, const Rect& area, Color32 color) {
    const Vec2 a = area.min;
    const Vec2 b{area.max.x, area.min.y};
    const Vec2 c = area.max;
    const Vec2 d{area.min.x, area.max.y};
    for (const Vec2& corner : {a, b, c, a, c, d})
        batch.vertices.push_back({corner, {0.5f, 0.5f}, color});
}

constexpr int Tile = 32;
constexpr glm::ivec2 Tiles{10, 12};

/// Tiles of three colours from two tiles beyond the view's bottom left, moved by `offset`. `recolour` may change a
/// tile's colour by its column and row, or leave the tile out with `Unset`.
Batch ground(Vec2 offset = {}, const std::function<Color32(glm::ivec2, Color32)>& recolour = {},
             const std::shared_ptr<const Texture>& texture = Texture::White()) {
    constexpr std::array Palette{Red, Green, Blue};
    Batch batch{.texture = texture};
    for (int row = 0; row < Tiles.y; ++row) {
        for (int column = 0; column < Tiles.x; ++column) {
            // A column adds 1 and a row adds 2, neither a multiple of 3, so tiles side by side
            // differ in colour and a picture that is off by one tile is noticed.
            Color32 color = Palette[static_cast<std::size_t>(column + 2 * row) % Palette.size()];
            if (recolour)
                color = recolour({column, row}, color);
            if (color == Unset)
                continue;
            // Column 2, row 2 sits on the view's origin: tile (5, 7) starts at (3 * 32, 5 * 32) =
            // (96, 160) before the offset.
            const Vec2 corner = Vec2(column - 2, row - 2) * static_cast<float>(Tile) + offset;
            addQuad(batch, {corner, corner + static_cast<float>(Tile)}, color);
        }
    }
    return batch;
}

Batch sprite(Vec2 at, Color32 color = Color32{}) {
    Batch batch{.texture = Texture::White()};
    addQuad(batch, {at, at + Vec2(20, 30)}, color);
    return batch;
}

TEST(KeptPicture, WhatTheStepsLeaveIsTheWorldAsIfDrawnWhole) {
    const std::shared_ptr<Texture> sheet = Texture::FromPicture(Picture(1, 1));
    const auto none = [](int, const Steps&) {};
    // For scenarios whose first batch is the ground: from the second frame on it alone comes from
    // the kept picture, and what follows it is drawn each frame.
    const auto keepsTheGround = [](int frame, const Steps& steps) {
        if (frame > 0) {
            EXPECT_EQ(steps.kept, 1u);
        }
    };
    const struct {
        const char* what;
        std::function<World(int)> world;
        /// Of the steps of each frame, beyond what they leave.
        std::function<void(int, const Steps&)> expect;
    } scenarios[]{
        {"ground that holds still", [](int) { return World{{ground()}}; },
         [](int frame, const Steps& steps) {
             // Nothing is kept in the first frame. The second draws the ground into the picture,
             // and from then on it is only copied out.
             EXPECT_EQ(steps.kept, frame > 0 ? 1u : 0u);
             EXPECT_EQ(steps.fresh, frame == 1);
             EXPECT_TRUE(steps.redrawn.empty());
         }},
        {"a tile that animates",
         [](int frame) {
             return World{{ground({}, [frame](glm::ivec2 tile, Color32 color) {
                 return tile == glm::ivec2{5, 7} ? ((frame / 4) % 2 != 0 ? Green : Red) : color;
             })}};
         },
         [](int frame, const Steps& steps) {
             if (frame > 1) {
                 EXPECT_FALSE(steps.fresh);
                 // An assertion rather than an expectation: on failure it leaves this lambda
                 // before redrawn[0] is read below.
                 ASSERT_EQ(steps.redrawn.size(), frame % 4 == 0 ? 1u : 0u);
             }
             if (frame % 4 == 0 && frame > 0) {
                 // Where the tile lies in the picture, a pixel more a side.
                 EXPECT_EQ(steps.redrawn[0].origin, glm::ivec2(3 * Tile - 1, 5 * Tile - 1) + steps.shift);
                 EXPECT_EQ(steps.redrawn[0].size, glm::ivec2(Tile + 2));
             }
         }},
        {"more tiles that animate than areas are drawn again",
         [](int frame) {
             return World{{ground({}, [frame](glm::ivec2 tile, Color32 color) {
                 // Five even columns in two rows make ten scattered tiles, yet a single area is
                 // expected for them all.
                 const bool animated = tile.x % 2 == 0 && (tile.y == 5 || tile.y == 8);
                 return animated && (frame / 4) % 2 != 0 ? Color32{} : color;
             })}};
         },
         [](int frame, const Steps& steps) {
             if (frame > 1) {
                 EXPECT_EQ(steps.redrawn.size(), frame % 4 == 0 ? 1u : 0u);
             }
         }},
        {"a change over most of the ground",
         [](int frame) {
             return World{{ground({}, [frame](glm::ivec2 tile, Color32 color) {
                 // Frame 3 recolours 100 of the 120 tiles and frame 4 turns them back, so both
                 // differ from the frame before; for a change this large no areas are listed.
                 return frame == 3 && tile.y < 10 ? Color32{} : color;
             })}};
         },
         [](int frame, const Steps& steps) {
             if (frame == 3 || frame == 4) {
                 EXPECT_TRUE(steps.redrawn.empty());
             }
         }},
        {"a tile that slides over a gap",
         [](int frame) {
             Batch batch = ground({}, [](glm::ivec2 tile, Color32 color) {
                 return tile.y == 6 && (tile.x == 3 || tile.x == 4) ? Unset : color;
             });
             // The gap runs from x = 32 to 96. The tile starts at 32, 40 and 48 in turn, so it
             // stays inside the gap and uncovers a strip it held before.
             const Vec2 corner(32 + 8 * ((frame / 4) % 3), 4 * Tile);
             addQuad(batch, {corner, corner + static_cast<float>(Tile)}, Green);
             return World{{batch}};
         },
         [](int frame, const Steps& steps) {
             if (frame > 1) {
                 EXPECT_EQ(steps.redrawn.size(), frame % 4 == 0 ? 1u : 0u);
             }
         }},
        {"a view that walks by whole pixels, out of the picture and on",
         [](int frame) {
             return World{{ground({-4.0f * static_cast<float>(frame), 1.0f * static_cast<float>(frame)})}};
         },
         keepsTheGround},
        {"a view that moves by half a pixel now and then",
         [](int frame) {
             // The offset grows at frames 3, 6 and 9 to 0.5, 1 and 1.5, so it is whole only now
             // and then. How this is planned is left open; only the picture is compared.
             const int halves = frame / 3;
             return World{{ground({0.5f * static_cast<float>(halves), 0})}};
         },
         none},
        {"a sprite that walks over the ground",
         [](int frame) {
             return World{{ground(), sprite({100.0f + static_cast<float>(frame), 200})}};
         },
         keepsTheGround},
        {"a view that follows a sprite",
         [](int frame) {
             return World{{ground({-4.0f * static_cast<float>(frame), 0}), sprite({150, 280})}};
         },
         keepsTheGround},
        {"a sprite between pixels that holds still",
         [](int) {
             return World{{ground(), sprite({100.5f, 200.25f}, Green)}};
         },
         keepsTheGround},
        {"a background that changes",
         [](int frame) {
             return World{{ground({}, [](glm::ivec2 tile, Color32 color) { return tile.x == 7 ? Unset : color; })},
                          frame % 4 < 2 ? Blue : Green};
         },
         [](int frame, const Steps& steps) {
             // The colour switches at each even frame after the first, and what was kept over the
             // old one has to be given up.
             if (frame % 2 == 0) {
                 EXPECT_EQ(steps.kept, 0u);
             }
         }},
        {"a sheet that is painted anew",
         [&sheet](int frame) {
             // The vertices and the texture pointer stay the same; only the texture itself is
             // touched, and that alone must drop what was kept.
             if (frame == 5)
                 sheet->Edit();
             return World{{ground({}, {}, sheet)}};
         },
         [](int frame, const Steps& steps) {
             if (frame == 5) {
                 EXPECT_EQ(steps.kept, 0u);
             }
         }},
        {"a tile that comes and goes",
         [](int frame) {
             World world{{ground(), sprite({40, 40})}};
             // Present in frames 2 and 7 only. As the last quad of the ground's batch it covers
             // the tile beneath, which has to return once the quad is gone.
             if (frame % 5 == 2)
                 addQuad(world.batches[0], {{64, 64}, {96, 96}}, Color32{});
             return world;
         },
         none},
    };

    for (const auto& [what, makeWorld, expect] : scenarios) {
        SCOPED_TRACE(what);
        // The plan and the canvas are a pair: Plan relies on its earlier steps having been carried
        // out on this canvas, in order. Both therefore start anew with each scenario and live
        // through all its frames.
        KeptPicture planned;
        Canvas kept(Frame::CulledSize);
        const Rect culled{-Vec2(Frame::CullMargin), Frame::WorldSize + Frame::CullMargin};
        for (int frame = 0; frame < 12; ++frame) {
            const World world = makeWorld(frame);
            const Steps steps = planned.Plan(world.batches, world.background.ToColor(), culled);
            expect(frame, steps);
            Canvas whole(Frame::WorldSize, world.background);
            whole.Draw(world.batches, {}, whole.Whole());
            ASSERT_EQ(carryOut(steps, world, kept).Differing(whole), 0u) << "frame " << frame;
        }
    }
}

} // namespace
} // namespace Engine
