#include "combat/items/TransferStone.hpp"

#include "core/DirectorMain.hpp"
#include "core/Floors.hpp"
#include "creatures/heroes/Party.hpp"
#include "ui/kit/Feedback.hpp"
#include "world/map/Travel.hpp"

namespace Deepcall {
namespace {

constexpr int Unbound = -1;
constexpr Master::Point UnboundArrival{59, 30};

} // namespace

void TransferWithStone(int bound_floor_) {
    const DirectorMain& director = DirectorMain::Instance();
    if (director.IsChangingMap())
        return;
    if (!director.pParty->PayWages())
        return Tell("パーティメンバーに支払う冒険費用が不足しています");
    if (bound_floor_ == Unbound)
        TravelTo(Floors::LastFixed, UnboundArrival);
    else
        TravelTo(bound_floor_);
}

} // namespace Deepcall
