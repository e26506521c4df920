/*
 * Builds the item cells, grids, detail panes and bag browsers that screens share. Each function
 * adds the component that runs the panel, then makes its controls and stores pointers to them in
 * that component's fields, so a control added here must also be wired there. BagBrowser sits at
 * the top: it joins a strip of bags, an item grid with its detail pane and, on request, a skill
 * list. FurnishCell gives the strips and the grids the same kind of cell.
 */
#include "content/layouts/kit/ItemPanels.hpp"

#include "ui/items/SkillContainer.hpp"
#include "ui/widgets/ButtonHeroForSelector.hpp"

namespace Deepcall::Layout {
namespace {

constexpr float LargeCellSize = 80;
constexpr float IconMargin = 8;
constexpr float SocketSize = 14;
constexpr float MarkHeight = 22;
constexpr Vec2 EnhanceMarkSize{46, 20};
constexpr Vec2 LockSize{18, 20};
constexpr float DetailFontSize = 22;
constexpr float DetailLineMargin = 26;
constexpr float AdvertWidth = 190;
constexpr float SkillLineHeight = 64;
/// How far a wall's top lies above its foot.
constexpr float WallRise = 128;
constexpr float ShortWallRise = 64;

// Lays the sockets side by side from the left, 14 wide with no gap. The inset of -2 lets each
// soul's icon spread to 18, over the rim of its socket. Both parts start hidden.
void soulSockets(AssetButton& cell_, Box box_) {
    Box row = box_.Inset(4).CutBottom(SocketSize);
    for (int i = 0; i < AssetButton::SlotCount; ++i) {
        const Box socket = row.CutLeft(SocketSize, 0);
        cell_.pImageSlotBg[i] = &Hidden(Icon(socket, Skin("SoulSocket")));
        cell_.pImageSlot[i] = &Hidden(Icon(socket.Inset(-2)));
    }
}

/// On a dark tag, to be read over golden armour too.
Text& enhanceMark(Box box_) {
    // Tag and text share one object, so hiding the text's object hides the tag too.
    GameObject& object = box_.Create("EnhanceLevel");
    object.Add<Image>(Skin("Tag"), Colors::White.WithAlpha(Theme::Shade.a)).pCatchesTouches = false;
    auto& text = object.Add<Text>("", Theme::Small, Theme::Heading);
    text.pAlign = Anchor::Center;
    return text;
}

// Splits a square of one cell, raised by `rise_` above the box's bottom, into four hidden quarters
// that meet without a gap. Index 0 is top left, 1 top right, 2 bottom left and 3 bottom right.
AssetButton::Quarters wallTop(Box box_, float rise_) {
    const Box top = box_.At(Anchor::Bottom, Vec2{ListGeometry::CellSize}, {0, rise_});
    AssetButton::Quarters quarters;
    for (int i = 0; i < std::ssize(quarters); ++i)
        quarters[i] = &Hidden(Icon(top.Row(i / 2, 2, 0).Column(i % 2, 2, 0)));
    return quarters;
}

/// The picture and the name at the top of a detail pane; leaves the rest in `pane_`.
Box paneHeader(Box& pane_) {
    // The header and its rule take 92 off the pane: 80, a gap of 2, and 10.
    Box header = pane_.CutTop(LargeCellSize, 2);
    Rule(pane_.CutTop(10, 0));
    return header;
}

void detailLines(ItemDetail& detail_, Box box_) {
    detail_.pScroll = &ScrollArea(box_);
    detail_.pDetailContent = detail_.pScroll->pContent;
    // The lambda keeps a copy of the width rather than the box. Lines start with no height and
    // wrap at that width less the margin of 26.
    detail_.pItemDetailLinePrefab = Template("DetailLine", [width = box_.Size().x](GameObject& object) {
        object.Add<RectTransform>().Place(Anchor::TopLeft, {}, {width - DetailLineMargin, 0});
        auto& text = object.Add<Text>("", DetailFontSize, Theme::Plain);
        text.pAlign = Anchor::TopLeft;
        text.pOverflow = Text::Overflow::Wrap;
    });
}

void advertBadge(ItemDetail& detail_, Box box_) {
    detail_.pTextAdTime = &Amount(box_, Skin("Advert"), Theme::Progress);
    detail_.pTextAdTime->pFontSize = Theme::Small;
    // The parent is the group around icon and text, so switching it off hides the whole badge.
    detail_.pAd = detail_.pTextAdTime->Object().Parent();
}

void fillGrid(ItemGrid& grid_, Box box_, std::string emblem_) {
    grid_.pTextTitle = &Heading(box_.CutTop(Theme::LabelHeight, 0));
    grid_.pList =
        &List(box_.Group("Grid"), ListGeometry::Grid(), {"何も入っていません", std::move(emblem_)}, FurnishCell);
}

void skillLine(Box box_) {
    auto& line = box_.Object().Add<EquipSkillLine>();
    line.pButton = &LineButton(box_);
    line.pImageSkill = &Figure(box_.CutLeft(box_.Size().y), "Skill");
    line.pTextSkill = &Label(box_);
}

SkillDetail& skillPane(Box box_) {
    Box pane = Panel(box_);
    auto& detail = pane.Object().Add<SkillDetail>();
    Heading(pane.CutTop(Theme::LabelHeight, 0), "スキル詳細");
    detail.pPleaseSelect = &Notice(pane, {"スキルをタップすると、説明が出ます", "Lens"});
    // The body fills the same area as the notice above. As separate objects, either can be shown
    // without the other.
    Box body = pane.Group("Skill");
    detail.pBody = &body.Object();

    Box header = paneHeader(body);
    detail.pBackItemImage = &Icon(Frame(header.CutLeft(LargeCellSize, 12), "Plaque"));
    detail.pTextName = &Label(header.Row(0, 2, 0), "", Theme::Large);
    detail.pTextMp = &Label(header.Row(1, 2, 0).Column(0, 2), "", Theme::Small, Theme::Mp);
    detail.pTextCoolTime = &Label(header.Row(1, 2, 0).Column(1, 2), "", Theme::Small, Theme::Muted);
    detail.pTextInfo = &Paragraph(body.Inset(Theme::Gap));
    return detail;
}

SkillContainer& skillList(Box box_) {
    Box group = box_.Group("SkillContainer");
    auto& skills = group.Object().Add<SkillContainer>();
    skills.pSkillDetail = &skillPane(group.CutBottom(DetailHeight));
    Heading(group.CutTop(Theme::LabelHeight, 0), "スキル");
    const ListGeometry lines{{0, SkillLineHeight}, {}, SelectionCursor::ForLines};
    skills.pList = &List(group, lines, {"まだスキルを覚えていません", "Skill"}, skillLine);
    return Hidden(skills);
}

} // namespace

// Puts background and button on the entry's own object and the rest in children. Everything but
// the background starts hidden, so a fresh cell looks empty until its AssetButton shows the parts
// it needs.
AssetButton& FurnishCell(Box entry_) {
    GameObject& object = entry_.Object();
    auto& cell = object.Add<AssetButton>();
    cell.pImageBackground = &object.Add<Image>(Symbol("AssetBg"));
    cell.pButton = &object.Add<LongPressButton>();
    cell.pButton->onShortPress = [&cell] { cell.ShortClick(); };
    cell.pButton->onLongPress = [&cell] { cell.LongClick(); };

    cell.pImage = &Hidden(Icon(entry_.Inset(IconMargin)));
    soulSockets(cell, entry_);
    Box marks = entry_.Inset(4, 2);
    cell.pImageLock = &Hidden(Icon(marks.At(Anchor::TopLeft, LockSize, {-2, 0}), Skin("LockSmall")));
    cell.pEnhanceLevel = &Hidden(enhanceMark(entry_.At(Anchor::TopRight, EnhanceMarkSize)));
    cell.pTextStack = &Hidden(Label(marks.CutBottom(MarkHeight), "", Theme::Small, Theme::Plain, Anchor::Right));

    cell.pImageAddonWall = &Hidden(Icon(entry_));
    // Stands the wall on the middle of the cell's bottom edge, with no size yet. Its two possible
    // tops lie 128 and 64 above that edge.
    RectOf(*cell.pImageAddonWall).Place(Anchor::Bottom, {}, {});
    cell.pImageAddonCeil = wallTop(entry_, WallRise);
    cell.pImageAddonCeilShort = wallTop(entry_, ShortWallRise);
    return cell;
}

AssetButton& Cell(Box box_) {
    // Takes the shorter side of the box, but at most 80: a box of 200 by 100 gets a cell of 80. A
    // box smaller than CellSize still gets a full cell, which then sticks out evenly. The clamp
    // needs CellSize to be no more than LargeCellSize.
    const float side = std::clamp(std::min(box_.Size().x, box_.Size().y), ListGeometry::CellSize, LargeCellSize);
    return FurnishCell(box_.Centered(Vec2{side}).Group("Cell"));
}

AssetButton& PictureCell(Box box_) {
    AssetButton& cell = Cell(box_);
    // The cell's icons and level tag let touches through already, so the background is switched
    // off to match.
    cell.pImageBackground->pCatchesTouches = false;
    return cell;
}

void FurnishHeroButton(Box entry_) {
    GameObject& object = entry_.Object();
    auto& button = object.Add<ButtonHeroForSelector>();
    object.Add<Image>(Symbol("AssetBg"));
    button.pButton = &object.Add<Button>();
    button.pAtlasAttachImage = &Portrait(entry_.Inset(4));
}

ItemDetail& DetailPane(Box box_) {
    Box pane = Panel(box_);
    auto& detail = pane.Object().Add<ItemDetail>();
    Box header = paneHeader(pane);

    const Box lock = header.CutRight(Theme::TouchSize).Centered(Vec2{Theme::TouchSize});
    // Lock and unlock lie in the same place. The icon shows the present state and the click
    // changes it, which is why the button that locks wears "Unlock".
    detail.pButtonLock = &IconButton(lock, "Lock", Skin("Unlock"), [&detail] { detail.OnClickLock(); });
    detail.pButtonUnlock = &IconButton(
        lock, "Unlock", Skin("Lock"), [&detail] { detail.OnClickUnlock(); }, Tone::Danger);
    const Box picture = header.CutLeft(LargeCellSize, 12);
    Icon(Frame(picture, "Vacancy"), Skin("SlotMark"));
    detail.pBackItem = &PictureCell(picture);
    detail.pTextName = &Label(header.CutTop(46, 0), "", Theme::Large);
    detail.pItemType = &Label(header, "", Theme::Small, Theme::Muted);
    // Cut after the type's label was made, so the badge lies over the right 190 of that label's
    // line, which is 80 - 46 = 34 high.
    advertBadge(detail, header.CutRight(AdvertWidth));

    detailLines(detail, pane);
    detail.pPleaseSelect = &Notice(pane, {"アイテムをタップすると、説明が出ます", "Lens"});
    // Keep this last, after the fields above have their controls.
    detail.Clear();
    return detail;
}

ItemContainer& ItemGridWithDetail(Box box_, float detail_height_) {
    Box group = box_.Group("ItemContainer");
    auto& grid = group.Object().Add<ItemContainer>();
    grid.pItemDetail = &DetailPane(group.CutBottom(detail_height_));
    fillGrid(grid, group, "Bag");
    return grid;
}

ItemContainerSimple& PlainItemGrid(Box box_, std::string emblem_) {
    const Box group = box_.Group("ItemContainerSimple");
    auto& grid = group.Object().Add<ItemContainerSimple>();
    fillGrid(grid, group, std::move(emblem_));
    return grid;
}

Containers& BagBrowser(Box box_, bool skills_) {
    Box group = box_.Group("Containers");
    auto& strip = group.Object().Add<Containers>();
    strip.pTextTitle = &Heading(group.CutTop(Theme::LabelHeight, 0));
    strip.pList = &List(group.CutTop(StripHeight), ListGeometry::Strip(), "", FurnishCell);
    strip.pButtonHeroForSelectorPrefab = EntryTemplate(*strip.pList, FurnishHeroButton);
    // The item grid and the skill list are both given all that is left of the group, one on top of
    // the other. They don't collide at first because skillList answers its container hidden.
    strip.pItemContainer = &ItemGridWithDetail(group);
    if (skills_)
        strip.pSkillContainer = &skillList(group);
    return strip;
}

ContainerList& BagStrip(Box box_) {
    ListView& list = List(box_, ListGeometry::Strip(), "", FurnishCell);
    auto& strip = list.Object().Add<ContainerList>();
    strip.pList = &list;
    return strip;
}

} // namespace Deepcall::Layout
