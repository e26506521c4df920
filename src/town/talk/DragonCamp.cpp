/*
 * Gives the camp's dragons their lines and lets the party rest in the bed for gold. The power and
 * shop dragons look at the current floor's map info to decide whether their screen opens after the
 * greeting. The bed fixes its price when it asks, and a yes carries that same price into the sleep
 * script, which pays and heals behind a faded screen.
 */
#include "core/Chance.hpp"
#include "core/DirectorMain.hpp"
#include "core/services/Fader.hpp"
#include "core/state/GameData.hpp"
#include "creatures/heroes/Hero.hpp"
#include "creatures/heroes/Party.hpp"
#include "engine/base/Random.hpp"
#include "town/screens/CanvasDragonPower.hpp"
#include "town/screens/CanvasDragonShop.hpp"
#include "town/talk/Conversations.hpp"
#include "town/talk/Script.hpp"
#include "town/talk/Speaker.hpp"
#include "world/map/MapInfo.hpp"

namespace Deepcall {
namespace {

using Speaker::Dragon;

constexpr std::int64_t BedBaseCost = 100;
constexpr std::int64_t BedCostStep = 25;
constexpr int FloorsPerCostStep = 5;
constexpr float SleepFadeSpeed = 0.02f;

// Fallen heroes are skipped, so a rest never brings anybody back.
void healParty() {
    for (const Ref<Hero>& hero : DirectorMain::Instance().pParty->GetHeroList()) {
        if (hero->IsAlive()) {
            hero->pStatus->Refill();
            hero->AdjustGagePos();
        }
    }
}

/// The price and the rest it buys reach the save together.
void payAndRest(std::int64_t cost_) {
    GameData& data = GameData::Instance();
    data.pGold -= cost_;
    healParty();
    data.Save();
}

// Runs after the yes. The gold is checked before the fade starts, and payment waits until the
// fade-in has called back, so a script cut off during the fade-in costs nothing.
void sleep(Npc& bed_, std::int64_t cost_) {
    if (GameData::Instance().pGold < cost_)
        return Script(bed_).Say(Dragon, {"お金が足りていないもぐ"}).Play();

    const Ref<Fader> fader = DirectorMain::Instance().pFader;
    Script(bed_)
        .Pause()
        .Await([fader](Action done) { fader->FadeIn(SleepFadeSpeed, std::move(done)); })
        .Do([cost_] { payAndRest(cost_); })
        .Await([fader](Action done) { fader->FadeOut(SleepFadeSpeed, std::move(done)); })
        .Do([fader] { fader->FadeEnd(); })
        .Resume()
        .Narrate("体力が回復した")
        .Play();
}

} // namespace

void TalkToChatterDragon(Npc& npc_) {
    constexpr const char* Grunt = "もぐん！";
    // The grunt fills four of the ten places, which makes it more frequent than the other lines
    // when places are drawn evenly.
    constexpr Master::List<const char*, 10> Chatter{
        {"もぐもぐん！", Grunt, "光るものが好きもぐん！", "きらきらしたものを集めるもぐん！", "忙しいもぐん！",
         "掘るもぐん！", "ここはドラゴンキャンプもぐん！", Grunt, Grunt, Grunt}};
    Script(npc_).Say(Dragon, {DrawOneOf(Chatter)}).Play();
}

void TalkToPowerDragon(Npc& npc_) {
    Script script(npc_);
    if (GameData::Instance().GetCurrentMapInfo()->pIsGettedDragonPower)
        script.Say(Dragon, {"ドラゴンパワーがまだ欲しい？", "また別のフロアであった時に声かけるもぐ"});
    else
        script.Say(Dragon, {"ドラゴンパワーが欲しい？"}).Open(DirectorMain::Instance().pCanvasDragonPower);
    script.Play();
}

void TalkToShopDragon(Npc& npc_) {
    Script script(npc_);
    if (GameData::Instance().GetCurrentMapInfo()->pDragonShopResModels.empty()) {
        script.Say(Dragon, {"売れそうなものがないもぐん"});
    } else {
        script.Say(Dragon, {"ちょっと見ていくもぐ。貴重品もあるもぐん！"})
            .Open(DirectorMain::Instance().pCanvasDragonShop);
    }
    script.Play();
}

void TalkToBed(Npc& npc_) {
    // Integer division raises the price in steps of five floors: floor 4 costs 100, floor 7 costs
    // 100 + 25 * 1 = 125 and floor 23 costs 100 + 25 * 4 = 200.
    const std::int64_t cost = BedBaseCost + BedCostStep * (GameData::Instance().pFloor / FloorsPerCostStep);
    Script(npc_)
        .Ask(Dragon, {"ベッドで休むといいもぐ。気持ちばかりの " + std::to_string(cost) + "G は頂くもぐん！"},
             [&npc_, cost] { sleep(npc_, cost); })
        .Play();
}

} // namespace Deepcall
