/*
 * Carries the merchant from his rescue in the dungeon to the running shop. TalkToShopkeeper picks
 * a scene by the stored status, and most scenes store the next status once their speech is over,
 * so a scene cut off midway is offered again. Along the way they lock and unlock the stairs, hand
 * out the lantern, name the leader and rebuild the home floor. Once the shop stands, a second
 * status for the bartender decides what is said before the shop screen opens.
 */
#include "core/DirectorMain.hpp"
#include "core/Floors.hpp"
#include "core/state/GameData.hpp"
#include "core/state/SaveBounds.hpp"
#include "creatures/heroes/Hero.hpp"
#include "creatures/heroes/Party.hpp"
#include "engine/base/Random.hpp"
#include "online/screens/CanvasShopkeeper.hpp"
#include "town/Bags.hpp"
#include "town/npc/Npcs.hpp"
#include "town/talk/Conversations.hpp"
#include "town/talk/Script.hpp"
#include "town/talk/Speaker.hpp"
#include "ui/dialogs/CanvasInputName.hpp"
#include "ui/kit/Feedback.hpp"
#include "world/map/Travel.hpp"

namespace Deepcall {
namespace {

using enum SW::Index;
using Master::Resource::Type;
using Speaker::Merchant;
using Status = SW::Shopkeeper;

constexpr float WalkSpeed = 6;
constexpr std::int64_t RewardOil = 4;
constexpr std::int64_t RewardGold = 200;
constexpr int ShopSiteLevel = 2;

// Needs a party with a leader. Script steps with a partner are checked for that, but presentShop
// and offerBar call this while building their text, so there must be a leader when the talk
// starts.
Hero& leader() {
    return *DirectorMain::Instance().pParty->GetLeader();
}

// The NPC leaves the map when the walk is over, not when it starts. A script with this NPC as
// partner is cut off from then on, so the walk belongs in its last step.
void walkAway(Npc& npc_, std::vector<Vec2> cells_) {
    npc_.SetAutoMove(std::move(cells_), WalkSpeed, [&npc_] { DirectorMain::Instance().pNpcs->RemoveNPC(npc_); });
}

void showDotsOver(Npc::Type type_) {
    if (Npc* npc = DirectorMain::Instance().pNpcs->GetFixedNpc(type_))
        npc->AppearBalloon(Balloon::Type::Dots);
}

void cryForHelp(Npc& npc_) {
    Script(npc_).Say(Speaker::Stranger, {Random::Range(0, 10) < 5 ? "死にたくないいい！" : "たすけて・・！"}).Play();
}

void thankRescuer(Npc& npc_) {
    Script(npc_)
        .Say(Merchant, {"あぁ、助かった、本当にありがとう！僕は商人のマクビスだ",
                        "金目のものを探しに来たんだけど、こんな上層でモンスターに襲われるなんて・・",
                        "きみもお宝目当てかい？このダンジョンいかにもって感じだもんね！",
                        "地上に戻ったら話しかけてくれよ。助けてくれたお礼をさせてほしいんだ"})
        .Set(ShopkeeperStatus, Status::BackToField)
        .Do([&npc_] {
            // The way up is opened and the way down is locked with a hint, which sends the player
            // to the merchant's next scene on the home floor.
            walkAway(npc_, {{20, 13}});
            DirectorMain& director = DirectorMain::Instance();
            director.FloorUpUnlock();
            director.FloorDownUnlock();
            director.FloorDownLock("地上のマクビスに会いにいこう");
        })
        .Play();
}

// A non-zero result is the part of the 4 oil still to be placed, and it goes to PutRegardless:
// with 3 left over, 3 are put there, and with 0 the call is skipped. The lantern is handed over
// unlit.
void handOverReward() {
    GameData& data = GameData::Instance();
    if (const std::int64_t rest = GameItem::CreateWithResource(Type::Oil, RewardOil, data.GetBagContainers()))
        Bags::PutRegardless(Type::Oil, rest);
    AddToPurse(data.pGold, RewardGold);
    Feed("ランタンが使えるようになった");
    data.pHasLanternNormal = true;
    data.pLanternOn = false;
}

// Does nothing away from the home floor. The stairs down are locked before the speech and stay
// locked until fetchCarpenter opens them. The reward follows directly on the new status after the
// dialogue, so closing the talk early gives neither, and a repeat cannot pay twice.
void giveLantern(Npc& npc_) {
    if (GameData::Instance().pFloor != Floors::Home)
        return;
    DirectorMain::Instance().FloorDownLock("マクビスの提案を受けてもいいかもしれない");
    Script(npc_)
        .Dialogue({
            {Merchant, "やぁ、さっきはありがとう"},
            {Merchant, "助けたくれたお礼にこれを受け取ってくれ。僕しばらくダンジョンにいくことはなさそうだしね・・"},
            {Speaker::Nobody, "ランタン、オイル、お金をうけとった"},
            {Merchant, "ランタンがあればダンジョンも歩きやすくなるよ。オイルはこまめに補充してね"},
            {Merchant, "ところで、きみ冒険者だろう？僕は戦えないんだけどさ、ものを売ることに関しては自信あるんだ"},
            {Merchant, "僕がお店で売るから、なにか戦利品があれば僕にもってきてくれないか"},
            {Merchant, "報酬は金額の１割ってことでなんでも売ってみせるよ！"},
            {Merchant, "暫くここにいるから、その気になったらまた話しかけてよ"},
        })
        .Set(ShopkeeperStatus, Status::ForMakeStore)
        .Do(handOverReward)
        .Do([] { showDotsOver(Npc::Type::Shopkeeper); })
        .Play();
}

// The stairs are opened at once, before the speech, because the materials he asks for have to be
// fetched from the dungeon.
void fetchCarpenter(Npc& npc_) {
    DirectorMain::Instance().FloorDownUnlock();
    Script(npc_)
        .Say(Merchant, {"じゃぁ、まずはお店をつくらないとだから知り合いの大工を呼んでくるよ",
                        "木材はそのへんの木から集めておくから、ネバネバと鉄鉱石をダンジョンから拾ってきてくれ",
                        "それじゃぁ、また後で！"})
        .Set(ShopkeeperStatus, Status::CollectShopRes)
        .Do([&npc_] {
            // He passes the first cell on his way to the second and is removed there.
            walkAway(npc_, {{50, 70}, {50, 88}});
        })
        .Play();
}

// The dialogue uses the name passed in, because the text is put together before the renaming step
// has run and the leader would still have the old name. The name is written to all three status
// objects so that they agree. RebuildHome comes last, when both statuses and the field level
// already describe the building site.
void orderShop(const Ref<Npc>& npc_, const std::string& name_) {
    Script(npc_)
        .Do([name_] { leader().pStatusBase->pName = leader().pStatusEquiped->pName = leader().pStatus->pName = name_; })
        .Dialogue({
            {Merchant, "というわけで、" + name_ + "さんだ。ダダッポ、さっそくお店の方たのむよ"},
            {Speaker::Carpenter, "・・いいだろう"},
        })
        .Set(ShopkeeperStatus, Status::BuildingShop)
        .Set(CarpenterStatus, SW::Carpenter::BuildingShop)
        .Do([] { GameData::Instance().pFieldLevel = ShopSiteLevel; })
        .Do(RebuildHome)
        .Play();
}

// The input window outlives the script that opens it, so the pause is taken from the director
// directly and the callback has to release it. The callback is set before the window is shown, and
// it holds a Ref to the merchant because the wait for a name has no limit.
void askName(const Ref<Npc>& npc_) {
    DirectorMain& director = DirectorMain::Instance();
    director.pCanvasInputName->pCallback = [npc_](const std::string& name) {
        DirectorMain::Instance().Resume();
        orderShop(npc_, name);
    };
    director.pCanvasInputName->Object().SetActive(true);
    director.Pause();
}

// Stays silent until both materials are in the bags. The pointer passed to askName turns into a
// Ref there, which is what lets the merchant be carried past the end of this script.
void introduceCarpenter(Npc& npc_) {
    if (!HasShopMaterials())
        return;
    Script(npc_)
        .Dialogue({
            {Merchant, "素材はあつまったみたいだね。こいつは大工のダダッポだ"},
            {Speaker::Carpenter, "・・ダダッポだ"},
            {Merchant, "ちょっと無口なんだけどね、僕が知る最高の大工だよ"},
            {Merchant, "ダダッポ、こちらの冒険者さんは僕の恩人なんだ。あれ、名前なんだっけ・・？"},
        })
        .Do([&npc_] { askName(&npc_); })
        .Play();
}

// Both statuses move together, so the merchant goes on to keepShop while the carpenter leaves the
// building stage as well. The dots over the carpenter point the player to him next.
void presentShop(Npc& npc_) {
    Script(npc_)
        .Dialogue({
            {Merchant, "さすがダダッポ！一瞬で完成だね！"},
            {Speaker::Carpenter, "・・当然"},
            {Merchant, "まずはここに訪れる人達をターゲットに売っていこう"},
            {Merchant, "お店のそばに宣伝ボードも用意したから、他の世界のお店とも行き来できるよ"},
            {Merchant,
             "さぁ、準備は出来たからあとは" + leader().pStatus->pName + "さん！売りたい物を見つけたらもってきてね！"},
        })
        .Set(ShopkeeperStatus, Status::BuildedShop2)
        .Set(CarpenterStatus, SW::Carpenter::BuildedShop2)
        .Unlock(Master::Avatar::Type::NpcShopkeeper)
        .Do([] { showDotsOver(Npc::Type::Carpenter); })
        .Play();
}

// Ask ends its script, so each answer starts one of its own, and both finish by opening the shop
// screen. Accepting stores Approved, which stops the offer; declining stores nothing, so the offer
// returns at the next talk.
void offerBar(Npc& npc_) {
    const auto stall = DirectorMain::Instance().pCanvasShopkeeper;
    const auto accept = [&npc_, stall] {
        Script(npc_)
            .Say(Merchant, {"建築の材料だけど、木材20個と、ネバネバ10個、鉄鉱石5個あればどうにかするって",
                            "集めたらダダッポに持っていってね"})
            .Set(BartenderStatus, SW::Bartender::Approved)
            .Open(stall)
            .Play();
    };
    const auto decline = [&npc_, stall] {
        Script(npc_)
            .Say(Merchant, {"わかった。マスターさんはしばらく滞在しているそうだから、気がかわったら声をかけてね"})
            .Open(stall)
            .Play();
    };
    Script(npc_)
        .Ask(Merchant,
             {"やぁ、" + leader().pStatus->pName +
                  "。この方は旅のマスターさんで、ここに酒場を作って欲しいってお願いにきているんだ",
              "酒場でいろんな冒険者を紹介してくれるみたいだよ",
              "パーティを組むと冒険の幅が広がるけど、酒場を作るために色々材料が必要なんだ"},
             accept, decline)
        .Play();
}

// While the bar is only proposed, the offer replaces the usual talk. Once it is approved, a
// reminder of the materials comes first; with other values the shop screen opens without a word.
void keepShop(Npc& npc_) {
    if (SW::Get(BartenderStatus) == SW::Bartender::Appeared)
        return offerBar(npc_);
    Script script(npc_);
    if (SW::Get(BartenderStatus) == SW::Bartender::Approved) {
        script.Say(Merchant, {"酒場の建築材料は、木材20個と、ネバネバ10個、鉄鉱石10個らしいから",
                              "集めたらダダッポに持っていってね"});
    }
    script.Open(DirectorMain::Instance().pCanvasShopkeeper).Play();
}

} // namespace

bool HasShopMaterials() {
    // One of each has to be held at the same time, and holding them is enough: nothing is removed
    // here.
    return Bags::Hold(Type::Iron) && Bags::Hold(Type::Stringy);
}

void TalkToShopkeeper(Npc& npc_) {
    switch (SW::Get(ShopkeeperStatus)) {
    case Status::None: return cryForHelp(npc_);
    case Status::Helped: return thankRescuer(npc_);
    case Status::BackToField: return giveLantern(npc_);
    case Status::ForMakeStore: return fetchCarpenter(npc_);
    case Status::CollectShopRes: return introduceCarpenter(npc_);
    case Status::BuildingShop:
        return Script(npc_).Say(Merchant, {"もう少しかかるみたいだから、ダンジョンの散策でもしててね"}).Play();
    case Status::BuildedShop: return presentShop(npc_);
    case Status::BuildedShop2: return keepShop(npc_);
    }
}

} // namespace Deepcall
