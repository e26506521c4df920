/*
 * Fetches the advertised listings and turns each row it may show into a line whose button leads to
 * the seller's home. Refresh empties the list and asks the server; the reply goes to buildView,
 * and a press on a line's button goes to visit, which checks the way back before it leaves.
 */
#include "online/screens/CanvasAdBoard.hpp"

#include "core/DirectorMain.hpp"
#include "core/state/GameData.hpp"
#include "masterdata/SW.hpp"
#include "online/screens/ShopLines.hpp"
#include "ui/kit/Feedback.hpp"

namespace Deepcall {

using namespace MarketMessage;

void CanvasAdBoard::Refresh() {
    showConnecting(true);
    getItemList();
}

void CanvasAdBoard::getItemList() {
    fetchWithAccount<APIAdList>({NoServer, NoServer, {{ResultCode::NeedsUpdate, NeedsUpdate}}},
                                [this](const APIAdList& reply) { buildView(reply.d); });
}

void CanvasAdBoard::buildView(const APIAdList::Data& response_data_) {
    noteShown();
    showConnecting(false);
    for (int index = 0; index < response_data_.LineCount(); ++index) {
        const APIAdList::Data::Row& row = response_data_.rows[static_cast<std::size_t>(index)];
        auto& line = pList->Add<ShopAdItemLine>();
        line.pIndex = index;
        line.ShowGoods(row);
        line.pTextSeller->pText = row.SellerName();
        line.pImageAvatar->pSprite = Master::Avatar::LoadSprite(row.SellerAvatar());
        // The row is captured by copy: the reply it belongs to is gone by the time the button is
        // pressed.
        line.pButtonGo->pOnClick = [this, row] { visit(row); };
    }
    const auto rowsNotShown = std::ssize(response_data_.rows) - response_data_.LineCount();
    // Rows beyond the line count get blank space instead of lines: with 23 rows and a line count
    // of 20, the list grows by three line heights.
    pList->Lengthen(pList->pGeometry.pitch.y * static_cast<float>(rowsNotShown));
}

void CanvasAdBoard::visit(const APIAdList::Data::Row& row_) {
    // Another's home has no mage and its stairs refuse: the return stone is the only way back.
    if (SW::Get(SW::Index::TransmageStatus) == 0 || !GameData::Instance().pHasReturnStone)
        return Tell("戻ってくる手段がないためジャンプできません");
    // Closes the board before the jump to the other world starts.
    Hide();
    DirectorMain::Instance().JumpOtherWorld(row_.SellerId(), row_.SellerName(), row_.SellerAvatar());
}

} // namespace Deepcall
