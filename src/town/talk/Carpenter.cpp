/*
 * Leads the talk with the carpenter through the building of the house and then of the bar. His own
 * status picks the scene; once the house is handed over, the bartender's status decides between a
 * work in progress, a request for materials and plain orders. Scripts carry out the changes as
 * steps, with the home rebuilt after the status and field level are set.
 */
#include "core/DirectorMain.hpp"
#include "core/state/GameData.hpp"
#include "town/Bags.hpp"
#include "town/screens/CanvasCarpenter.hpp"
#include "town/talk/Conversations.hpp"
#include "town/talk/Script.hpp"
#include "town/talk/Speaker.hpp"
#include "world/map/Travel.hpp"

namespace Deepcall {
namespace {

using enum SW::Index;
using Master::Resource::Type;
using Speaker::Carpenter;
using Status = SW::Carpenter;

constexpr int HouseSiteLevel = 4;
constexpr int BarSiteLevel = 7;
// The carpenter names these amounts in takeOrders, so his line must change with them.
constexpr std::initializer_list<Master::Ingredient> BarMaterials{{Type::Iron, 5}, {Type::Stringy, 10}, {Type::Log, 20}};

void goOnWorking(Npc& npc_) {
    Script(npc_).Say(Carpenter, {"・・仕事中だ"}).Play();
}

// Leaves the status at BuildingHouse, so talking to him again brings just the working line until
// it becomes BuildedHouse.
void beginHouse(Npc& npc_) {
    Script(npc_)
        .Say(Carpenter, {"・・ダンジョンでマクビスを助けてくれた礼をしたい", "・・お前に寝床を作ってやろう",
                         "・・暫くしたら戻ってこい"})
        .Set(CarpenterStatus, Status::BuildingHouse)
        .Do([] { GameData::Instance().pFieldLevel = HouseSiteLevel; })
        .Do(RebuildHome)
        .Play();
}

void presentHouse(Npc& npc_) {
    Script(npc_)
        .Say(Carpenter, {"・・お前の家だ。大事に使え", "・・何か作りたいときには俺に言え。次からは有料だ"})
        .Set(CarpenterStatus, Status::BuildedHouse2)
        .Unlock(Master::Avatar::Type::NpcCarpenter)
        .Do(RebuildHome)
        .Play();
}

// Expects the materials to be in the bags, which takeOrders has checked. Setting BuildBar stops
// him from taking orders or asking for materials again.
void beginBar(Npc& npc_) {
    Script(npc_)
        .Say(Carpenter, {"・・材料は揃ったようだな。すぐにとりかかろう"})
        .Do([] { Bags::TakeAll(BarMaterials); })
        .Set(BartenderStatus, SW::Bartender::BuildBar)
        .Do([] { GameData::Instance().pFieldLevel = BarSiteLevel; })
        .Do(RebuildHome)
        .Play();
}

void takeOrders(Npc& npc_) {
    if (SW::Get(BartenderStatus) == SW::Bartender::BuildBar)
        return goOnWorking(npc_);
    Script script(npc_);
    if (SW::Get(BartenderStatus) == SW::Bartender::Approved) {
        if (Bags::HoldAll(BarMaterials))
            return beginBar(npc_);
        // A reminder, not a refusal: the carpentry screen still opens after it.
        script.Say(Carpenter,
                   {"・・酒場の材料は、木材20個と、ネバネバ10個、鉄鉱石5個だ", "・・用意できたら持ってきてくれ"});
    }
    script.Open(DirectorMain::Instance().pCanvasCarpenter).Play();
}

} // namespace

void TalkToCarpenter(Npc& npc_) {
    switch (SW::Get(CarpenterStatus)) {
    // Before BuildedShop2 he has nothing to say and no status changes.
    case Status::None:
    case Status::BuildingShop:
    case Status::BuildedShop: return Script(npc_).Say(Carpenter, {"・・・"}).Play();
    case Status::BuildedShop2: return beginHouse(npc_);
    case Status::BuildingHouse: return goOnWorking(npc_);
    case Status::BuildedHouse: return presentHouse(npc_);
    case Status::BuildedHouse2: return takeOrders(npc_);
    }
}

} // namespace Deepcall
