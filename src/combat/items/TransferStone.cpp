#include "combat/items/TransferStone.hpp"

#include "core/DirectorMain.hpp"
#include "core/state/GameData.hpp"
#include "creatures/heroes/Party.hpp"
#include "masterdata/Chaos.hpp"
#include "masterdata/Master.hpp"
#include "ui/dialogs/CanvasTalk.hpp"

namespace Deepcall {
namespace {

constexpr int Unbound = -1;
constexpr Master::Point UnboundArrival{59, 30};

Master::Point arrivalOf(int bound_floor_) {
    if (bound_floor_ == Unbound)
        return UnboundArrival;
    if (bound_floor_ > Master::LastFixedFloor)
        return Master::Chaos::GetTransPointUp(*GameData::Instance().GetMapInfo(bound_floor_));
    return {Master::GetTransPointX(bound_floor_), Master::GetTransPointY(bound_floor_)};
}

} // namespace

void TransferWithStone(int bound_floor_) {
    DirectorMain& director = DirectorMain::Instance();
    if (director.IsChangingMap())
        return;
    GameData& data = GameData::Instance();
    const std::int64_t wages = director.pParty->CalcTotalEmployGold();
    if (data.pGold < wages) {
        director.pCanvasTalk->Message("パーティメンバーに支払う冒険費用が不足しています");
        return;
    }
    data.pGold -= wages;
    data.pFloor = bound_floor_ == Unbound ? Master::LastFixedFloor : bound_floor_;
    const Master::Point cell = arrivalOf(bound_floor_);
    director.JumpMap(data.pFloor, cell.x, cell.y, true, true, [] { GameData::Instance().Save(); });
}

} // namespace Deepcall
