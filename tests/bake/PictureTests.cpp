/*
 * Writes small SVG sources and a palette into a temporary folder, turns them into sprites, and
 * checks pixels, pivots, index lines and error messages. Two paths run through the fixture. Draw
 * loads the sources and paints the Item sprites in memory, and some tests hand these on to
 * PackAtlas for a sheet with its index. BakeArt runs the whole bake into the output folder, where
 * reuse and removal of files can be seen. Sources stay on disk between calls within a test, so a
 * later call also reads what was written earlier.
 */
#include "bake/art/ArtSteps.hpp"
#include "bake/art/Atlas.hpp"
#include "bake/common/Text.hpp"
#include "engine/base/Required.hpp"
#include "support/TempFolder.hpp"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <map>

namespace Bake {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr Pixel Ink = 0xFF010101;

// Shade of the palette's red row, counted from 0 to 4: red(2) is 0xFF100000 + 0x200000 =
// 0xFF300000, the third entry. A fill such as red2 names the same shade.
constexpr Pixel red(int tone) {
    return 0xFF100000 + (tone << 20);
}

// Steps by 0x10 per tone, so blue(4) is 0xFF000050, the last entry of the blue row.
constexpr Pixel blue(int tone) {
    return 0xFF000010 + (tone << 4);
}

class Pictures : public testing::Test {
protected:
    Pictures() {
        // Ink, red and blue above repeat these hex values, so both sides have to change together.
        WriteFile(mFolders.sources / "art/palette.txt", "ink 010101\n"
                                                        "red 100000 200000 300000 400000 500000\n"
                                                        "blue 000010 000020 000030 000040 000050\n");
    }

    void Write(const std::string& file, const std::string& content) {
        WriteFile(mFolders.sources / "art" / file, "<svg>\n" + content + "\n</svg>");
    }

    // Replaces Item/a.svg on each call, while parts written under shared/ stay and can still be
    // referred to.
    std::vector<Sprite> Draw(const std::string& content) {
        Write("Item/a.svg", content);
        const Library library(mFolders.sources / "art");
        return PaintSprites(PlanSprites(library, "Item"), library.Colours());
    }

    Outcome BakeArt(std::string_view toolVersion = "1") {
        const Planner planners[] = {PlanArt};
        return BakeAll(planners, mFolders, toolVersion);
    }

