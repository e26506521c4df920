/*
 * Builds the three panels used while the home is being rearranged: the strip of things to place,
 * the panel for a picked item, and the window that describes an item and removes it. They share
 * one canvas order, and each starts with its own hidden cursor for marking a place on the map. Two
 * of them stand on the shelf at the bottom, while the third is a centred window. Buttons call
 * methods of the panel they belong to, and the director receives a pointer to each panel.
 */
#include "content/layouts/world/HomeEditing.hpp"

#include "content/layouts/kit/Kit.hpp"
#include "core/DirectorMain.hpp"
#include "engine/ui/LayoutGroup.hpp"
#include "ui/widgets/Draggable.hpp"
#include "world/home/CanvasLockdownDetail.hpp"
#include "world/home/CanvasModeEdit.hpp"
#include "world/home/CanvasModeEditDetail.hpp"
#include "world/home/CellCursor.hpp"

namespace Deepcall::Layout {
namespace {

using Category = CanvasModeEdit::Category;

/// Over the HUD and under every menu.
constexpr int EditOrder = CanvasOrder::Hud + 10;
constexpr float ShelfHeight = 224;
constexpr Margins ShelfMargins{8, 18, 8, 10};
constexpr float CellSide = ListGeometry::CellSize;
constexpr Vec2 CursorSize{80, 80};
constexpr float CursorFrame = 4;
constexpr Color CursorFill{1, 1, 1, 0.35f};
constexpr Vec2 DescriptionSize{600, 360};
constexpr float WindowFrame = 18;

struct TabRow {
    Category category;
    const char* caption;
};

constexpr TabRow Tabs[]{
    {Category::Container, "収納"}, {Category::Wall, "壁"}, {Category::Floor, "床"}, {Category::Other, "その他"}};

template <class T>
T& newPanel(const char* name_) {
    return ScreenCanvas(name_, EditOrder, false).Add<T>();
}

/// Build it first, so that the panel covers it.
CellCursor& mapCursor(const Component& screen_) {
    GameObject& object = Box(screen_).Group("Map").Centered(CursorSize).Create("Cursor");
    auto& cursor = object.Add<CellCursor>();
    cursor.pImage = &object.Add<Image>(Skin("Cursor"));
    // An image without a sprite, used as a translucent white square. The inset of 4 on each side
    // leaves 80 - 8 = 72 within the cursor's frame.
    cursor.pFill = &Box(object).Inset(CursorFrame).Create("Fill").Add<Image>(nullptr, CursorFill);
    // Otherwise the cursor would swallow touches meant for what lies beneath it.
    cursor.pImage->pCatchesTouches = cursor.pFill->pCatchesTouches = false;
    return Hidden(cursor);
}

/// The band at the bottom of the screen that takes the place of the HUD's.
Box shelf(const Component& screen_, std::string hint_) {
    Box inside = Frame(Box(screen_).CutBottom(ShelfHeight), "Shelf").Inset(ShelfMargins);
    Hint(inside.CutTop(Theme::LabelHeight, Theme::Gap / 2), std::move(hint_));
    // What is left under the hint, for the caller to cut further.
    return inside;
}

void addTabs(CanvasModeEdit& edit_, Box box_) {
    for (const TabRow& tab : Tabs) {
        // The number of tabs added so far is the next column, 0 for the first and 3 for the last.
        // This needs pTabs to be empty at the start and the place to be taken before the tab is
        // pushed.
        const Box place = box_.Column(static_cast<int>(edit_.pTabs.size()), std::ssize(Tabs));
        // Holding the tab by reference works because Tabs lives as long as the program; with a
        // local table the category would have to be copied.
        const Button& button = TextButton(place, tab.caption, [&edit_, &tab] { edit_.SelectCategory(tab.category); });
        edit_.pTabs.push_back({tab.category, button.Object().Get<Image>(), Skin("Button"), Skin("ButtonPrimary")});
    }
}

void addStrip(CanvasModeEdit& edit_, Box box_) {
    const Box well = Frame(box_, "Well");
    edit_.pTextEmpty = &Hint(well, "置けるものがありません");
    GameObject& content = well.Create("Content");
    edit_.pListContent = &RectOf(content);

    // A cell and a gap together make exactly one CellPitch, the step that CanvasModeEdit defines.
    // With the same gap as left padding, cell n starts at gap + n * CellPitch. CellPitch must not
    // be less than CellSide, or the cells would overlap.
    const float gap = CanvasModeEdit::CellPitch - CellSide;
    auto& row = content.Add<LayoutGroup>(LayoutGroup::Kind::Row, Vec2{gap, 0});
    row.pPadding.left = gap;
    row.pAlign = Anchor::Left;
    // A recipe for cells, not a cell: the function runs on an object that is created later, and
    // captures nothing that could be gone by then.
    edit_.pPrefabAssetButton = {"Cell", [](GameObject& object) {
                                    FurnishCell(Box::Root(object, Vec2{CellSide}));
                                    object.Add<Draggable>();
                                }};
}

CanvasModeEdit& buildStrip() {
    auto& edit = newPanel<CanvasModeEdit>("CanvasModeEdit");
    edit.pMapCursor = &mapCursor(edit);
    Box body = shelf(edit, "ドラッグして設置　置いたものはタッチして回収");
    Box tabs = body.CutTop(Theme::TouchSize);
    // The close button comes off first, so that the tabs share the width that remains.
    CloseButton(tabs.CutRight(Theme::TouchSize), [&edit] { edit.OnClickClose(); });
    addTabs(edit, tabs);
    edit.pButtonPrev =
        &IconButton(body.CutLeft(Theme::TouchSize), "PrevPage", Skin("ArrowLeft"), [&edit] { edit.PrevPage(); });
    edit.pButtonNext =
        &IconButton(body.CutRight(Theme::TouchSize), "NextPage", Skin("ArrowRight"), [&edit] { edit.NextPage(); });
    // The arrows have been cut off both ends by now, so the strip gets the middle.
    addStrip(edit, body);
    return edit;
}

CanvasModeEditDetail& buildSelection() {
    auto& panel = newPanel<CanvasModeEditDetail>("CanvasModeEditDetail");
    panel.pImageCursor = &mapCursor(panel);
    Box body = shelf(panel, "回収するとバッグに戻ります");
    // Taken off the bottom first; the line with the item's picture and name then goes at the top
    // of what is left.
    MainButton(Footer(body), "回収", [&panel] { panel.OnClickCollect(); });

    Box line = body.CutTop(Theme::TouchSize);
    CloseButton(line.CutRight(Theme::TouchSize), [&panel] { panel.OnClickClose(); });
    panel.pAssetButton = &PictureCell(line.CutLeft(CellSide));
    panel.pTextName = &Label(Panel(line).Inset(Theme::Gap, 0), "", Theme::Large);
    return panel;
}

CanvasLockdownDetail& buildDescription() {
    auto& panel = newPanel<CanvasLockdownDetail>("CanvasLockdownDetail");
    panel.pCursor = &mapCursor(panel);
    const Box window = Frame(Box(panel).Centered(DescriptionSize), "Window");
    // Points at the window alone, so it can be handled apart from the cursor, which belongs to the
    // same panel.
    panel.pDetailPanel = &window.Object();
    // Of 600 by 360, a frame of 18 on each side leaves 564 by 324 for the button and the details.
    Box body = window.Inset(WindowFrame);
    MainButton(Footer(body), "撤去", [&panel] { panel.OnClickRemove(); });
    DetailPane(body);
    return panel;
}

} // namespace

void BuildHomeEditing(DirectorMain& director_) {
    director_.pCanvasModeEdit = &buildStrip();
    director_.pCanvasModeEditDetail = &buildSelection();
    director_.pCanvasLockdownDetail = &buildDescription();
}

} // namespace Deepcall::Layout
