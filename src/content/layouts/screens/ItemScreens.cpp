/*
 * Builds the bag and the popup that shows one item alone or beside a worn one. The bag's buttons
 * call its ItemContainer directly. The popup holds two windows, one for comparing and one for a
 * single item, and a pair of detail panes that belong to neither, so the same panes serve both.
 * The windows come first, because the panes take their place from one and their size from the
 * other.
 */
#include "content/layouts/Interface.hpp"
#include "content/layouts/kit/Kit.hpp"
#include "core/DirectorMain.hpp"
#include "ui/hud/CanvasControl.hpp"
#include "ui/screens/CanvasContainer.hpp"
#include "ui/screens/CanvasItemDetail.hpp"

namespace Deepcall::Layout {
namespace {

constexpr float BagDetailHeight = 408;
constexpr float PaneHeight = 300;
// The two uses cancel out: the panes hang 116 below the top of the room, and the worn pane is
// lifted by the same 116, so its top edge meets the top of the room.
constexpr Vec2 WornPanePosition{0, 116};
// Adding the chrome makes the body of this window exactly as high as one pane.
constexpr Vec2 SingleWindow{FullWindow.x, PaneHeight + WindowChrome};
constexpr Vec2 CompareWindow{FullWindow.x, 864};
constexpr float HeroNameWidth = 200;

CanvasContainer& bagScreen() {
    auto& screen = NewScreen<CanvasContainer>("CanvasContainer");
    Box body = Window(screen, "バッグ");
    const Box footer = Footer(body);
    ItemContainer& grid = ItemGridWithDetail(body, BagDetailHeight);
    screen.pItemContainer = &grid;

    // `grid` is itself a reference, so the handlers hold on to the component and not to a local of
    // this function.
    TextButton(footer.Column(0, 4), "整理", [&grid] { grid.Sort(); });
    TextButton(footer.Column(1, 4), "一括処分", [&grid] { grid.OnClickPriceTrash(); });
    grid.pButtonTrash = &TextButton(
        footer.Column(2, 4), "捨てる", [&grid] { grid.OnPushedTrash(); }, Tone::Danger);
    grid.pButtonUse = &TextButton(
        footer.Column(3, 4), "使う", [&grid] { grid.OnPushedUse(); }, Tone::Primary);
    // Shares the last column with the button for using an item and starts hidden. Showing both at
    // once would lay one over the other.
    grid.pButtonEquip = &Hidden(TextButton(
        footer.Column(3, 4), "装備", [&grid] { grid.OnPushedEquip(); }, Tone::Primary));
    return screen;
}

/// Answers the room for the two panes.
Box compareWindow(CanvasItemDetail& popup_) {
    Box body = Window(popup_, "装備の比較", CompareWindow);
    popup_.pCompareWindow = &body.Object();
    Box heroes = body.CutTop(StripHeight);
    popup_.pTextHeroName = &Heading(heroes.CutRight(HeroNameWidth));
    popup_.pList = &List(heroes, ListGeometry::Strip(), "", FurnishHeroButton);

    const Box footer = Footer(body);
    Label(footer.Column(0, 2), "顔をタップして仲間を選択", Theme::Small, Theme::Muted, Anchor::Center);
    // The hint and both comparing buttons lie in the same half of the footer, so no more than one
    // of the buttons should show at a time.
    popup_.pButtonCompareAcc1 =
        &TextButton(footer.Column(0, 2), "装飾1と比較", [&popup_] { popup_.CompaireAcc1(true); });
    popup_.pButtonCompareAcc2 =
        &TextButton(footer.Column(0, 2), "装飾2と比較", [&popup_] { popup_.CompaireAcc2(true); });
    popup_.pButtonEquip = &TextButton(
        footer.Column(1, 2), "装備する", [&popup_] { popup_.Equip(); }, Tone::Primary);
    return body;
}

CanvasItemDetail& itemDetail() {
    auto& popup = NewScreen<CanvasItemDetail>("CanvasItemDetail", CanvasOrder::ItemDetail);
    const Box room = compareWindow(popup);
    const Box single = Window(popup, "アイテム詳細", SingleWindow);
    popup.pSingleWindow = &single.Object();

    // The panes lie over whichever window is shown, and count their positions from where a single one stands.
    const Box panes = room.At(Anchor::Top, single.Size(), -WornPanePosition).Group("Panes");
    // Taken out of the comparing window so that hiding it does not hide the panes. Keep::World
    // leaves them where they stand.
    panes.Object().SetParent(&popup.Object(), Keep::World);
    // The body lies off the middle of its frame, as its margins are 64 above and 28 below: (64 -
    // 28) / 2 = 18 units. An object made in the body measures this, and the frame is then shifted
    // by as much, so that its body falls on the panes.
    const float bodyOffset = single.Create("Body").Position().y - single.Object().Position().y;
    single.Object().SetPosition(panes.Object().Position() - Vec2{0, bodyOffset});

    popup.pItemDetail = &DetailPane(panes);
    popup.pItemDetailOrg = &DetailPane(panes.At(Anchor::Center, panes.Size(), WornPanePosition));
    popup.pItemDetailOrg->pPleaseSelect->pText = "この部位には何も着けていません";
    return popup;
}

} // namespace

void BuildItemScreens(DirectorMain& director_) {
    director_.pCanvasControl->pCanvasContainer = &bagScreen();
    director_.pCanvasItemDetail = &itemDetail();
}

} // namespace Deepcall::Layout
