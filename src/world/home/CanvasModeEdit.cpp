/*
 * Fills a paged strip with the bag's home items of one tab and lets several fingers drag them onto
 * map cells at once. A change of page or tab ends in `refresh`, which rebuilds the cells and ties
 * their drag callbacks to the item's id. A drag then runs through `onDragBegan`, `onDragging`,
 * `onDropped` and `onReleased`, which share its latest cell and verdict in `mDrags`. A successful
 * drop only marks the strip as due for a rebuild; the release of the last finger carries it out.
 */
#include "world/home/CanvasModeEdit.hpp"

#include "core/DirectorMain.hpp"
#include "core/services/Sounds.hpp"
#include "core/state/GameData.hpp"
#include "engine/render/Camera.hpp"
#include "ui/hud/CanvasControl.hpp"
#include "ui/kit/Feedback.hpp"
#include "ui/widgets/AssetButton.hpp"
#include "ui/widgets/Draggable.hpp"
#include "world/home/CellCursor.hpp"
#include "world/home/PlacedItem.hpp"
#include "world/home/WallJoint.hpp"

namespace Deepcall {
namespace {

using Category = CanvasModeEdit::Category;

constexpr Color RefusedTint{1, 0, 0};

Category tabOf(const GameItem& item_) {
    return Master::Addon::GetTab(PlacedItem::GetCategory(item_));
}

/// Gives the cell the look of a lone piece, for while it is dragged. A short wall shows the same cells as a
/// wall, only with its top set lower.
void setWallPreview(AssetButton& cell_, const GameItem& wall_, bool is_short_) {
    const WallJoint lone;
    const auto ceil = [&](int quarter) { return wall_.LoadCeilSprite(lone.GetQuarterCell(quarter)); };
    const auto set = is_short_ ? &AssetButton::SetWallCeilShortImages : &AssetButton::SetWallCeilImages;
    (cell_.*set)(wall_.LoadWallSprite(lone.GetFaceCell(false)), ceil(1), ceil(2), ceil(3), ceil(4));
}

} // namespace

void CanvasModeEdit::Show() {
    // The selected category survives a hide, but the page does not.
    mPage = 0;
    Object().SetActive(true);
    refresh();
}

void CanvasModeEdit::Hide(bool with_sound_) {
    endDrags();
    Object().SetActive(false);
    if (with_sound_)
        Sounds::Play(Sound::UIClose);
}

void CanvasModeEdit::OnClickClose() {
    DirectorMain::Instance().pCanvasControl->SetViewMode(CanvasControl::ViewMode::Normal);
    Hide(true);
}

void CanvasModeEdit::SelectCategory(Category category_) {
    mSelectedCategory = category_;
    turnTo(0);
}

void CanvasModeEdit::PrevPage() {
    if (mPage > 0)
        turnTo(mPage - 1);
}

void CanvasModeEdit::NextPage() {
    if (hasNextPage())
        turnTo(mPage + 1);
}

void CanvasModeEdit::turnTo(int page_) {
    Sounds::Play(Sound::UISelect);
    mPage = page_;
    refresh();
}

GameItemList CanvasModeEdit::findCandidates() const {
    GameItemList items = GameData::Instance().FindItemsWithCategoryInBag(GameItem::Category::Addon);
    // The comparison is by tab, not by the item's own category: `tabOf` maps that category to the
    // tab that lists it.
    std::erase_if(items, [this](const GameItemPtr& item) { return tabOf(*item) != mSelectedCategory; });
    return items;
}

bool CanvasModeEdit::hasNextPage() const {
    // With 8 cells to a page, page 1 has a next one only from 17 candidates on, as 16 just fill
    // pages 0 and 1.
    return std::ssize(findCandidates()) > (mPage + 1) * mAssetPerPage;
}

void CanvasModeEdit::refresh() {
    // The cells destroyed below may be in the middle of a drag, so their drags are forgotten
    // first.
    endDrags();
    pListContent->Object().DestroyChildren();
    const GameItemList items = findCandidates();
    const int count = static_cast<int>(items.size());
    // Whole cells only: a list 600 pixels wide holds 600 / 74 = 8. The clamp below and
    // `hasNextPage` both rely on this value.
    mAssetPerPage = static_cast<int>(pListContent->Width() / CellPitch);
    // Placing items can leave the current page empty, so this steps back to the last one that has
    // any: with 8 to a page and 16 left, page 2 would start at 16 and becomes page 1.
    while (mPage > 0 && mPage * mAssetPerPage >= count)
        --mPage;
    for (int index = mPage * mAssetPerPage; index < std::min((mPage + 1) * mAssetPerPage, count); ++index)
        addCell(*items[index]);

    for (const Tab& tab : pTabs)
        tab.image->pSprite = tab.category == mSelectedCategory ? tab.on : tab.off;
    SetShown(pTextEmpty, items.empty());
    SetInteractable(pButtonPrev, mPage > 0);
    SetInteractable(pButtonNext, hasNextPage());
}

void CanvasModeEdit::addCell(const GameItem& item_) {
    AssetButton& cell = *pPrefabAssetButton.Instantiate(&pListContent->Object()).Get<AssetButton>();
    cell.SetItem(item_);
    const Category category = PlacedItem::GetCategory(item_);
    if (category == Category::Wall || category == Category::WallShort)
        setWallPreview(cell, item_, category == Category::WallShort);

    Draggable& drag = *cell.Object().Get<Draggable>();
    // The callbacks keep the id by value and look the item up again when they run, because `item_`
    // is a reference reached through a list that is local to `refresh`.
    drag.pOnDragBegan = [this, &cell, id = item_.id, category] { onDragBegan(cell, id, category); };
    drag.pOnDragging = [this, &cell, id = item_.id] { onDragging(id, cell.Object().Position()); };
    drag.pOnDropped = [this, id = item_.id](Draggable&) { return onDropped(id); };
    drag.pOnReleased = [this, &cell, id = item_.id] { onReleased(cell, id); };
}

void CanvasModeEdit::onDragBegan(AssetButton& cell_, std::int64_t item_id_, Category category_) {
    if (category_ == Category::Wall)
        cell_.NormalToWallCeilImage();
    else if (category_ == Category::WallShort)
        cell_.NormalToWallCeilShortImage();
    // Begins as a miss, so a piece let go before `onDragging` has run is refused by `onDropped`.
    mDrags[item_id_] = {};
}

void CanvasModeEdit::onDragging(std::int64_t item_id_, Vec2 screen_pos_) {
    const PlacedItem::Cell cell = PlacedItem::CellAt(DirectorMain::Instance().pCamera->ScreenToWorld(screen_pos_));
    const GameItemPtr item = GameData::Instance().GetItem(item_id_);
    Drag& drag = mDrags[item_id_];
    drag = {item && PlacedItem::CanPlace(*item, cell), cell};
    showCursor(drag);
}

bool CanvasModeEdit::onDropped(std::int64_t item_id_) {
    const auto drag = mDrags.find(item_id_);
    const GameItemPtr item = GameData::Instance().GetItem(item_id_);
    // Another finger's piece may have been put there since this one's cursor was last moved.
    if (drag == mDrags.end() || !drag->second.isHit || !item || !PlacedItem::CanPlace(*item, drag->second.cell))
        return false;
    PlacedItem::Place(item, drag->second.cell);
    // Calling `refresh` here would destroy this cell, which `onReleased` still needs, and end the
    // other fingers' drags.
    mIsRefreshDue = true;
    return true;
}

void CanvasModeEdit::onReleased(AssetButton& cell_, std::int64_t item_id_) {
    cell_.WallCeilToNormalImage();
    mDrags.erase(item_id_);
    // All drags share one cursor, so it passes to a drag still running, the one with the lowest
    // item id.
    if (!mDrags.empty())
        return showCursor(mDrags.begin()->second);
    pMapCursor->Hide();
    if (std::exchange(mIsRefreshDue, false))
        refresh();
}

void CanvasModeEdit::showCursor(const Drag& drag_) {
    pMapCursor->ShowAt(drag_.cell);
    pMapCursor->SetTint(drag_.isHit ? Colors::White : RefusedTint);
}

void CanvasModeEdit::endDrags() {
    mDrags.clear();
    mIsRefreshDue = false;
    pMapCursor->Hide();
}

} // namespace Deepcall
