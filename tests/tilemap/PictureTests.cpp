/*
 * Renders maps into an offscreen window and compares the captured pixels with expected colours.
 * The fixture paints the tile sheet in two colours and sets up a camera, each test lays out a map,
 * and Shot runs one frame before it captures, so that changes made just before are in the picture.
 * Red stands for the first column of the sheet, blue for a later animation frame, and black for
 * pixels that nothing lights or covers.
 */
#include "engine/platform/Window.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/Light.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/RectTransform.hpp"
#include "tilemap/MapFixture.hpp"

namespace Tessary {
namespace {

constexpr Color32 Red{255, 0, 0, 255};
constexpr Color32 Blue{0, 0, 255, 255};
constexpr Color32 Black{0, 0, 0, 255};

/// The sheet's first column of tiles is red and the rest blue; a camera looks at the middle of the map.
class OnScreen : public MapFixture {
protected:
    OnScreen() {
        Picture& sheet = set->material->mainTexture->Edit();
        for (int y = 0; y < sheet.height; ++y) {
            for (int x = 0; x < sheet.width; ++x)
                sheet.At(x, y) = x < 32 ? Red : Blue;
        }
        GameObject::Create("Camera").Add<Camera>().Object().SetPosition({8.3f, 8.1f});
    }

    Picture Shot() {
        runtime.Step();
        return mWindow->Capture(1);
    }

private:
    // Built after the base fixture with its runtime and destroyed before it, as the members of a
    // derived class are.
    std::unique_ptr<Window> mWindow = Window::OpenOffscreen({64, 64});
};

TEST_F(OnScreen, ALayerHasNoSeamsAndStepsThroughItsFramesUnderALight) {
    wall->animation = 2;
    wall->animationFrameRate = 3;
    map.Object().SetLocalPosition({-24, -24});
    map.Resize(64, 64, Map::HorizontalPivot::Left, Map::VerticalPivot::Bottom);
    map.FillTile({0, 0}, 64, 64, wall, 0, true, false);
    Put({33, 33}, floor);
    EXPECT_TRUE(Shot() == Picture(Screen::Width, Screen::Height, Red));

    // Lets the wall's animation move on from the red column, so that the lit picture is blue.
    for (int frame = 0; frame < 25; ++frame)
        runtime.Step();
    Lighting::SetAmbient(Colors::Black);
    Camera::Main()->Object().Add<Light>().pIntensity = 3;
    const Picture lit = Shot();
    EXPECT_GT(lit.At(lit.width / 2, lit.height / 2).b, 200);
    EXPECT_EQ(lit.At(0, 0), Black);
}

TEST_F(OnScreen, OnACanvasEveryChunkLiesWhereItsCellsAre) {
    GameObject& canvas = Canvas::Create("Canvas", 0).Object();
    GameObject& object = RectTransform::Create("Minimap", canvas).Place(Anchor::BottomLeft, {}, {}).Object();
    object.SetLocalScale(10);
    Map& minimap = object.Add<Map>();
    minimap.Resize(64, 1, Map::HorizontalPivot::Left, Map::VerticalPivot::Bottom);
    minimap.SetTileSet(set);
    // At scale 10, cell 40 spans the pixels 400 to 409, so 405 falls inside it and 395 in the
    // empty cell 39.
    minimap.PutTile({40, 0}, floor, 0, {}, false, false, false);
    const Picture picture = Shot();
    EXPECT_EQ(picture.At(405, picture.height - 5), Red);
    EXPECT_EQ(picture.At(395, picture.height - 5), Black);
}

} // namespace
} // namespace Tessary
