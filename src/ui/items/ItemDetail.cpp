/*
 * Describes one item in a scrolling pane, as a heading with an icon followed by lines of text
 * stacked downwards. `Build` looks the item up by id and `BuildItem` does the work: it clears the
 * pane, fills the heading, adds the lines and shows the lock buttons. `mLinesHeight` is the
 * running position at which `addLine` places the next line, and in the end it gives the content
 * its height. Only the item's id is kept, so a press on a lock button looks the item up again.
 */
#include "ui/items/ItemDetail.hpp"

#include "core/DirectorMain.hpp"
#include "core/state/GameData.hpp"
#include "engine/scene/Time.hpp"
#include "ui/items/ItemTexts.hpp"

#include <fmt/core.h>

namespace Deepcall {
namespace {

constexpr float Padding = 10;
constexpr float LineGap = 8;
constexpr Color DescriptionColor{1, 0.96f, 0.6f};
constexpr Color SoulTitleColor{1, 0.6f, 0.95f};
constexpr Color SoulTextColor{0.95f, 0.78f, 1};
constexpr Color WornColor{0.5f, 1, 0.5f};
constexpr int SecondsPerMinute = 60;

} // namespace

void ItemDetail::Clear() {
    mItemId = 0;
    pTextName->pText = "アイテム詳細";
    pTextName->pColor = Colors::White;
    SetShown(pBackItem, false);
    SetShown(pItemType, false);
    SetGroupShown(*pPleaseSelect, true);
    showLock(false, false);
    pAd->SetActive(false);
    pDetailContent->Object().DestroyChildren();
    pDetailContent->SetHeight(0);
    mLinesHeight = 0;
    pScroll->ScrollToStart();
}

void ItemDetail::Build(std::int64_t item_id_, bool lock_enable_, OnChangeLock onchange_lock_) {
    if (const GameItemPtr item = GameData::Instance().GetItem(item_id_))
        BuildItem(*item, {}, lock_enable_, std::move(onchange_lock_));
    else
        Clear();
}

void ItemDetail::BuildItem(const GameItem& item_, const Addition& addition_, bool lock_enable_,
                           OnChangeLock onchange_lock_) {
    Clear();
    mItemId = item_.id;
    // Replaced even when no handler is passed, so a lock change is not reported to whoever built
    // the previous item.
    mOnChangeLock = std::move(onchange_lock_);
    pTextName->pText = ItemTexts::Title(item_);
    pItemType->pText = ItemTexts::Kind(item_);
    pBackItem->SetSprite(item_.LoadSprite());
    pBackItem->SetEquipMarks(item_);
    SetShown(pBackItem, true);
    SetShown(pItemType, true);
    SetGroupShown(*pPleaseSelect, false);
    // Gold gets only its heading: no lines, and the lock buttons stay hidden as `Clear` left them.
    if (item_.pCategory == GameItem::Category::Gold)
        return;

    addLines(item_, addition_);
    pDetailContent->SetHeight(mLinesHeight + Padding);
    showLock(lock_enable_, item_.pLock);
}

void ItemDetail::MarkAsWorn() {
    // Adds to the name that `BuildItem` wrote, so a second call without a new build would repeat
    // the prefix.
    pTextName->pText.insert(0, "装備中 : ");
    pTextName->pColor = WornColor;
}

void ItemDetail::SetAd(float last_sec_) {
    mLastSec = last_sec_;
    pAd->SetActive(mLastSec > 0);
    // Fractions are cut off: 125.7 becomes 125, shown as 2 minutes and 5 seconds.
    const int seconds = static_cast<int>(mLastSec);
    pTextAdTime->pText = fmt::format("あと{}分{}秒", seconds / SecondsPerMinute, seconds % SecondsPerMinute);
}

void ItemDetail::Update() {
    // The badge's own active state says whether the countdown runs. `SetAd` hides it once the time
    // reaches zero, and `Clear` hides it too, which stops the counting.
    if (pAd->IsActiveSelf())
        SetAd(mLastSec - Time::Delta());
}

void ItemDetail::TintLines(const std::vector<std::string>& texts_, Color color_) {
    for (Text* line : pDetailContent->Object().GetAllInChildren<Text>()) {
        if (std::ranges::count(texts_, line->pText) > 0)
            line->pColor = color_;
    }
}

void ItemDetail::addLines(const GameItem& item_, const Addition& addition_) {
    mLinesHeight = Padding;
    for (std::string& line : ItemTexts::Stats(item_))
        addLine(std::move(line));
    if (!DirectorMain::Instance().pIsOtherMap)
        addLine(fmt::format("売値 : {}G", item_.GetUnitPrice()));
    if (std::string description = item_.GetDetail(); !description.empty())
        addLine(std::move(description), DescriptionColor);

    // Widens the gap after the description to 16, setting the caller's lines and the souls apart
    // from it.
    mLinesHeight += LineGap;
    for (const std::string& line : addition_.value_or(std::vector<std::string>{}))
        addLine(line);
    if (!item_.IsEquipment())
        return;
    for (const Master::Enemy::Type soul : item_.pSouls) {
        addLine(fmt::format("・{}の魂", Master::Enemy::LocNames[soul]), SoulTitleColor);
        addLine(std::string(Master::Enemy::SoulDetails[soul]), SoulTextColor);
    }
}

void ItemDetail::addLine(std::string text_, std::optional<Color> color_) {
    Text& line = *pItemDetailLinePrefab.Instantiate(&pDetailContent->Object()).Get<Text>();
    line.pText = std::move(text_);
    line.pColor = color_.value_or(line.pColor);
    // Measured after the text is set, since the height depends on it.
    const float height = line.PreferredHeight();
    // Positions run downwards, hence the minus. The first line sits at -10; if it is 20 high, the
    // sum becomes 10 + 20 + 8 = 38 and the next line sits at -38.
    RectOf(line).SetHeight(height).SetAnchoredPosition({Padding, -mLinesHeight});
    mLinesHeight += height + LineGap;
}

void ItemDetail::changeLock(bool locked_) {
    // The item may have gone since the pane was built; the press then changes nothing.
    const GameItemPtr item = GameData::Instance().GetItem(mItemId);
    if (!item)
        return;
    // `exchange` returns the old state, so the handler runs only on a real change. Locking an item
    // that is already locked just refreshes the buttons.
    if (std::exchange(item->pLock, locked_) != locked_)
        Call(mOnChangeLock, locked_);
    showLock(true, locked_);
}

void ItemDetail::showLock(bool enabled_, bool locked_) {
    // At most one of the two buttons shows: the one that would change the current state. When
    // locking is not enabled both are hidden, and so is the mark on the icon, even if the item is
    // locked.
    SetShown(pButtonLock, enabled_ && !locked_);
    SetShown(pButtonUnlock, enabled_ && locked_);
    pBackItem->SetLock(enabled_ && locked_);
}

} // namespace Deepcall
