/*
 * Builds the online market and the adverts on one host object, and stores the ad controller and
 * the three market screens in the director. The screens share a single MarketLink, which is
 * created before them because they take it by reference. Both stalls use the same kind of line,
 * while the advert board has its own. The line builders give their buttons no action and only
 * record them in the line's pointers.
 */
#include "content/online/Online.hpp"

#include "content/layouts/kit/Kit.hpp"
#include "core/DirectorMain.hpp"
#include "online/AdController.hpp"
#include "online/screens/CanvasAdBoard.hpp"
#include "online/screens/CanvasSeller.hpp"
#include "online/screens/CanvasShopkeeper.hpp"

namespace Deepcall {
namespace {

using namespace Layout;

constexpr float ActionWidth = 104;
constexpr float SoldWidth = 84;
constexpr float PortraitSize = 96;
constexpr float AdvertLineHeight = 100;
/// Room for the three lines of the price too.
constexpr float ListingDetailHeight = DetailHeight + 32;

// The button has a fixed size and is centred in its box, so it looks the same in lines of
// different heights.
Button& actionButton(Box box_, std::string caption_, Tone tone_ = Tone::Primary) {
    return TextButton(box_.Centered({ActionWidth, Theme::TouchSize}), std::move(caption_), {}, tone_);
}

/// The goods' picture, with their name over their total beside it.
void goods(ListingLine& line_, Box box_, int rows_) {
    line_.pAssetButton = &PictureCell(box_.CutLeft(Theme::TouchSize));
    line_.pTextName = &Label(box_.Row(0, rows_, 0));
    Box second = box_.Row(1, rows_, 0);
    // The place for the sold mark is cut off even while the mark is hidden, so the price does not
    // shift when it appears.
    line_.pTextSold = &Hidden(Label(second.CutRight(SoldWidth), "売り切れ", Theme::Small, Theme::Bad, Anchor::Right));
    line_.pTextPrice = &Label(second, {}, Theme::Small, Theme::Heading);
}

void stallLine(Box box_) {
    auto& line = box_.Object().Add<ShopItemLine>();
    line.pButtonBack = &LineButton(box_);
    const Box action = box_.CutRight(ActionWidth);
    // The three buttons lie in the same place and start hidden; which one is shown depends on
    // whose item it is and its state. Showing two would stack them.
    line.pButtonSell = &Hidden(actionButton(action, "出品"));
    line.pButtonCorrect = &Hidden(actionButton(action, "回収", Tone::Plain));
    line.pButtonBuy = &Hidden(actionButton(action, "購入"));
    line.pImageAd = &Hidden(Icon(box_.CutRight(40), Skin("Advert")));
    // Comes last, so that the name and price get the width that the button and the advert mark
    // have left.
    goods(line, box_, 2);
}

void slotOfferLine(Box box_) {
    auto& line = box_.Object().Add<ShopSlotBuyLine>();
    line.pButtonBack = &BlankButton(box_.Inset(Theme::Gap, 4), "AddSlot", {});
    // Laid over the button and not over the entry, so the price and caption keep within the
    // button's own edges.
    Box face = Box(*line.pButtonBack).Inset(24, 0);
    line.pTextPrice = &GemAmount(face.CutRight(130));
    Label(face, "販売枠を増やす");
}

void advertLine(Box box_) {
    auto& line = box_.Object().Add<ShopAdItemLine>();
    line.pButtonBack = &LineButton(box_);
    line.pButtonGo = &actionButton(box_.CutRight(ActionWidth), "訪ねる");
    line.pImageAvatar = &Icon(box_.CutRight(Theme::ButtonHeight));
    goods(line, box_, 3);
    // goods has cut its picture from a copy, so the same width is skipped again here to line the
    // seller up under the name and the price. Row 2 is the third one, which goods leaves free.
    line.pTextSeller =
        &Label(box_.Inset({Theme::TouchSize + Theme::Gap, 0, 0, 0}).Row(2, 3, 0), {}, Theme::Small, Theme::Muted);
}

void serverList(MarketScreen& screen_, MarketLink& link_, Box box_, ListGeometry geometry_, EmptyNote hint_,
                EntryBuilder line_) {
    screen_.pLink = &link_;
    screen_.pList = &List(box_, geometry_, std::move(hint_), std::move(line_));
}

/// With a cover that says the list is on its way.
void connectingList(MarketScreen& screen_, MarketLink& link_, Box box_, ListGeometry geometry_, EmptyNote hint_,
                    EntryBuilder line_) {
    serverList(screen_, link_, box_, geometry_, std::move(hint_), std::move(line_));
    // Built after the list and over the same box, so it covers the list. It is an object of its
    // own, which lets the screen hide it without touching the list.
    const Box cover = box_.Group("Connecting");
    Hint(Panel(cover), "通信中…");
    screen_.pConnectingView = &cover.Object();
}

CanvasShopkeeper& ownStall(MarketLink& link_) {
    auto& screen = NewScreen<CanvasShopkeeper>("CanvasShopkeeper");
    Box body = Window(screen, {});
    // The window opens without a title; the text is kept so that the screen can set it.
    screen.pTextTitle = &TitleOf(body);

    Box header = body.CutTop(PortraitSize);
    screen.pImageAvatar = &Icon(header.CutLeft(PortraitSize));
    TextButton(header.CutRight(168).Centered({168, Theme::TouchSize}), "顔を変える",
               [&screen] { screen.OnPushedChangeAvatar(); });
    Paragraph(header, "出品した素材は掲示板に載ります\n売れたら代金を回収しましょう", Theme::Small, Theme::Muted,
              Anchor::Left);

    screen.pItemDetail = &DetailPane(body.CutBottom(ListingDetailHeight));
    connectingList(screen, link_, body, ListGeometry::Lines(), {}, stallLine);
    // The list holds two kinds of line, items and the offer of another slot. The template is made
    // from the list, so pList must already be set.
    screen.pShoptSlotBuyLinePrefab = EntryTemplate(*screen.pList, slotOfferLine);
    return screen;
}

CanvasSeller& otherStall(MarketLink& link_) {
    auto& screen = NewScreen<CanvasSeller>("CanvasSeller");
    Box body = Window(screen, "お店の商品");
    screen.pItemDetail = &DetailPane(body.CutBottom(ListingDetailHeight));
    // No cover is built here, so pConnectingView is not set for this screen.
    serverList(screen, link_, body, ListGeometry::Lines(), {"このお店には商品がありません", "Crate"}, stallLine);
    return screen;
}

CanvasAdBoard& advertBoard(MarketLink& link_) {
    auto& screen = NewScreen<CanvasAdBoard>("CanvasAdBoard");
    connectingList(screen, link_, Window(screen, "広告掲示板"), ListGeometry::Lines(AdvertLineHeight),
                   {"ほかのプレイヤーの広告はまだありません", "Scroll"}, advertLine);
    return screen;
}

AdController& adverts(GameObject& host_) {
    auto& service = host_.Add<AdService>();
    service.pPanel = &ScreenCanvas("Advert", CanvasOrder::Advert, true);
    // The frame spans the whole canvas, and the contents are kept to a centred page within it.
    Box page = Frame(Box(*service.pPanel), "Window").Centered({DialogWidth, 420});
    Label(page.CutTop(Theme::ButtonHeight), "広告", Theme::Large, Theme::Heading, Anchor::Center);
    TextButton(Footer(page).Centered({240, Theme::ButtonHeight}), "スキップ", [&service] { service.Skip(); });
    // The footer is already cut, so this hint stands just above the skip button, and the countdown
    // gets the space between it and the caption.
    Hint(page.CutBottom(Theme::ButtonHeight), "最後まで見ると報酬を受け取れます");
    service.pCountdown = &Label(page, {}, 96, Theme::Plain, Anchor::Center);

    auto& controller = host_.Add<AdController>();
    // The controller reaches the service through this pointer, so the service is made first.
    controller.pService = &service;
    return controller;
}

} // namespace

void BuildOnline(DirectorMain& director_) {
    GameObject& host = GameObject::Create("Online");
    auto& link = host.Add<MarketLink>();
    director_.pAdController = &adverts(host);
    director_.pCanvasShopkeeper = &ownStall(link);
    director_.pCanvasSeller = &otherStall(link);
    director_.pCanvasAdBoard = &advertBoard(link);
}

} // namespace Deepcall
