/*
 * Builds the screen that moves items between a container and the bag. From top to bottom it has
 * the container's grid, a row of four move buttons, the bag's grid and the strip of bags, so
 * storing points up and taking out points down. The buttons hand their work to the screen's click
 * methods.
 */
#include "content/layouts/town/TownScreens.hpp"
#include "town/screens/CanvasItemExchanger.hpp"

namespace Deepcall::Layout {
namespace {

constexpr float ArrowSize = 32;

void moveButtons(CanvasItemExchanger& screen_, Box row_) {
    int column = 0;
    // Each call takes the next of four columns, so the order of the calls is the order from left
    // to right. The member pointer is copied into the button's action because it is a parameter
    // that ends with the call.
    const auto add = [&](const char* name, const char* arrow, const char* verb, const char* amount,
                         void (CanvasItemExchanger::*click)()) {
        Button& button = BlankButton(row_.Column(column++, 4), name, [&screen_, click] { (screen_.*click)(); });
        Box face = Box(button).Inset({12, 6, 8, 12});
        Icon(face.CutLeft(ArrowSize, 0), Skin(arrow));
        Label(face.Row(0, 2, 0), amount, Theme::Small, Theme::Heading, Anchor::Center);
        Label(face.Row(1, 2, 0), verb, Theme::Small, Theme::Plain, Anchor::Center);
        return &button;
    };
    screen_.pButtonUp = add("Up", "ArrowUp", "しまう", "全部", &CanvasItemExchanger::OnClickUp);
    screen_.pButtonUpOne = add("UpOne", "ArrowUp", "しまう", "１個", &CanvasItemExchanger::OnClickUpOne);
    screen_.pButtonDownOne = add("DownOne", "ArrowDown", "取り出す", "１個", &CanvasItemExchanger::OnClickDownOne);
    screen_.pButtonDown = add("Down", "ArrowDown", "取り出す", "全部", &CanvasItemExchanger::OnClickDown);
}

} // namespace

void BuildStorageChest(DirectorMain& director_) {
    auto& screen = NewScreen<CanvasItemExchanger>("CanvasItemExchanger");
    Box body = Window(screen, "収納");
    screen.pContainerList = &BagStrip(body.CutBottom(StripHeight));
    // Must be worked out after the strip is cut and before the grid is, because Size shrinks with
    // the body. Two grids, the buttons and two gaps fill the height: with, say, 700 of height,
    // buttons of 60 and gaps of 10, a grid gets 320 - 10 = 310, and 310 + 10 + 60 + 10 + 310 =
    // 700.
    const float gridHeight = (body.Size().y - Theme::ButtonHeight) / 2 - Theme::Gap;
    screen.pContainerFrom = &PlainItemGrid(body.CutTop(gridHeight), "Crate");
    moveButtons(screen, body.CutTop(Theme::ButtonHeight));
    screen.pContainerTo = &PlainItemGrid(body);
    director_.pCanvasItemExchanger = &screen;
}

} // namespace Deepcall::Layout
