#pragma once

#include "core/state/Records.hpp"
#include "engine/ui/ScrollView.hpp"
#include "ui/widgets/AssetButton.hpp"

#include <optional>
#include <vector>

namespace Deepcall {

/// The pane that describes one item, line by line.
class ItemDetail : public Component {
public:
    using OnChangeLock = std::function<void(bool locked_)>;
    using Addition = std::optional<std::vector<std::string>>;

    Ref<Text> pTextName;
    Ref<Text> pItemType;
    Ref<AssetButton> pBackItem;
    Ref<ScrollView> pScroll;
    /// Holds the lines.
    Ref<RectTransform> pDetailContent;
    Template pItemDetailLinePrefab;
    Ref<GameObject> pAd;
    Ref<Text> pTextAdTime;
    Ref<Button> pButtonLock;
    Ref<Button> pButtonUnlock;
    /// Shown while the pane is empty.
    Ref<Text> pPleaseSelect;

    void Clear();
    /// An id without an item leaves the pane empty.
    void Build(std::int64_t item_id_, bool lock_enable_ = false, OnChangeLock onchange_lock_ = {});
    /// `addition_` holds lines of the caller's own, shown after the description.
    void BuildItem(const GameItem& item_, const Addition& addition_ = {}, bool lock_enable_ = false,
                   OnChangeLock onchange_lock_ = {});
    /// Marks the name as that of the piece being worn.
    void MarkAsWorn();
    /// Shows the advert badge, which counts down.
    void SetAd(float last_sec_);
    /// Recolours those of the lines shown that read so.
    void TintLines(const std::vector<std::string>& texts_, Color color_);

    void OnClickLock() { changeLock(true); }
    void OnClickUnlock() { changeLock(false); }

    void Update() override;

private:
    void addLines(const GameItem& item_, const Addition& addition_);
    void addLine(std::string text_, std::optional<Color> color_ = {});
    void changeLock(bool locked_);
    void showLock(bool enabled_, bool locked_);

    /// From the top of the content to below the last line.
    float mLinesHeight = 0;
    float mLastSec = 0;
    std::int64_t mItemId = 0;
    OnChangeLock mOnChangeLock;
};

} // namespace Deepcall
