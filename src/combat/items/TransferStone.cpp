#include "combat/items/TransferStone.hpp"

#include "core/DirectorMain.hpp"
#include "core/Floors.hpp"
#include "core/state/GameData.hpp"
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
    const Party& party = *director.pParty;
    // A change of map leaves the fallen behind and takes nobody once all have fallen: the defeat goes on instead.
    if (director.IsChangingMap() || party.IsAllDead())
        return;
    const std::int64_t wages = party.CalcTotalEmployGold();
    std::int64_t& gold = GameData::Instance().pGold;
    if (gold < wages)
        return Tell("パーティメンバーに支払う冒険費用が不足しています");
    if (bound_floor_ == Unbound)
        TravelTo(Floors::LastFixed, UnboundArrival);
    else
        TravelTo(bound_floor_);
    // Paid once the trip has begun.
    if (director.IsChangingMap())
        gold -= wages;
}

} // namespace Deepcall
