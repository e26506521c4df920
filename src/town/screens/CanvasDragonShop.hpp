#pragma once

#include "ui/kit/MenuScreen.hpp"

#include <optional>

namespace Deepcall {

class ItemDetail;
class ListView;
struct GoodsLine;

/// The wares of this floor's dragon camp. Each is sold once, and a purchase closes the screen.
class CanvasDragonShop : public MenuScreen {
public:
    Ref<ListView> pList;
    Ref<ItemDetail> pItemDetail;
    Ref<Button> pButtonBuy;
    /// Into the stock of the floor's record.
    std::optional<std::size_t> pSelectedIndex;

    void Show();
    void Refresh();
    void OnPushedLine(const GoodsLine& line_, std::size_t index_);
    void OnPushedMake();

private:
    void dispDetail(std::size_t index_);
};

} // namespace Deepcall
