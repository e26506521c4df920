#pragma once

#include "ui/items/Containers.hpp"

namespace Deepcall {

class Hero;

/// Picks what a hero wears in one slot. Where a piece is worn already, the first press of the done button shows the
/// two side by side, and the second equips.
class CanvasEquipSelector : public Component {
public:
    using OnClose = Action;

    Ref<Containers> pContainers;
    /// The worn piece, shown in place of the grid.
    Ref<ItemDetail> pItemDetailOrg;
    Ref<Text> pButtonDoneText;

    /// `on_close_` runs when the picker closes, whatever was chosen.
    void Redraw(const Hero& hero_, Defines::EquipLayer layer_, OnClose on_close_);
    void OnDone();
    void OnDelete();
    void OnCloseCanvas();

private:
    GameItemPtr wornItem() const;
    void showList();
    void showComparison();
    void setComparing(bool comparing_);
    void close();

    std::int64_t mHeroId = 0;
    Defines::EquipLayer mLayer = Defines::EquipLayer::None;
    /// The done button offers the comparison.
    bool mIsCompare = false;
    OnClose mOnClose;
};

} // namespace Deepcall
