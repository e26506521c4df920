/*
 * Draws an item cell by setting sprites and texts and by showing or hiding its parts. SetItem is
 * the full path: it stores the id and runs the smaller setters, ending with SetEquipMarks, which
 * blanks the equipment marks before it fills them. The two wall setters only load sprites; setView
 * then swaps the icon for the wall and one of the two ceiling sets, or back again.
 */
#include "ui/widgets/AssetButton.hpp"

#include "core/sprites/AtlasLoader.hpp"
#include "core/state/GameItem.hpp"
#include "engine/ui/Canvas.hpp"

#include <fmt/core.h>

namespace Deepcall {
namespace {

// Indexed by the back enhancement level, 0 to 7, so the names repeat where levels share a look;
// level 5 gives AssetBgSR.
constexpr std::array Backgrounds{"AssetBg",   "AssetBgN",  "AssetBgR",  "AssetBgR",
                                 "AssetBgSR", "AssetBgSR", "AssetBgLR", "AssetBgLR"};

bool isSlot(int index_) {
    return index_ >= 0 && index_ < AssetButton::SlotCount;
}

void setQuarters(const AssetButton::Quarters& images_, const std::array<const Sprite*, 4>& sprites_) {
    for (std::size_t i = 0; i < images_.size(); ++i)
        images_[i]->pSprite = sprites_[i];
}

} // namespace

void AssetButton::SetItem(const GameItem& item_) {
    SetSprite(item_.LoadSprite());
    SetLongData(item_.id);
    SetLock(item_.pLock);
    SetStack(true, item_.pStack);
    SetEquipMarks(item_);
}

void AssetButton::SetEquipMarks(const GameItem& item_) {
    // Runs before the early return, so that a cell which held equipment loses its marks when it is
    // given something else.
    ResetEquipMarks();
    if (!item_.IsEquipment())
        return;
    SetSlotNum(item_.pSlotNum);
    // A piece without slots shows no souls. SetSlot ignores an index of SlotCount or more, so
    // further entries of pSouls are not drawn.
    for (int i = 0; item_.pSlotNum > 0 && i < std::ssize(item_.pSouls); ++i)
        SetSlot(i, item_.pSouls[i]);
    SetEnhanceLevel(item_.pEnhanceLevel);
    SetBackEnhanceLevel(item_.pBackEnhanceLevel);
}

void AssetButton::ResetEquipMarks() {
    ResetSlotAll();
    SetSlotNum(0);
    SetEnhanceLevel(0);
    SetBackEnhanceLevel(0);
}

void AssetButton::SetCallback(OnShortClick short_click_, OnLongClick long_click_) {
    mShortCallback = std::move(short_click_);
    mLongCallback = std::move(long_click_);
}

void AssetButton::SetSprite(const Sprite* sprite_) {
    // With no sprite the icon is hidden, and the image keeps its former sprite.
    SetShown(pImage, sprite_ != nullptr);
    if (sprite_)
        pImage->pSprite = sprite_;
}

void AssetButton::SetImageColor(Color color_) {
    Object().GetOrAdd<CanvasGroup>().pColor = color_;
}

void AssetButton::SetStack(bool disp_, std::int64_t num_) {
    // Kept even while the count is hidden, because setView hands it back to this method.
    mNum = num_;
    SetShown(pTextStack, disp_ && num_ > 1);
    if (num_ > 1)
        pTextStack->pText = fmt::format("×{}", num_);
}

void AssetButton::SetEnhanceLevel(int level_) {
    pEnhanceLevel->pText = level_ > 0 ? fmt::format("＋{}", level_) : "";
    SetShown(pEnhanceLevel, level_ > 0);
}

void AssetButton::SetBackEnhanceLevel(int level_) {
    // A level outside the table leaves the former background in place.
    if (level_ >= 0 && level_ < std::ssize(Backgrounds))
        pImageBackground->pSprite = AtlasLoader::Get("Common", Backgrounds[level_]);
}

void AssetButton::SetSlotNum(int num_) {
    // With 2, the backgrounds of slots 0 and 1 show and those of 2 and 3 hide. The soul images are
    // separate and stay as they are.
    for (int i = 0; i < SlotCount; ++i)
        SetShown(pImageSlotBg[i], i < num_);
}

void AssetButton::SetSlot(int index_, Master::Enemy::Type type_) {
    if (!isSlot(index_))
        return;
    pImageSlot[index_]->pSprite = GameItem::LoadSpriteStatic(GameItem::Category::Soul, type_);
    SetShown(pImageSlot[index_], true);
}

void AssetButton::ResetSlot(int index_) {
    if (!isSlot(index_))
        return;
    pImageSlot[index_]->pSprite = nullptr;
    SetShown(pImageSlot[index_], false);
}

void AssetButton::ResetSlotAll() {
    for (int i = 0; i < SlotCount; ++i)
        ResetSlot(i);
}

void AssetButton::SetWallCeilImages(const Sprite* wall_image_, const Sprite* ceil1_image_, const Sprite* ceil2_image_,
                                    const Sprite* ceil3_image_, const Sprite* ceil4_image_) {
    // Both wall setters write this one image, so the later call decides the wall for either view.
    pImageAddonWall->pSprite = wall_image_;
    pImageAddonWall->SetNativeSize();
    setQuarters(pImageAddonCeil, {ceil1_image_, ceil2_image_, ceil3_image_, ceil4_image_});
}

void AssetButton::SetWallCeilShortImages(const Sprite* wall_image_, const Sprite* ceil1_image_,
                                         const Sprite* ceil2_image_, const Sprite* ceil3_image_,
                                         const Sprite* ceil4_image_) {
    pImageAddonWall->pSprite = wall_image_;
    pImageAddonWall->SetNativeSize();
    setQuarters(pImageAddonCeilShort, {ceil1_image_, ceil2_image_, ceil3_image_, ceil4_image_});
}

void AssetButton::setView(View view_) {
    const bool normal = view_ == View::Normal;
    pImage->SetEnabled(normal);
    pImageBackground->SetEnabled(normal);
    // Passing the stored number keeps it through the swap: a count of 5 disappears in a wall view
    // and returns as ×5.
    SetStack(normal, mNum);
    SetShown(pImageAddonWall, !normal);
    for (const Image* quarter : pImageAddonCeil)
        SetShown(quarter, view_ == View::Wall);
    for (const Image* quarter : pImageAddonCeilShort)
        SetShown(quarter, view_ == View::ShortWall);
}

} // namespace Deepcall
