/*
 * Plays the old fighter's long tale once, hands over a bag at its end, and afterwards answers with
 * a short reminder.
 */
#include "core/state/GameData.hpp"
#include "town/Bags.hpp"
#include "town/talk/Conversations.hpp"
#include "town/talk/Script.hpp"
#include "town/talk/Speaker.hpp"

namespace Deepcall {
namespace {

using Speaker::Oldfighter;

// Everything between the tale and the last message runs in one go when the dialogue ends. If the
// tale is cut off, the status is still Appeared, so no bag was given and the tale can be heard
// again. The save comes after the bag, the status and the portrait so that it contains all three,
// and before the message so that it does not depend on the player closing that window.
void tellOldTale(Npc& npc_) {
    Script(npc_)
        .Dialogue({
            {Oldfighter, "ほれ、そこの若いの。"},
            {Oldfighter, "おぬしはあれかの、冒険者かの？"},
            {Oldfighter, "わしも昔はそりゃぁもう強い戦士ぢゃった！"},
            {Oldfighter, "そこのダンジョンにも何度も挑んだもんぢゃ"},
            {Oldfighter, "あれはもう50年より前になるかの、魔法使いのばあさんと出会ったわしは・・・"},
            {Speaker::Nobody, "[１時間経過]"},
            {Speaker::Nobody, "[２時間経過]"},
            {Oldfighter, "・・・というわけじゃ！すごかろう？"},
            {Oldfighter, "まさかあんな大きなスライムがおったとはのう"},
            {Oldfighter, "わしがビッグプディンと名付けてやったわい！まさに死闘ぢゃった！"},
            {Oldfighter, "うむ。おぬしのことは気に入った！"},
            {Oldfighter, "わしが長いこと冒険に使ってきたこのバッグをやろう"},
            {Oldfighter, "おぬしにはまだ厳しいかもしれんがのう、わしが終ぞ見れんかった地下６階の先に何があるのか"},
            {Oldfighter, "わしの代わりに確かめてきておくれ"},
        })
        .Do(Bags::AddBag)
        .Set(SW::Index::OldfighterStatus, SW::Oldfighter::Complete)
        .Unlock(Master::Avatar::Type::NpcOldfighter)
        .Do([] { GameData::Instance().Save(); })
        .Narrate("バッグを受け取った")
        .Play();
}

} // namespace

void TalkToOldfighter(Npc& npc_) {
    switch (SW::Get(SW::Index::OldfighterStatus)) {
    case SW::Oldfighter::Appeared: return tellOldTale(npc_);
    case SW::Oldfighter::Complete:
        return Script(npc_).Say(Oldfighter, {"はよう行って来い。地下5階のビッグプディンは難関ぢゃぞ！"}).Play();
    }
}

} // namespace Deepcall
