/*
 * Builds the book of defeated monsters: a ListScreen() whose lines show a picture, a name, a count
 * and a row of stars, with one button in the footer to collect rewards.
 */
#include "content/layouts/Interface.hpp"
#include "content/layouts/kit/Kit.hpp"
#include "core/DirectorMain.hpp"
#include "ui/screens/CanvasMemoryBook.hpp"
#include "ui/screens/MemoryLine.hpp"

namespace Deepcall::Layout {
namespace {

constexpr float StarSize = 32;

void memoryLine(Box box_) {
    auto& line = box_.Object().Add<MemoryLine>();
    line.pButtonBack = &LineButton(box_);
    line.pImageEnemy = &Icon(box_.CutLeft(box_.Size().y));

    // One star's width for each milestone. The stars are cut without gaps, so they fill the row
    // exactly if pImageStar is as long as Milestones.
    const Box rewards = box_.CutRight(StarSize * Milestones.size());
    Box stars = rewards.Row(0, 2, 0);
    // `star` must be a reference, or the icons would be stored in copies and lost.
    for (Ref<Image>& star : line.pImageStar)
        star = &Icon(stars.CutLeft(StarSize, 0));
    line.pTextComplete = &Label(rewards.Row(1, 2, 0), "報酬あり！", Theme::Small, Theme::Good, Anchor::Center);
    line.pTextName = &Label(box_.Row(0, 2, 0));
    line.pTextCount = &Label(box_.Row(1, 2, 0), "", Theme::Small, Theme::Muted);
}

} // namespace

void BuildMemoryBook(DirectorMain& director_) {
    auto& book = NewScreen<CanvasMemoryBook>("CanvasMemoryBook");
    const ListWindow window =
        ListScreen(book, "討伐の記録", {"モンスターを倒すと、ここに記録されます", "Book"}, memoryLine);
    book.pList = &window.list;
    book.pButtonCollect = &MainButton(window.footer, "報酬を受け取る", [&book] { book.OnClickCollect(); });
    director_.pCanvasMemoryBook = &book;
}

} // namespace Deepcall::Layout