    Deepcall::Testing::TempFolder mRoot;
    // Built from mRoot.Path(), so mRoot has to stay declared first: members are initialised in
    // declaration order.
    Folders mFolders{mRoot.Path() + "/sources", mRoot.Path() + "/baked"};
};

TEST_F(Pictures, AShapeIsLitFromTheTopLeftAndOutlinedEvenWhenMirrored) {
    // The square covers columns 2 to 7. Mirrored about x = 16 it starts at 32 - 8 = 24, which
    // gives the two left edges tested below.
    const Image image = Draw(R"(<sprite name="A"><rect x="2" y="2" width="6" height="6" fill="red" mirror="16"/>
                                </sprite>)")[0]
                            .image;
    for (const int left : {2, 24}) {
        std::vector<Pixel> row;
        // Ten pixels, from left - 2 to left + 7: clear, outline, six of the shape, outline, clear.
        // The light tone 3 is on the left of the mirrored copy too, so the shading must not be
        // mirrored along with the shape.
        for (int x = left - 2; x < left + 8; ++x)
            row.push_back(image.Get(x, 4));
        EXPECT_THAT(row, ElementsAre(0, Ink, red(3), red(2), red(2), red(2), red(2), red(1), Ink, 0));
    }
}

TEST_F(Pictures, OnlySoftSpritesHaveHalfClearPixels) {
    for (const Sprite& sprite : Draw(R"(<sprite for="soft=0,1" name="$soft" soft="$soft">
                                          <circle cx="16" cy="16" r="9.3" fill="red2"/></sprite>)")) {
        bool isBlurred = false;
        // Alpha 0 and 255 both leave remainder 0, so any other result means a partly clear pixel.
        for (int x = 0; x < 32; ++x)
            isBlurred = isBlurred || AlphaOf(sprite.image.Get(x, 12)) % 255 != 0;
        EXPECT_EQ(isBlurred, sprite.name == "1");
    }
}

TEST_F(Pictures, FramesMoveAndRecolourASharedPartAroundAFixedPivot) {
    Write("shared/parts.svg", R"(<g id="rig" href="$slot" default="cloth=red" at="{n*2} {-n}"/>
                                 <frames id="walk"><frame for="n=1..2" name="D$n"/></frames>)");
    // Two sprites times two frames give A_D1, A_D2, B_D1 and B_D2, in that order. The frame
    // supplies n, the sprite's own set replaces the default cloth, and $slot pulls in the dot.
    const auto sprites = Draw(R"(<pixels id="dot" key="c=cloth3">c</pixels>
        <g box="-8 -8 16 16" pivot="0 0" trim="1" outline="none" frames="#walk" set="slot=#dot">
          <sprite name="A" href="#rig"/><sprite name="B" href="#rig" set="cloth=blue-1"/></g>)");
    ASSERT_EQ(sprites.size(), 4u);
    EXPECT_EQ(sprites[0].image, Image(1, 1, red(3)));
    // The key asks for cloth3, and blue-1 shifts the tone by one: 3 - 1 = 2.
    EXPECT_EQ(sprites[3].image, Image(1, 1, blue(2)));
    EXPECT_EQ(sprites[3].name, "B_D2");
    // For n = 2 the dot sits at (4, -2), and trimming leaves just that pixel. The pivot (0, 0) is
    // 4 to the left of it, hence -4. Vertically the pivot counts upwards from the image's bottom
    // edge at y = -1, and y = 0 is one below that, hence -1.
    EXPECT_EQ(sprites[3].pivotX, -4);
    EXPECT_EQ(sprites[3].pivotY, -1);
}

TEST_F(Pictures, ATightSpriteStoresWhatIsVisibleAndKeepsItsBoxAndPivot) {
    struct Case {
        const char* setting;
        int width, height;
        double pivotX, pivotY;
        // Margins cut off at the left, top, right and bottom. With tight they add up to the box
        // again: 3 + 2 + 3 = 8 across and 2 + 3 + 3 = 8 down. With trim they are lost and stay
        // zero.
        std::array<int, 4> rim;
    };
    // A 2 × 3 block at (3, 2) of an 8 × 8 box, pivoted at its middle.
    const Case cases[] = {
        {"", 8, 8, 4, 4, {}},
        {R"(trim="1")", 2, 3, 1, 1, {}},
        {R"(tight="1")", 2, 3, 1, 1, {3, 2, 3, 3}},
    };
    for (const auto& [setting, width, height, pivotX, pivotY, rim] : cases) {
        const auto sprites = Draw(fmt::format(R"(<sprite name="A" box="0 0 8 8" outline="none" {}>
                                                   <rect x="3" y="2" width="2" height="3" fill="red2"/></sprite>)",
                                              setting));
        const Sprite& sprite = sprites.at(0);
        EXPECT_EQ(sprite.image.Width(), width) << setting;
        EXPECT_EQ(sprite.image.Height(), height) << setting;
        // Measured from the bottom left of the stored picture: the block starts at x = 3 and ends
        // at y = 5, so the middle (4, 4) becomes (1, 1).
        EXPECT_EQ(sprite.pivotX, pivotX) << setting;
        EXPECT_EQ(sprite.pivotY, pivotY) << setting;
        EXPECT_EQ(sprite.rim, rim) << setting;
    }
}

