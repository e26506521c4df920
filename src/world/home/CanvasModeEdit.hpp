#pragma once

#include "core/Prelude.hpp"
#include "core/state/Records.hpp"
#include "engine/scene/GameObject.hpp"
#include "masterdata/Addon.hpp"

#include <map>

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
    bool IsDragging() const { return !mDrags.empty(); }

private:
    /// What one finger's drag has found so far.
    struct Drag {
        bool isHit = false; ///< Whether the item may be placed where its cursor is.
        glm::ivec2 cell{};  ///< That cell.
    };

    void turnTo(int page_);
    void refresh();
    void addCell(const GameItem& item_);
    GameItemList findCandidates() const;
    bool hasNextPage() const;
    void endDrags();
    void onDragBegan(AssetButton& cell_, std::int64_t item_id_, Category category_);
    void onDragging(std::int64_t item_id_, Vec2 screen_pos_);
    bool onDropped(std::int64_t item_id_);
    void onReleased(AssetButton& cell_, std::int64_t item_id_);
    void showCursor(const Drag& drag_);

    int mPage = 0;
    int mAssetPerPage = 0;
    Category mSelectedCategory = Category::Container;
    /// By the id of the dragged item: each finger drags and places its own piece.
    std::map<std::int64_t, Drag> mDrags;
    /// A piece was placed while another finger still drags one: the strip is rebuilt once that finger has lifted too,
    /// since rebuilding it now would take that finger's piece away.
    bool mIsRefreshDue = false;
};

} // namespace Deepcall
