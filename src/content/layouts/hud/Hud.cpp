/*
 * Lays out the play screen: a top band with place, lantern and purse, a bottom band with shortcuts
 * and buttons, and the field between them with status icons, small hero panels, target line and
 * banners. BuildHud cuts the two bands from the screen and passes the rest to the overlays. Many
 * widgets start hidden, and some share one spot; the pointers stored in CanvasControl and its
 * helper components let the running HUD show, place and fill them.
 */
#include "content/layouts/Interface.hpp"
#include "content/layouts/kit/Windows.hpp"
#include "core/DirectorMain.hpp"
#include "engine/ui/Canvas.hpp"
#include "ui/hud/BagButtons.hpp"
#include "ui/hud/BattleBanner.hpp"
#include "ui/hud/CanvasControl.hpp"
#include "ui/hud/HeroMiniPanel.hpp"
#include "ui/hud/StatusIcons.hpp"
#include "ui/hud/TargetLine.hpp"

namespace Deepcall::Layout {
namespace {

// The camera centres the leader between the bands. Their heights, also with a second row of shortcuts, must differ
// by a multiple of 4, or it stands between two pixels of the art.
constexpr float TopBandHeight = 96;
// Against the top band's 96 this differs by 16, a multiple of 4 as the rule asks.
constexpr float BottomBandHeight = 80;
constexpr Margins ShortcutPadding{0, 12, 0, 4};
constexpr float FieldMargin = 4;

constexpr Vec2 WideButtonSize{84, 72};
constexpr Vec2 BagButtonSize{64, 72};
constexpr Vec2 CounterSize{36, 28};
constexpr Vec2 FaceIconSize{56, 56};
constexpr float FaceIconRise = 8;
constexpr float CaptionHeight = 24;
constexpr Vec2 OilGaugeSize{14, 34};
constexpr Vec2 StatusIconSize{44, 44};
constexpr Vec2 MiniPanelSize{112, 48};
constexpr Vec2 TargetLineSize{400, 44};
constexpr Vec2 BannerSize{460, 60};
/// What is kept free for the hero panels, above the target line.
constexpr float MiniPanelRows = 52;
// Ties the field layout to HudTopReach, which is declared elsewhere: 96 + 4 + 2 * 52 + 44 = 248.
// Changing one of these heights alone stops the build until the other side follows.
static_assert(TopBandHeight + FieldMargin + 2 * MiniPanelRows + TargetLineSize.y == HudTopReach);

Box shadedTag(Box box_) {
    return Backdrop(box_, "Tag", Colors::White.WithAlpha(Theme::Shade.a));
}

/// What a button shows: an icon that stands out over its top, and a word below. Answers the group of both.
GameObject& face(Box box_, std::string_view symbol_, std::string caption_) {
    // Icon and word share one object, so a button with two states can carry two faces and swap
    // them with a single SetActive on each.
    const Box group = box_.Group("Face");
    Icon(group.At(Anchor::Top, FaceIconSize, {0, FaceIconRise}), Symbol(symbol_));
    Label(shadedTag(group.Inset(6).CutBottom(CaptionHeight)), std::move(caption_), Theme::Small, Theme::Plain,
          Anchor::Center);
    return group.Object();
}

Button& command(Box box_, std::string name_, std::string_view symbol_, std::string caption_, Action click_) {
    Button& button = BlankButton(box_, std::move(name_), std::move(click_));
    face(Box(button), symbol_, std::move(caption_));
    return button;
}

void locationPlaque(CanvasControl& hud_, Box box_) {
    const Box plaque = Frame(box_, "Plaque").Inset(12, 6);
    hud_.pTextFloor = &Paragraph(plaque, "", Theme::Large, Theme::Plain, Anchor::Center);
    // The owner rows lie over the floor text in the same plaque and start hidden; both shown with
    // text at once would overlap.
    hud_.pTextOtherOwner = &Hidden(Label(plaque.Row(0, 2, 0), "オーナー", Theme::Small, Theme::Muted));
    hud_.pTextOtherOwnerName = &Hidden(Label(plaque.Row(1, 2, 0), "", Theme::Small));
}

void lanternAndReturn(CanvasControl& hud_, Box box_) {
    // Lantern and return button occupy the same spot and both start hidden, so showing one calls
    // for hiding the other.
    const Box place = box_.At(Anchor::Bottom, WideButtonSize);
    hud_.pButtonLantern = &Hidden(BlankButton(place, "Lantern", [&hud_] { hud_.OnPushedLantern(); }));
    const Box lantern(*hud_.pButtonLantern);
    hud_.pGageLantern = &Gauge(lantern.At(Anchor::TopRight, OilGaugeSize, {-6, -8}), Theme::Progress);
    hud_.pGageLantern->pFill->pFill = Image::Fill::FromBottom;
    hud_.pImageLanternOff = &face(lantern, "LanternOff", "灯り");
    hud_.pImageLanternOn = &face(lantern, "LanternOn", "灯り");
    hud_.pImageLanternOn->SetActive(false);
    hud_.pButtonReturn = &Hidden(command(place, "Return", "Return", "帰還", [&hud_] { hud_.OnPushedReturn(); }));
}

RectTransform& topBand(CanvasControl& hud_, Box box_) {
    // The margins above and below sum to TopBandHeight - PurseSize.y, so the content is exactly as
    // high as the purse.
    Box band =
        Frame(box_, "Band").Inset({PurseMargin, PurseMargin, PurseMargin, TopBandHeight - PurseSize.y - PurseMargin});
    // As wide as the purse on the right, which keeps the lantern in the middle of the band.
    locationPlaque(hud_, band.CutLeft(PurseSize.x));
    const Box purse = Frame(band.CutRight(PurseSize.x), "Plaque").Inset(10, 6);
    hud_.pTextGold = &GoldAmount(purse.Row(0, 2, 0));
    hud_.pTextGems = &GemAmount(purse.Row(1, 2, 0));
    Rule(band.Inset(2 * Theme::Gap, 0));
    // A visit hides the lantern, which leaves room for the owner's portrait.
    hud_.pImageOtherAvatar = &Hidden(Icon(band.Column(0, 2)));
    lanternAndReturn(hud_, band);
    return RectOf(band.Object());
}

// Makes one icon per condition, hidden and all in the same spot; the layout group added at the end
// sets them in a column. Icons tied to a buff go into pBuffIcons with their type, while the other
// four have fields of their own.
LayoutGroup& statusColumn(Box box_) {
    const Box column = box_.Group("Status");
    auto& status = column.Object().Add<StatusIcons>();
    const auto icon = [&](const std::string& name) {
        Image& image = Hidden(Icon(column.Centered(StatusIconSize), Symbol("Status" + name)));
        image.Object().pName = "Status" + name;
        return &image;
    };
    const auto buff = [&](Buff::Type type, const std::string& name) {
        status.pBuffIcons.push_back({type, icon(name)});
    };

    status.pStatusFood = icon("Food");
    status.pStatusSpawnUp = icon("SpawnUp");
    // The potion icons show what is resisted, the opposite of the potion's name: ColdPot against
    // flame, HotPot against ice.
    buff(Buff::Type::ColdPot, "ResistFlame");
    buff(Buff::Type::HotPot, "ResistIce");
    status.pStatusFlame = icon("Flame");
    status.pStatusIce = icon("Ice");
    buff(Buff::Type::SpeedPot, "SpeedPot");
    buff(Buff::Type::PowerPot, "PowerPot");
    buff(Buff::Type::Paralyze, "Paralyze");
    buff(Buff::Type::Frozen, "Frozen");
    buff(Buff::Type::Poison, "Poison");
    buff(Buff::Type::Guard, "Guard");
    buff(Buff::Type::Aegis, "Aegis");
    buff(Buff::Type::Refrect, "Refrect");
    return column.Object().Add<LayoutGroup>(LayoutGroup::Kind::Column, Vec2{2, 2});
}

void miniPanel(GameObject& object_) {
    Box box = shadedTag(Box::Root(object_, MiniPanelSize)).Inset({0, 2, 6, 2});
    auto& panel = object_.Add<HeroMiniPanel>();
    panel.pImageHero = &Portrait(box.CutLeft(MiniPanelSize.y, 0));
    panel.pGageHP = &Gauge(box.Inset(0, 6).Row(0, 2, 4), Theme::Hp);
    panel.pGageMP = &Gauge(box.Inset(0, 6).Row(1, 2, 4), Theme::Mp);
}

void targetLine(CanvasControl& hud_, Box box_) {
    // The component sits on the HUD object, not on the panel, so it is not switched off along with
    // the panel it shows.
    auto& line = hud_.Object().Add<TargetLine>();
    const Box panel = shadedTag(box_);
    line.pTargetLinePanel = &panel.Object();
    line.pTargetLinePanel->SetActive(false);
    line.pTargetLineText = &Label(panel.Inset(Theme::Gap, 0), "", Theme::Body, Theme::Plain, Anchor::Center);
}

BattleBanner& banner(Box box_, std::string word_) {
    Box ribbon = Backdrop(box_, "Banner").Inset({46, 4, 46, 12});
    auto& banner = ribbon.Object().Add<BattleBanner>();
    // A gap of 48 between the columns keeps the middle free for the icon, and the two words are
    // aligned towards it.
    banner.pTextRight = &Label(ribbon.Column(1, 2, 48), "バトル！", Theme::Large);
    banner.pTextLeft = &Label(ribbon.Column(0, 2, 48), std::move(word_), Theme::Large, Theme::Plain, Anchor::Right);
    Icon(ribbon, Symbol("QuestBattle"));
    return Hidden(banner);
}

void fieldOverlays(CanvasControl& hud_, Box field_) {
    Image& shade = Hidden(field_.Create("FieldClient").Add<Image>(nullptr, Theme::Shade.WithAlpha(0.25f)));
    // The shade lies over the field, so without this it would swallow the taps meant for what is
    // below.
    shade.pCatchesTouches = false;
    hud_.pFieldClient = &shade.Object();

    Box area = field_.Inset(FieldMargin);
    hud_.pStatusLayoutGroup = &statusColumn(area);
    hud_.pMiniHeroes = &area.Create("MiniHeroes").Add<LayoutGroup>(LayoutGroup::Kind::Grid, Vec2{4, 4});
    hud_.pMiniHeroes->pCellSize = MiniPanelSize;
    hud_.pHeroMiniPanelPrefab = Template("HeroMiniPanel", miniPanel);

    // The cut piece itself is dropped; this skips the 104 reserved for the hero panels so that the
    // target line comes below them, as the static_assert counts on.
    area.CutTop(2 * MiniPanelRows, 0);
    targetLine(hud_, area.CutTop(TargetLineSize.y).Centered(TargetLineSize));
    const Box place = area.At(Anchor::Top, BannerSize);
    hud_.pRareBattleUI = &banner(place, "レア");
    hud_.pSpecialBattleUI = &banner(place, "スペシャル");
}

Text& counterOn(const Button& button_) {
    const Box tag = Frame(Box(button_).At(Anchor::TopRight, CounterSize, {2, 14}), "Plaque");
    return Label(tag, "", Theme::Small, Theme::Plain, Anchor::Center);
}

void bagRow(CanvasControl& hud_, Box band_) {
    const Box row = band_.Centered({band_.Size().x - Theme::Gap, BagButtonSize.y}).Group("Bags");
    hud_.pBagsLayoutGroup = &row.Object().Add<LayoutGroup>(LayoutGroup::Kind::Row, Vec2{4, 4});
    auto& bags = row.Object().Add<BagButtons>();
    hud_.pBagButtons = &bags;

    const Box place = row.Centered(BagButtonSize);
    bags.pButtonQuest = &Hidden(command(place, "Quest", "Quest", "依頼", [&hud_] { hud_.OnClickQuest(); }));
    bags.pQuestCounter = &counterOn(*bags.pButtonQuest);
    for (int no = 0; no < BagButtons::MaxBags; ++no) {
        // no is copied because the handler runs after the loop has ended. Handlers count bags from
        // 0 and names from 1: the first button is Bag1 and calls OnPushedBag(0).
        const auto open = [&hud_, no] { hud_.OnPushedBag(no); };
        bags.pButtonBag[no] = &Hidden(command(place, "Bag" + std::to_string(no + 1), "Bag", "荷物", open));
        bags.pBagCounter[no] = &counterOn(*bags.pButtonBag[no]);
    }
}

/// The HUD puts the buttons where the player's hand wants them.
void bottomBand(CanvasControl& hud_, Box box_) {
    const Box band = Frame(box_, "Shelf");
    // Pinned to a corner with an explicit size, so the HUD can resize the band while running, for
    // instance for a second row of shortcuts.
    hud_.pGraysheetBottom = &RectOf(band.Object()).Place(Anchor::BottomLeft, {}, band.Size());

    hud_.pShortcutRectTransform = &RectOf(band.Create("Shortcuts")).Place(Anchor::BottomLeft, {}, band.Size());
    hud_.pShortcuts = &hud_.pShortcutRectTransform->Object().Add<LayoutGroup>(LayoutGroup::Kind::Grid);
    hud_.pShortcuts->pPadding = ShortcutPadding;

    const Box place = band.Centered(WideButtonSize);
    hud_.pButtonParty = &command(place, "Party", "Party", "仲間", [&hud_] { hud_.OnPushedParty(); });
    hud_.pButtonAddon = &Hidden(command(place, "Addon", "Addon", "設置", [&hud_] { hud_.OnPushedAddon(); }));
    hud_.pButtonFollowMode = &Hidden(BlankButton(place, "Follow", [&hud_] { hud_.OnPushedFollow(); }));
    hud_.pImageFollowOn = &face(Box(*hud_.pButtonFollowMode), "Follow", "追従");
    hud_.pImageStayOn = &face(Box(*hud_.pButtonFollowMode), "Stay", "待機");
    hud_.pImageStayOn->SetActive(false);
    bagRow(hud_, band);
}

} // namespace

void BuildHud(DirectorMain& director_) {
    auto& hud = ScreenCanvas("CanvasControl", CanvasOrder::Hud, false).Add<CanvasControl>();
    hud.pRectTransform = &RectOf(hud);
    Box screen(hud);
    const Box top = screen.CutTop(TopBandHeight, 0);
    const Box bottom = screen.CutBottom(BottomBandHeight, 0);
    fieldOverlays(hud, screen);
    // Must run before pGraysheetBottom is copied to the director below, since it sets that
    // pointer.
    bottomBand(hud, bottom);

    director_.pCanvasControl = &hud;
    director_.pGraySheetTop = &topBand(hud, top);
    // The look position is the top band's rect itself, so moving or resizing that band affects it
    // too.
    director_.pLookPosition = director_.pGraySheetTop;
    director_.pGraySheetBottom = hud.pGraysheetBottom;
}

} // namespace Deepcall::Layout
