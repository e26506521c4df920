#pragma once

#include "core/state/Records.hpp"
#include "ui/kit/MenuScreen.hpp"

namespace Deepcall {

class ContainerList;
class ItemContainerSimple;

/// A storage chest above one of the bags. Up is into the chest, down into the bag. Moving does not save.
class CanvasItemExchanger : public MenuScreen {
public:
    Ref<ItemContainerSimple> pContainerFrom; ///< The chest.
    Ref<ItemContainerSimple> pContainerTo;   ///< The chosen bag.
    Ref<ContainerList> pContainerList;
    Ref<Button> pButtonUp;
    Ref<Button> pButtonDown;
    Ref<Button> pButtonUpOne;
    Ref<Button> pButtonDownOne;

    /// For the inside of a chest.
    void Show(std::int64_t container_id_);
    void Clear();
    void Redraw();

    void OnClickUp() { move(Way::Up, Amount::Stack); }
    void OnClickUpOne() { move(Way::Up, Amount::One); }
    void OnClickDown() { move(Way::Down, Amount::Stack); }
    void OnClickDownOne() { move(Way::Down, Amount::One); }

private:
    enum class Way { Up, Down };
    enum class Amount { Stack, One };

    void redrawFrom(int index_);
    void redrawTo(int index_);
    void selectedItemFrom(std::int64_t item_id_);
    void selectedItemTo(std::int64_t item_id_);
    void select(std::int64_t item_id_);
    void enableButtons(bool up_, bool down_);
    GameContainerPtr targetOf(Way way_) const;
    bool fits(Way way_, Amount amount_) const;
    void move(Way way_, Amount amount_);

    std::int64_t mFromContainerId = 0;
    std::int64_t mSelectedToContainerId = 0; ///< 0 for none.
    /// It outlasts a move and a change of bag, so the item may already be where a button would send it.
    std::int64_t mSelectedItemId = 0;
};

} // namespace Deepcall
