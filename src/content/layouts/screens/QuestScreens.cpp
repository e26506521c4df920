/*
 * Builds the quest board's menu, the list of offers and the list of accepted quests. Both lists
 * use questLine() for the button, the picture, the kind and the name, and then fill the room it
 * answers with a reward or with progress. The menu's order is one below that of the lists, so it
 * can stay open beneath them.
 */
#include "content/layouts/Interface.hpp"
#include "content/layouts/kit/Kit.hpp"
#include "core/DirectorMain.hpp"
#include "ui/quests/CanvasQuestBoard.hpp"
#include "ui/quests/CanvasQuestBoardMenu.hpp"
#include "ui/quests/CanvasQuestReceived.hpp"
#include "ui/quests/QuestLines.hpp"

namespace Deepcall::Layout {
namespace {

// The body is 208 high. The menu insets it by 8 above and below, and two rows with a gap of 16
// then get (208 - 16 - 16) / 2 = 88 each.
constexpr Vec2 MenuWindow{DialogWidth, WindowChrome + 208};
/// The lists open over the menu.
constexpr int MenuOrder = CanvasOrder::Screen - 1;

GameObject& kindMark(Box box_, std::string symbol_, std::string word_) {
    // A group of its own lets the icon and the word be shown or hidden as one object.
    Box mark = box_.Group(symbol_);
    Icon(mark.CutLeft(48, 4), Symbol(symbol_));
    Label(mark, std::move(word_), Theme::Small, Theme::Heading);
    return mark.Object();
}

/// Answers the room below the quest's name.
Box questLine(QuestLine& line_, Box box_) {
    // Narrows only this function's copy of the box, so the caller's `box_` still spans the whole
    // entry.
    line_.pButtonBack = &LineButton(box_);
    line_.pAssetButton = &PictureCell(box_.CutLeft(box_.Size().y, 12));
    const Box kind = box_.CutRight(100);
    // Both marks are built in the same place, so only one of them should show for a quest.
    line_.pTypeBattle = &kindMark(kind, "QuestBattle", "討伐");
    line_.pTypeCorrect = &kindMark(kind, "QuestCorrect", "納品");
    line_.pTextName = &Label(box_.Row(0, 2, 0));
    return box_.Row(1, 2, 0);
}

void offerLine(Box box_) {
    auto& line = box_.Object().Add<QuestBoardLine>();
    Box reward = questLine(line, box_);
    Label(reward.CutLeft(48), "報酬", Theme::Small, Theme::Muted);
    // Gets the whole rest of the row before the icon is cut from it, and so shares its place with
    // the icon and the amount below. A line should show either this text or those.
    line.pTextReward = &Label(reward, "", Theme::Small, Theme::Good);
    const Box icon = reward.CutLeft(32, 4);
    // The coin and the gem share one box as well.
    line.pImageAmountGold = &Icon(icon, Symbol("Coin"));
    line.pImageAmountGem = &Icon(icon, Symbol("Gem"));
    line.pTextRewardAmount = &Label(reward, "", Theme::Small, Theme::Good);
    line.pImageDisable = &LineVeil(box_);
}

void receivedLine(Box box_) {
    auto& line = box_.Object().Add<QuestReceivedLine>();
    Box progress = questLine(line, box_);
    // The text is cut off first, and the gauge stretches over what is left. The inset of 8 makes
    // it thinner than the row.
    line.pProgressText = &Label(progress.CutRight(112), "", Theme::Small, Theme::Plain, Anchor::Center);
    line.pProgressGage = &Gauge(progress.Inset(0, 8), Theme::Progress);
    line.pImageDisable = &LineVeil(box_);
}

void choice(Box box_, std::string_view symbol_, std::string caption_, Action click_, Tone tone_) {
    const Button& button = TextButton(box_, std::move(caption_), std::move(click_), tone_);
    Icon(Box(button).Inset({16, 0, 0, 4}).CutLeft(Theme::TouchSize), Symbol(symbol_));
}

CanvasQuestBoardMenu& menu() {
    auto& menu = NewScreen<CanvasQuestBoardMenu>("CanvasQuestBoardMenu", MenuOrder);
    const Box body = Window(menu, "クエスト掲示板", MenuWindow).Inset(40, 8);
    choice(
        body.Row(0, 2, 16), "Quest", "クエストを受ける", [&menu] { menu.OnClickReceive(); }, Tone::Primary);
    choice(
        body.Row(1, 2, 16), "QuestCorrect", "クエストを報告する", [&menu] { menu.OnClickReport(); }, Tone::Plain);
    return menu;
}

CanvasQuestBoard& board() {
    auto& board = NewScreen<CanvasQuestBoard>("CanvasQuestBoard");
    const ListWindow window =
        ListScreen(board, "募集中のクエスト", {"今は募集中のクエストがありません", "Scroll"}, offerLine);
    board.pList = &window.list;
    board.pButtonReceive = &MainButton(window.footer, "受注", [&board] { board.OnPushedReceive(); });
    return board;
}

CanvasQuestReceived& received() {
    auto& screen = NewScreen<CanvasQuestReceived>("CanvasQuestReceived");
    const ListWindow window =
        ListScreen(screen, "受注中のクエスト", {"受注しているクエストはありません", "Scroll"}, receivedLine);
    screen.pList = &window.list;
    // Both trash buttons get a copy of this handler. It captures nothing but the screen, which
    // lives on after this function.
    const auto trash = [&screen] { screen.OnPushedTrash(); };

    // Two versions of the footer lie over each other, each in its own group so that they can be
    // switched whole. This one has a note where the other has the button for reporting.
    const Box anywhere = window.footer.Group("ButtonArea");
    screen.pButtonArea = &anywhere.Object();
    screen.pButtonTrash = &TextButton(anywhere.Column(0, 2), "破棄", trash, Tone::Danger);
    Label(anywhere.Column(1, 2), "報告は地上の掲示板で", Theme::Small, Theme::Muted, Anchor::Center);

    const Box atBoard = window.footer.Group("ButtonAreaBoard");
    screen.pButtonAreaBoard = &atBoard.Object();
    screen.pButtonTrashBoard = &TextButton(atBoard.Column(0, 2), "破棄", trash, Tone::Danger);
    screen.pButtonReport = &TextButton(
        atBoard.Column(1, 2), "報告", [&screen] { screen.OnPushedReport(); }, Tone::Primary);
    return screen;
}

} // namespace

void BuildQuestScreens(DirectorMain& director_) {
    director_.pCanvasQuestBoardMenu = &menu();
    director_.pCanvasQuestBoard = &board();
    director_.pCanvasQuestReceived = &received();
}

} // namespace Deepcall::Layout
