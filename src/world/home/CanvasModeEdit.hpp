#pragma once

#include "core/Prelude.hpp"
#include "core/state/Records.hpp"
#include "engine/scene/GameObject.hpp"
#include "masterdata/Addon.hpp"

namespace Engine {
class Button;
class Image;
class RectTransform;
class Text;
struct Sprite;
} // namespace Engine

namespace Deepcall {

class AssetButton;
class CellCursor;

/// The strip from which the player drags home items out of the bags onto the map. The world runs on under it.
class CanvasModeEdit : public Component {
public:
    using Category = Master::Addon::Category;

    struct Tab {
        Category category;
        Ref<Image> image;
        const Sprite* off;
        const Sprite* on;
    };

    /// From one cell of the strip to the next, in pixels.
    static constexpr float CellPitch = 74;

    Ref<RectTransform> pListContent; ///< Lays its cells out in a row.
    Ref<Text> pTextEmpty;
    Template pPrefabAssetButton;
    Ref<CellCursor> pMapCursor;
    Ref<Button> pButtonPrev;
    Ref<Button> pButtonNext;
    std::vector<Tab> pTabs;

    void Show();
    void Hide(bool with_sound_ = false);
    void OnClickClose();
    void SelectCategory(Category category_);
    void PrevPage();
    void NextPage();
    bool IsDragging() const { return mIsDragging; }

private:
    void turnTo(int page_);
    void refresh();
    void addCell(const GameItem& item_);
    GameItemList findCandidates() const;
    bool hasNextPage() const;
    void endDrag();
    void onDragBegan(AssetButton& cell_, Category category_);
    void onDragging(std::int64_t item_id_, Vec2 screen_pos_);
    bool onDropped();

    int mPage = 0;
    int mAssetPerPage = 0;
    Category mSelectedCategory = Category::Container;
    std::int64_t mSelectedItemId = 0;
    bool mIsDragging = false;
    bool mIsHit = false; ///< Whether the item may be placed where the cursor is.
    Vec2 mDropTilePos{}; ///< That cell.
};

} // namespace Deepcall
