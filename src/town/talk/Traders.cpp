/*
 * Runs the talks of the town's traders. Each handler looks up the trader's status, queues the
 * matching lines in a Script, adds the trader's screen as the last step and starts it all with
 * Play. A first talk also queues the change to the idle status, so the long greeting gives way to
 * a short one. A status without a case ends the handler before Play, and nothing is said. The
 * buyer's screen also receives the function that carries out a sale.
 */
#include "core/DirectorMain.hpp"
#include "core/state/GameData.hpp"
#include "core/state/SaveBounds.hpp"
#include "town/screens/CanvasAlchemy.hpp"
#include "town/screens/CanvasBagSeller.hpp"
#include "town/screens/CanvasTrans.hpp"
#include "town/talk/Conversations.hpp"
#include "town/talk/Script.hpp"
#include "town/talk/Speaker.hpp"
#include "ui/dialogs/CanvasItemSelector.hpp"
#include "ui/kit/Feedback.hpp"
#include "ui/screens/CanvasHeroEmploy.hpp"

namespace Deepcall {
namespace {

using enum SW::Index;
using Portrait = Master::Avatar::Type;

// Passed to the item selector, which calls it for each confirmed sale and redraws its grid only on
// true. All refusals come before the first change, so false means that purse and stack are as they
// were.
bool sellToBuyer(std::int64_t item_id_, std::int64_t num_) {
    GameData& data = GameData::Instance();
    const GameItemPtr item = data.GetItem(item_id_);
    // Never more than the stack holds, whatever count the screen asks for: the stack may have changed since.
    if (!item || num_ < 1 || num_ > item->pStack)
        return false;
    // Its contents would leave the save with it, for the price of the empty chest.
    if (data.HoldsItems(*item)) {
        Tell("中にアイテムが入っている箱は売れません");
        return false;
    }
    // Selling 3 from a stack of 10 at a unit price of 25 pays 75 and leaves 7. The check above
    // keeps the count between 1 and the stack, so the stack cannot fall below zero.
    AddToPurse(data.pGold, num_ * item->GetUnitPrice());
    item->pStack -= num_;
    // Selling the whole stack leaves 0, and an item with nothing in it must not stay in the save.
    if (item->pStack <= 0)
        data.RemoveItem(item);
    return true;
}

} // namespace

void TalkToBartender(Npc& npc_) {
    using Speaker::Bartender;
    // Shared by both talks that lead to the hiring screen: it closes the long introduction and is
    // the whole of the later greeting.
    constexpr const char* Candidates = "現在ご紹介できる冒険者はこちらです";
    Script script(npc_);
    switch (SW::Get(BartenderStatus)) {
    // Until the bar stands, these three statuses share one line and return here, so the hiring
    // screen at the end is not reached.
    case SW::Bartender::Appeared:
    case SW::Bartender::Approved:
    case SW::Bartender::BuildBar: return script.Say(Bartender, {"ここならきっといい酒場を作れると思うんです"}).Play();
    case SW::Bartender::BuildedBar:
        script
            .Say(
                Bartender,
                {"酒場の立ち上げに協力してくださって、本当にありがとうございます",
                 "お礼にここを訪れた冒険者たちを紹介させていただきます",
                 "最初に雇うために100Gと、地下2階より先に行く場合はその都度、レベルに応じた賃金を払ってあげてください",
                 "もしも雇った仲間が死んでしまった場合は、装備品もなくなってしまいますのでお気をつけください",
                 "それと、ご紹介できる一覧はいつも同じではありませんので、気になる冒険者は見逃さないようにお気をつけください",
                 Candidates})
            .Set(BartenderStatus, SW::Bartender::Idle)
            .Unlock(Portrait::NpcBartender);
        break;
    case SW::Bartender::Idle: script.Say(Bartender, {Candidates}); break;
    default: return;
    }
    // Reached only from the two cases that break, that is, once the bar is built.
    script.Open(DirectorMain::Instance().pCanvasHeroEmploy).Play();
}

void TalkToTransmage(Npc& npc_) {
    Script script(npc_);
    switch (SW::Get(TransmageStatus)) {
    case SW::Transmage::Appeared:
        script
            .Say(Speaker::Mage, {"こんにちは\n私は次元魔道士のカミュラです",
                                 "転送石とお代を頂ければ、あなたの記憶にある地下フロアまで転送して差し上げます",
                                 "地下フロアへの転送が必要ですか？"})
            .Set(TransmageStatus, SW::Transmage::Idle);
        break;
    case SW::Transmage::Idle: script.Say(Speaker::Mage, {"こんにちわ\n地下フロアへの転送が必要ですか？"}); break;
    default: return;
    }
    // Both the first greeting and the short one lead on to the transfer screen.
    script.Open(DirectorMain::Instance().pCanvasTrans).Play();
}

void TalkToBuyer(Npc& npc_) {
    Script script(npc_);
    switch (SW::Get(BuyerStatus)) {
    case SW::Buyer::Appeared:
        script
            .Say(Speaker::Buyer, {"こんにちは\n買取屋のピーターです",
                                  "珍しいものを見つけたらぜひお持ちください。高値で買い取らせて頂きます"})
            .Set(BuyerStatus, SW::Buyer::Idle)
            .Unlock(Portrait::NpcBuyer);
        break;
    case SW::Buyer::Idle: script.Say(Speaker::Buyer, {"売ってくださるものはありますか？"}); break;
    default: return;
    }
    // A Do step instead of Open, because the selector serves several purposes: ShowForBuyer must
    // set its mode and hand over the sale function before it opens.
    script.Do([] { DirectorMain::Instance().pCanvasItemSelector->ShowForBuyer(sellToBuyer); }).Play();
}

void TalkToAlchemist(Npc& npc_) {
    Script script(npc_);
    switch (SW::Get(AlchemistStatus)) {
    case SW::Alchemist::Appeared:
        script
            .Say(Speaker::Alchemist,
                 {"こんにちは\n私は錬金術師のキリです", "ダンジョンで取れる珍しい素材から様々なポーションを作れます",
                  "冒険のお供に、ぜひご利用ください"})
            .Set(AlchemistStatus, SW::Alchemist::Idle)
            .Unlock(Portrait::NpcAlchemist);
        break;
    case SW::Alchemist::Idle: script.Say(Speaker::Alchemist, {"ポーションを作りますか？"}); break;
    default: return;
    }
    script.Open(DirectorMain::Instance().pCanvasAlchemy).Play();
}

void TalkToBagSeller(Npc& npc_) {
    // Builds and plays a whole script for one line. Holding the npc by reference is fine because
    // the lambda is called only within this function and is not stored.
    const auto offer = [&npc_](std::string line) {
        Script(npc_).Say(Speaker::BagSeller, {std::move(line)}).Open(DirectorMain::Instance().pCanvasBagSeller).Play();
    };
    // The status is only read here; talking does not advance it. The first three cases differ just
    // in the line before the shop, while the last has no bag left to offer and opens no screen.
    switch (SW::Get(BagSellerStatus)) {
    case SW::BagSeller::Appeared: return offer("君は冒険者だね。最高級の革で作ったバッグがあるんだよ");
    case SW::BagSeller::Selled1: return offer("まだあるんだ。もう一つバッグが必要かい？");
    case SW::BagSeller::Selled2: return offer("今もってるバッグはこれが最後だよ");
    case SW::BagSeller::Selled3: return Script(npc_).Say("バギー : 鞄や", {"もう譲れるバッグはもってないんだ"}).Play();
    }
}

} // namespace Deepcall
