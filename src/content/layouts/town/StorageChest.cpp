#include "content/layouts/town/TownScreens.hpp"
#include "town/screens/CanvasItemExchanger.hpp"

namespace Deepcall::Layout {
namespace {

constexpr float ArrowSize = 32;

void moveButtons(CanvasItemExchanger& screen_, Box row_) {
    int column = 0;
    const auto add = [&](const char* name, const char* arrow, const char* caption,
                         void (CanvasItemExchanger::*click)()) {
        Button& button = BlankButton(row_.Column(column++, 4), name, [&screen_, click] { (screen_.*click)(); });
        Box face = Box(button).Inset({16, 4, 12, 8});
        Icon(face.CutLeft(ArrowSize, 0), Skin(arrow));
        Label(face, caption, Theme::Body, Theme::Plain, Anchor::Center);
        return &button;
    };
    screen_.pButtonUp = add("Up", "ArrowUp", "全部", &CanvasItemExchanger::OnClickUp);
    screen_.pButtonUpOne = add("UpOne", "ArrowUp", "１個", &CanvasItemExchanger::OnClickUpOne);
    screen_.pButtonDownOne = add("DownOne", "ArrowDown", "１個", &CanvasItemExchanger::OnClickDownOne);
    screen_.pButtonDown = add("Down", "ArrowDown", "全部", &CanvasItemExchanger::OnClickDown);
}

} // namespace

void BuildStorageChest(DirectorMain& director_) {
    auto& screen = NewScreen<CanvasItemExchanger>("CanvasItemExchanger");
    Box body = Window(screen, "収納");
    screen.pContainerList = &BagStrip(body.CutBottom(StripHeight));
    const float gridHeight = (body.Size().y - Theme::ButtonHeight) / 2 - Theme::Gap;
    screen.pContainerFrom = &PlainItemGrid(body.CutTop(gridHeight));
    moveButtons(screen, body.CutTop(Theme::ButtonHeight));
    screen.pContainerTo = &PlainItemGrid(body);
    director_.pCanvasItemExchanger = &screen;
}

} // namespace Deepcall::Layout
