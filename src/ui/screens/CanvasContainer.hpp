/*
 * Opens the bag screen, then has the item container redraw for the container whose id is given.
 */
#pragma once

#include "ui/items/ItemContainer.hpp"
#include "ui/kit/MenuScreen.hpp"

namespace Deepcall {

/// The bag screen.
class CanvasContainer : public MenuScreen {
public:
    Ref<ItemContainer> pItemContainer;

    void Show(std::int64_t container_id_) {
        open();
        pItemContainer->Redraw(container_id_);
    }
};

} // namespace Deepcall