TEST_F(Pictures, BeyondACutSideTheSheetIsClearAndBeyondAWholeSideItRepeatsTheEdge) {
    auto sprites =
        Draw(R"(<sprite name="A" box="0 0 2 2" outline="none"><rect width="2" height="2" fill="red2"/></sprite>)");
    // Set by hand, so that the left side alone counts as cut.
    sprites[0].rim = {1, 0, 0, 0};
    const Atlas atlas = Engine::Required(PackAtlas(sprites));
    const auto fields = Split(Split(atlas.index, "\n").at(0));
    EXPECT_THAT(atlas.index, testing::EndsWith(" 1 0 0 0 0\n"));
    const int x = stoi(fields[1]), y = stoi(fields[2]);
    // The picture is 2 wide, so x - 1 and x + 2 are the first pixels outside it.
    EXPECT_EQ(atlas.image.Get(x - 1, y), 0u);
    EXPECT_EQ(atlas.image.Get(x + 2, y), red(2));
    EXPECT_EQ(atlas.image.Get(x, y - 1), red(2));
}

TEST_F(Pictures, BlendsAndEdgesActOnWhatLiesBeneath) {
    // The layers act in document order on five red pixels. The edge darkens the red in column 1
    // from tone 2 to 0. The erasing layer clears column 3, so the later inside layer finds
    // something beneath it in column 4 alone, and columns 3 and 5 stay clear.
    const Image image = Draw(R"(<sprite name="A" outline="none"><pixels key="r=red2">rrrrr</pixels>
        <pixels key="b=blue2" edge="2">b</pixels><pixels key="b=blue2" blend="erase">...b</pixels>
        <pixels key="b=blue4" blend="inside">...bbb</pixels></sprite>)")[0]
                            .image;
    std::vector<Pixel> row(6);
    for (int x = 0; x < 6; ++x)
        row[x] = image.Get(x, 0);
    EXPECT_THAT(row, ElementsAre(blue(2), red(0), red(2), 0, blue(4), 0));
}

