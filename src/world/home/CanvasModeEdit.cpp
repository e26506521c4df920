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
    mPage = 0;
    Object().SetActive(true);
    refresh();
}

void CanvasModeEdit::Hide(bool with_sound_) {
    endDrag();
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
    std::erase_if(items, [this](const GameItemPtr& item) { return tabOf(*item) != mSelectedCategory; });
    return items;
}

bool CanvasModeEdit::hasNextPage() const {
    return std::ssize(findCandidates()) > (mPage + 1) * mAssetPerPage;
}

void CanvasModeEdit::refresh() {
    endDrag();
    pListContent->Object().DestroyChildren();
    const GameItemList items = findCandidates();
    const int count = static_cast<int>(items.size());
    mAssetPerPage = static_cast<int>(pListContent->Width() / CellPitch);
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
    drag.pOnDragBegan = [this, &cell, category] { onDragBegan(cell, category); };
    drag.pOnDragging = [this, &cell, id = item_.id] { onDragging(id, cell.Object().Position()); };
    drag.pOnDropped = [this](Draggable&) { return onDropped(); };
    drag.pOnReleased = [this, &cell] {
        cell.WallCeilToNormalImage();
        endDrag();
    };
}

void CanvasModeEdit::onDragBegan(AssetButton& cell_, Category category_) {
    if (category_ == Category::Wall)
        cell_.NormalToWallCeilImage();
    else if (category_ == Category::WallShort)
        cell_.NormalToWallCeilShortImage();
    mIsDragging = true;
}

void CanvasModeEdit::onDragging(std::int64_t item_id_, Vec2 screen_pos_) {
    const PlacedItem::Cell cell = PlacedItem::CellAt(DirectorMain::Instance().pCamera->ScreenToWorld(screen_pos_));
    const GameItemPtr item = GameData::Instance().GetItem(item_id_);
    mSelectedItemId = item_id_;
    mIsDragging = true;
    mIsHit = item && PlacedItem::CanPlace(*item, cell);
    mDropTilePos = cell;
    pMapCursor->ShowAt(cell);
    pMapCursor->SetTint(mIsHit ? Colors::White : RefusedTint);
}

bool CanvasModeEdit::onDropped() {
    const GameItemPtr item = GameData::Instance().GetItem(mSelectedItemId);
    if (!mIsHit || !item)
        return false;
    PlacedItem::Place(item, mDropTilePos);
    refresh();
    return true;
}

void CanvasModeEdit::endDrag() {
    mIsDragging = mIsHit = false;
    mSelectedItemId = 0;
    pMapCursor->Hide();
}

} // namespace Deepcall
