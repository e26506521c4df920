#pragma once

#include "core/state/Records.hpp"
#include "masterdata/Enemy.hpp"
#include "ui/widgets/LongPressButton.hpp"

#include <array>

namespace Deepcall {

/// The square cell in which an item is drawn: icon, count, enhancement, soul slots and lock mark.
class AssetButton : public Component {
public:
    using OnShortClick = Action;
    using OnLongClick = Action;

    static constexpr int SlotCount = 4;
    using Quarters = std::array<Ref<Image>, 4>;

    Ref<LongPressButton> pButton;
    Ref<Image> pImage;
    Ref<Text> pTextStack;
    Ref<Text> pEnhanceLevel;
    std::array<Ref<Image>, SlotCount> pImageSlotBg;
    std::array<Ref<Image>, SlotCount> pImageSlot;
    Ref<Image> pImageBackground;
    Ref<Image> pImageLock;
    Ref<Image> pImageAddonWall;
    Quarters pImageAddonCeil;
    Quarters pImageAddonCeilShort;
    /// The neighbours that can be chosen, in a grid.
    Ref<AssetButton> pPrev;
    Ref<AssetButton> pNext;

    /// Shows everything about an owned item and takes its id.
    void SetItem(const GameItem& item_);
    /// Only the soul slots, the enhancement and the background; blank for what is no equipment.
    void SetEquipMarks(const GameItem& item_);
    void ResetEquipMarks();

    void SetLongData(std::int64_t data_) { mLongData = data_; }
    std::int64_t GetLongData() const { return mLongData; }
    void SetCallback(OnShortClick short_click_, OnLongClick long_click_ = {});
    void ShortClick() { Call(mShortCallback); }
    void LongClick() { Call(mLongCallback); }

    /// None hides the icon.
    void SetSprite(const Sprite* sprite_);
    /// Tints the setting and the marks along with the icon, or a dimmed rare piece would still outshine the others.
    void SetImageColor(Color color_);
    void DisableImage() { SetShown(pImage, false); }
    /// A count below 2 is never shown.
    void SetStack(bool disp_, std::int64_t num_);
    void SetEnhanceLevel(int level_);
    void SetBackEnhanceLevel(int level_);
    void SetSlotNum(int num_);
    void SetSlot(int index_, Master::Enemy::Type type_);
    void ResetSlot(int index_);
    void ResetSlotAll();
    void SetLock(bool disp_) { SetShown(pImageLock, disp_); }

    // A wall, as it will stand, while it is dragged in the edit mode.
    void SetWallCeilImages(const Sprite* wall_image_, const Sprite* ceil1_image_, const Sprite* ceil2_image_,
                           const Sprite* ceil3_image_, const Sprite* ceil4_image_);
    void SetWallCeilShortImages(const Sprite* wall_image_, const Sprite* ceil1_image_, const Sprite* ceil2_image_,
                                const Sprite* ceil3_image_, const Sprite* ceil4_image_);
    void NormalToWallCeilImage() { setView(View::Wall); }
    void NormalToWallCeilShortImage() { setView(View::ShortWall); }
    void WallCeilToNormalImage() { setView(View::Normal); }

private:
    enum class View { Normal, Wall, ShortWall };

    void setView(View view_);

    std::int64_t mLongData = 0;
    std::int64_t mNum = 0;
    OnShortClick mShortCallback;
    OnLongClick mLongCallback;
};

} // namespace Deepcall
