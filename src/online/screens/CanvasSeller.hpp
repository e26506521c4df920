#pragma once

#include "online/api/APIListOther.hpp"
#include "online/screens/MarketScreen.hpp"
#include "online/screens/ShopLines.hpp"

namespace Deepcall {

/// The stall of the player whose home is being visited.
class CanvasSeller : public MarketScreen {
public:
    Ref<ItemDetail> pItemDetail;

    void Refresh() override;

private:
    void buildView(const APIListOther::Data& response_data_);
    const SaleListing& rowOf(const ShopItemLine& line_obj_) const;
    void OnPushedLine(const ShopItemLine& line_obj_);
    void OnClickBuy(const ShopItemLine& line_obj_);

    APIListOther::Data mRedrawData;
};

} // namespace Deepcall
