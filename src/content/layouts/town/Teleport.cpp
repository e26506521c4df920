/*
 * Builds the teleport window, whose list of floors can be shown in two ways, priced in gold and
 * stones or in gems. Both line layouts start from floorLine and use the same TransMenuLine; the
 * gold one furnishes the list, and the gems one is kept beside it as a second template. The
 * footer's button calls OnPushChangeDisp to change the way of paying.
 */
#include "content/layouts/town/TownScreens.hpp"
#include "town/screens/CanvasTrans.hpp"

namespace Deepcall::Layout {
namespace {

constexpr float GoWidth = 112;
constexpr float GoldWidth = 124;
constexpr float StonesWidth = 84;
constexpr float PriceGap = 24;
constexpr float PurseHeight = 56;
constexpr float PurseGoldWidth = 200;
constexpr float ToggleWidth = 340;
constexpr const char* GemsAdvice = "ジェムでお支払いなら、\n転送石もお仲間の賃金もいりません。";

/// Two amounts stand side by side here, so each keeps close to its own icon.
Text& nearIcon(Text& amount_) {
    amount_.pAlign = Anchor::Left;
    return amount_;
}

Text& stoneAmount(Box box_) {
    return nearIcon(Amount(box_, ItemIcon(Master::Resource::Type::Transtone)));
}

// The box is taken by reference, so the inset and the button's cut carry over to the caller, which
// places its amounts in the rest.
TransMenuLine& floorLine(Box& box_) {
    auto& line = box_.Object().Add<TransMenuLine>();
    // Added before the inset, so the line's skin spans the full entry and the contents stay within
    // it.
    box_.Object().Add<Image>(Skin("Line"));
    box_ = box_.Inset({20, 8, 8, 8});
    line.pButtonGo = &TextButton(box_.CutRight(GoWidth), "転送", {}, Tone::Primary);
    return line;
}

void goldLine(Box box_) {
    // Cuts run from the right, so the line reads name, gold, stones, button.
    TransMenuLine& line = floorLine(box_);
    line.pTextTranstone = &stoneAmount(box_.CutRight(StonesWidth));
    line.pTextGold = &nearIcon(GoldAmount(box_.CutRight(GoldWidth)));
    line.pTextName = &Label(box_);
}

void gemsLine(Box box_) {
    TransMenuLine& line = floorLine(box_);
    // In this layout pTextTranstone holds the price in gems, and pTextGold is not set.
    line.pTextTranstone = &nearIcon(GemAmount(box_.CutRight(StonesWidth)));
    line.pTextName = &Label(box_);
}

/// The holdings of the two ways of paying share one panel.
void purse(CanvasTrans& screen_, Box box_) {
    Box row = Panel(box_).Inset(Theme::Gap, 0);
    Label(row.CutLeft(Theme::TouchSize), "所持", Theme::Body, Theme::Muted);
    // Cut from a copy, so the row stays whole and the gems lie over the other two amounts. From
    // the right end, stones take 124 and a gap 24, so the 200 of the gems reach 200 - 148 = 52
    // into the gold. Showing both ways of paying at once would overprint them.
    screen_.pTextGems = &nearIcon(GemAmount(Box(row).CutRight(PurseGoldWidth)));
    screen_.pTextStone = &stoneAmount(row.CutRight(GoldWidth, PriceGap));
    screen_.pTextGold = &nearIcon(GoldAmount(row.CutRight(PurseGoldWidth)));
}

} // namespace

void BuildTeleport(DirectorMain& director_) {
    auto& screen = NewScreen<CanvasTrans>("CanvasTrans");
    Box body = Window(screen, "転送サービス", [&screen] { screen.Hide(); });
    TextButton(Footer(body).Centered({ToggleWidth, Theme::ButtonHeight}), "支払い方法を切り替える",
               [&screen] { screen.OnPushChangeDisp(); });
    screen.pTextInfo = &Keeper(body, Master::Npc::Type::Transmage, GemsAdvice);
    purse(screen, body.CutTop(PurseHeight));
    screen.pList = &List(body, ListGeometry::Lines(), {"転送できるフロアがまだありません", "Stairs"}, goldLine);
    // Needs the list that the line above has just made.
    screen.pGemsLinePrefab = EntryTemplate(*screen.pList, gemsLine);
    director_.pCanvasTrans = &screen;
}

} // namespace Deepcall::Layout
