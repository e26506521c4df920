/*
 * Builds the party screen, the tavern and the picker for fallen heroes, and hands them to the
 * director. The party and the picker share heroTile() through tileList(), while the party and the
 * tavern share heroDetail(). The builders for tiles and lines are passed to List(), which runs
 * them through its entry template, so they may rely on nothing but the box they get.
 * pCanvasControl must be set beforehand, as the party screen is stored in it.
 */
#include "content/layouts/Interface.hpp"
#include "content/layouts/kit/Kit.hpp"
#include "core/DirectorMain.hpp"
#include "ui/hud/CanvasControl.hpp"
#include "ui/screens/CanvasGraveSelector.hpp"
#include "ui/screens/CanvasHeroEmploy.hpp"
#include "ui/screens/CanvasParty.hpp"
#include "ui/screens/HeroPanel.hpp"

namespace Deepcall::Layout {
namespace {

// Two tiles and the side margins take 2 * 284 + 2 * 6 = 580 units. The well offers 632 - 2 * 18 -
// 2 * 4 = 588, so there is little room to widen a tile.
constexpr Vec2 TilePitch{284, 124};
// Less two rims of 4 and the top margin of 8, 314 units remain: two rows of 124 and about half of
// a third.
constexpr float TileListHeight = 330;
constexpr float CandidateHeight = 96;
constexpr float PropertyHeight = 36;
constexpr Color UnderlineColor = Color::Hex(0x442a20);
constexpr float GaugeHeight = 12;
constexpr Vec2 GraveWindow{FullWindow.x, 720};

void heroTile(Box box_) {
    auto& tile = box_.Object().Add<HeroPanel>();
    // The entry's box shrinks to its padding here, and all that follows is cut from the smaller
    // box.
    tile.pButton = &LineButton(box_);
    const Box figure = box_.CutLeft(72);
    tile.pHeroImage = &Figure(figure, "Hero");
    tile.pLeaderBadge = &Icon(figure.At(Anchor::TopLeft, {32, 32}, {-6, 2}), Skin("Crown")).Object();

    box_ = box_.Inset({0, 2, 4, 6});
    tile.pHeroName = &Label(box_.CutTop(34, 0));
    // Cuts from the bottom stack upwards: MP is cut first and stands lowest, HP comes above it,
    // and the level and the job share what is left below the name.
    tile.pGageMP = &Gauge(box_.CutBottom(GaugeHeight, 4), Theme::Mp);
    tile.pGageHP = &Gauge(box_.CutBottom(GaugeHeight, 4), Theme::Hp);
    tile.pLevel = &Label(box_.CutRight(70, 0), "", Theme::Small, Theme::Heading, Anchor::Right);
    tile.pJobName = &Label(box_, "", Theme::Small, Theme::Muted);
}

ListView& tileList(Box box_, SelectionCursor::Style cursor_, EmptyNote hint_) {
    return List(box_, {TilePitch, {6, 8}, cursor_}, std::move(hint_), heroTile);
}

void propertyLine(Box box_) {
    auto& line = box_.Object().Add<PropertyLine>();
    box_ = box_.Inset({12, 0, 8, 0});
    box_.At(Anchor::Bottom, {box_.Size().x, 2}).Create("Underline").Add<Image>(nullptr, UnderlineColor);
    line.pKey = &Label(box_.CutLeft(212, 0), "", Theme::Small, Theme::Muted);
    line.pValue = &Label(box_, "", Theme::Body, Theme::Plain, Anchor::Right);
}

AtlasAttachImage& holdStar(const Button& button_) {
    Box face = Box(button_).Inset({4, 6, 4, 8});
    Label(face.CutBottom(24, 0), "ホールド", Theme::Small, Theme::Plain, Anchor::Center);
    return Figure(face, "Common");
}

// `detail` refers to the component, which belongs to its object; the struct owns nothing. `column`
// is a copy that the caller may cut further.
struct DetailWithRoom {
    HeroDetail& detail;
    /// What is left below the figure.
    Box column;
};

/// While nobody is chosen, the hint fills `empty_`.
DetailWithRoom heroDetail(Box box_, Box empty_, Action hold_) {
    // `box_` and `empty_` may differ. The party passes as `empty_` its body from before the footer
    // was cut, while the tavern passes the same box twice.
    const Box group = box_.Group("HeroDetail");
    auto& detail = group.Object().Add<HeroDetail>();
    const Box empty = Frame(empty_, "Well");
    Notice(empty, {"冒険者をタップすると、能力が出ます", "Hero"});
    detail.pPleaseSelect = &empty.Object();

    Box body = group.Group("Status");
    detail.pDetailScrollView = &body.Object();
    // The column is filled from the top with the figure and the hold button. Its rest goes back to
    // the caller, and the properties take the room to its right.
    Box column = body.CutLeft(NicheSize.x);
    const NicheControls niche = Niche(column.CutTop(NicheSize.y));
    detail.pDetailStandImage = &niche.figure;
    detail.pDetailTextLevel = &niche.caption;
    detail.pDetailButtonHold = &BlankButton(column.CutTop(Theme::ButtonHeight), "Hold", std::move(hold_));
    detail.pDetailButtonHoldImage = &holdStar(*detail.pDetailButtonHold);
    detail.pProperties = &List(body, ListGeometry::Lines(PropertyHeight), "", propertyLine);
    return {detail, column};
}

CanvasParty& partyScreen() {
    auto& screen = NewScreen<CanvasParty>("CanvasParty");
    Box body = Window(screen, "パーティ");
    screen.pList =
        &tileList(body.CutTop(TileListHeight), SelectionCursor::ForCells, {"パーティに誰もいません", "Hero"});
    // The buttons are hidden while nobody is chosen, so the hint takes their room too.
    const Box empty = body;
    const Box footer = Footer(body);
    screen.pButtonLeader = &TextButton(footer.Column(0, 2), "リーダーにする", [&screen] { screen.OnSetLeader(); });
    screen.pButtonEquip = &TextButton(
        footer.Column(1, 2), "装備", [&screen] { screen.OnClickEquip(); }, Tone::Primary);

    auto [detail, column] = heroDetail(body, empty, [&screen] { screen.OnClickHold(); });
    // `detail` is bound to a reference, so this is the address of the component itself and stays
    // good after the function returns.
    screen.pDetail = &detail;
    screen.pButtonDismiss = &TextButton(
        Footer(column), "解雇", [&screen] { screen.OnClickDismiss(); }, Tone::Danger);
    return screen;
}

void candidateLine(Box box_) {
    auto& line = box_.Object().Add<HeroEmployLine>();
    line.pButtonBg = &LineButton(box_);
    line.pHeroImage = &Figure(box_.CutLeft(80), "Hero");
    // Cut off before the texts are laid out, so that neither the name nor the job runs under the
    // star.
    line.pButtonStar = &ClearButton(box_.CutRight(80), "Star");
    line.pButtonStarImage = &Figure(Box(*line.pButtonStar), "Common");
    line.pHeroName = &Label(box_.Row(0, 2, 0), "", Theme::Large);
    line.pJobName = &Label(box_.Row(1, 2, 0), "", Theme::Small, Theme::Muted);
}

CanvasHeroEmploy& tavern() {
    auto& screen = NewScreen<CanvasHeroEmploy>("CanvasHeroEmploy");
    Box body = Window(screen, "酒場");
    // The fee is written into the caption once, when the screen is built.
    const std::string caption = "雇う (" + std::to_string(CanvasHeroEmploy::HiringFee) + " G)";
    screen.pButtonEmploy = &MainButton(Footer(body), caption, [&screen] { screen.OnClickEmploy(); });

    Box header = body.CutTop(Theme::LabelHeight + 4, 0).Inset(Theme::Gap, 0);
    screen.pTextHold = &Amount(header.CutRight(112), Symbol("Star_On"));
    Label(header, "星を付けた冒険者は酒場に残ります", Theme::Small, Theme::Muted);
    // The list is 4.5 * 96 = 432 high. Its rims take 8 of that, so 424 units show four whole lines
    // and 40 units of a fifth.
    screen.pList = &List(body.CutTop(4.5f * CandidateHeight), {{0, CandidateHeight}, {}, SelectionCursor::ForLines},
                         {"今は誰も来ていないようです", "Mug"}, candidateLine);
    screen.pDetail = &heroDetail(body, body, [&screen] { screen.OnClickHold(); }).detail;
    return screen;
}

CanvasGraveSelector& graveSelector() {
    auto& picker = NewScreen<CanvasGraveSelector>("CanvasGraveSelector", CanvasOrder::Picker);
    Box body = Window(picker, "眠れる冒険者", GraveWindow);
    picker.pButtonSelect = &MainButton(Footer(body), "選択", [&picker] { picker.OnPushedSelect(); });
    picker.pList = &tileList(body, SelectionCursor::ForLines, {"倒れた冒険者はいません", "Grave"});
    return picker;
}

} // namespace

void BuildHeroScreens(DirectorMain& director_) {
    // BuildEquipScreens() reads this pointer, so it can only run after this.
    director_.pCanvasControl->pCanvasParty = &partyScreen();
    director_.pCanvasHeroEmploy = &tavern();
    director_.pCanvasGraveSelector = &graveSelector();
}

} // namespace Deepcall::Layout
