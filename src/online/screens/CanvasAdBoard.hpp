#pragma once

#include "online/api/APIAdList.hpp"
#include "online/screens/MarketScreen.hpp"

namespace Deepcall {

/// The board of other players' advertised listings, each with a way to its seller's home.
class CanvasAdBoard : public MarketScreen {
public:
    void Refresh() override;

private:
    void getItemList();
    void buildView(const APIAdList::Data& response_data_);
    void visit(const APIAdList::Data::Row& row_);
};

} // namespace Deepcall