TEST_F(Pictures, ABadSourceIsReportedWithItsPlaceAndReason) {
    const std::pair<std::string, std::string> cases[] = {
        {R"(<sprite name="A"><rect fill="mauve"/></sprite>)", "a.svg:2: the colour \"mauve\" is not in the palette"},
        {R"(<sprite name="A" href="#hat"/>)", "a.svg:2: there is no part \"#hat\""},
        {R"(<g id="a"/><g id="a"/><sprite name="A" href="#a"/>)", "\"#a\" is both at"},
        {R"(<sprite id="a" name="A" href="#a"/>)", "a part uses itself"},
        {R"(<sprite name="A$n"/>)", "the variable \"n\" is not set"},
        {R"(<sprite name="A" at="{1/0} 0"/>)", "{1/0} cannot be worked out"},
        {R"(<sprite name="A" pivot="1"/>)", "must be 2 number(s)"},
        {R"(<sprite name="A" for="n=1,2"/>)", "\"A\" is declared twice"},
        {R"(<sprite name="A"><pixels>x</pixels></sprite>)", "\"x\" is not in the key"},
        {R"(<sprite name="A"><square/></sprite>)", "<square> cannot be drawn"},
        {R"(<sprite name="A" box="0 0 3000 1"/>)", "Item: the sprites do not fit"},
        {R"(<sprite name="A">)", "a.svg: "},
    };
    for (const auto& [source, message] : cases) {
        Write("Item/a.svg", source);
        // The second run must give the same single error again: a failed sheet must not be taken
        // for one that is up to date.
        for (int attempt = 0; attempt < 2; ++attempt)
            EXPECT_THAT(BakeArt().errors, ElementsAre(HasSubstr(message))) << source;
    }
}

TEST_F(Pictures, TheIndexLeadsBackToEachPicture) {
    const auto sprites = Draw(R"(<sprite for="n=1..40" name="S$n" box="0 0 {n+4} {45-n}" border="1 2 3 4">
                                   <circle r="$n" fill="red"/></sprite>)");
    const Atlas atlas = Engine::Required(PackAtlas(sprites));
    const auto lines = Split(atlas.index, "\n");
    ASSERT_EQ(lines.size(), sprites.size());
    // After name and position come size, pivot, border, rim and the opaque flag. The pivot
    // defaults to the middle: 5 / 2 = 2.5 and 44 / 2 = 22.
    EXPECT_THAT(lines[0], testing::EndsWith(" 5 44 2.5 22 1 2 3 4 0 0 0 0 0"));
    for (std::size_t index = 0; index < lines.size(); ++index) {
        const auto fields = Split(lines[index]);
        const Area area{stoi(fields[1]), stoi(fields[2]), stoi(fields[3]), stoi(fields[4])};
        EXPECT_EQ(atlas.image.Cropped(area), sprites[index].image) << lines[index];
    }
}

TEST_F(Pictures, TheIndexSaysWhetherTheMiddleSliceAndTheRingThatSmoothingReadsAreOpaque) {
    // With a border of 2 the middle slice spans columns and rows 2 to 5, and the ring around it
    // reaches 1 to 6. ClearRim fills 1 to 6 and passes; ClearRing fills 2 to 5 and fails. Without
    // a border the middle is the whole picture, where column 7 is clear.
    const auto sprites = Draw(R"(<g box="0 0 8 8" outline="none">
        <sprite name="Whole" border="2 2 2 2"><rect width="8" height="8" fill="red"/></sprite>
        <sprite name="ClearRim" border="2 2 2 2"><rect x="1" y="1" width="6" height="6" fill="red"/></sprite>
        <sprite name="ClearRing" border="2 2 2 2"><rect x="2" y="2" width="4" height="4" fill="red"/></sprite>
        <sprite name="Unbordered"><rect width="7" height="8" fill="red"/></sprite></g>)");
    std::map<std::string, std::string> opaque;
    for (const auto& line : Split(Engine::Required(PackAtlas(sprites)).index, "\n"))
        opaque[Split(line).front()] = Split(line).back();
    EXPECT_THAT(opaque, ElementsAre(testing::Pair("ClearRim", "1"), testing::Pair("ClearRing", "0"),
                                    testing::Pair("Unbordered", "0"), testing::Pair("Whole", "1")));
}

TEST_F(Pictures, OnlyWhatChangedIsBakedAgainAndWhatLostItsSourceIsRemoved) {
    const Path atlas = mFolders.output / "Images/Item.png", other = mFolders.output / "Images/Field.png";
    Write("shared/parts.svg", R"(<circle id="ball" r="9" fill="red"/>)");
    Write("Item/a.svg", R"(<sprite name="A" href="#ball"/>)");
    Write("Field/a.svg", R"(<sprite name="Rock"/>)");
    // Item and Field make one sheet each; the shared folder holds parts and adds none.
    EXPECT_EQ(BakeArt().baked, 2);
    EXPECT_EQ(BakeArt().baked, 0);

    const std::string first = ReadFile(atlas);
    std::filesystem::remove(atlas);
    EXPECT_EQ(BakeArt().baked, 1);
    EXPECT_EQ(ReadFile(atlas), first);

    // Item refers to the ball and Field does not, so one sheet is baked again.
    Write("shared/parts.svg", R"(<circle id="ball" r="9" fill="blue"/>)");
    EXPECT_EQ(BakeArt().baked, 1);
    EXPECT_NE(ReadFile(atlas), first);
    EXPECT_EQ(BakeArt("2").baked, 2);

    EXPECT_TRUE(std::filesystem::exists(other));
    // The file still exists but declares no sprite, which is enough for its sheet to go. Repeating
    // version 2 keeps the version from being a reason to bake.
    Write("Field/a.svg", "");
    BakeArt("2");
    EXPECT_FALSE(std::filesystem::exists(other));
}

} // namespace
} // namespace Bake
