/*
 * Runs the talk with the blacksmith, which ends at the enhancement screen. The first meeting
 * introduces him and moves his status to Idle; later talks go through greet, which either offers
 * to give him honey or speaks the greeting of his present mood. Each answer about the honey leads
 * on to a script of its own.
 */
#include "core/Chance.hpp"
#include "core/DirectorMain.hpp"
#include "core/state/GameData.hpp"
#include "engine/base/Random.hpp"
#include "town/Bags.hpp"
#include "town/screens/CanvasEnhance.hpp"
#include "town/talk/Conversations.hpp"
#include "town/talk/Moods.hpp"
#include "town/talk/Script.hpp"
#include "town/talk/Speaker.hpp"

namespace Deepcall {
namespace {

using Master::Resource::Type;
using Speaker::Blacksmith;

void introduce(Npc& npc_) {
    GameData::Instance().pBlacksmithLuck = 1;
    Script(npc_)
        .Say(Blacksmith, {"僕は鍛冶屋のペロくま", "みんなからは破壊王ペロって恐れられてるくまよ",
                          "装備品を強くしたりたまに壊したり「モンスターの魂」を吹き込むことができるくま！",
                          "モンスターの魂といってもいろいろあっ・・、長くなるからやめるくま",
                          "とにかく強くしたい武器があればもってくるといいくま", "ちなみに今日はいける気がするくまよ！"})
        .Set(SW::Index::BlacksmithStatus, SW::Blacksmith::Idle)
        .Unlock(Master::Avatar::Type::NpcBlacksmith)
        .Open(DirectorMain::Instance().pCanvasEnhance)
        .Play();
}

void getHoney(Npc& npc_) {
    Bags::Take(Type::Honey);
    // Raised before the script is built, because GetBlacksmithMood is called during the building
    // and not when the line is spoken.
    GameData::Instance().pBlacksmithLuck = GameData::MaxBlacksmithLuck;
    Script(npc_)
        .Say(Blacksmith, {"もらえるくま！？", "ありがとうくま！", "このご恩は一生忘れないと思うくま！"})
        .Narrate("ペロのテンションが最大になった！")
        .Say(Blacksmith, {GetBlacksmithMood()->greeting})
        .Open(DirectorMain::Instance().pCanvasEnhance)
        .Play();
}

void sayAndOpen(Npc& npc_, std::string line_) {
    Script(npc_).Say(Blacksmith, {std::move(line_)}).Open(DirectorMain::Instance().pCanvasEnhance).Play();
}

void sulk(Npc& npc_) {
    constexpr Master::List<const char*, 3> Sulks{
        {"別に欲しくないくま・・", "そういうのやめてほしいくま・・・", "・・ただの自慢くま？"}};
    sayAndOpen(npc_, DrawOneOf(Sulks));
}

// Both answers hold npc_ by reference, so it must still exist when the player replies. Honey is
// taken on yes alone.
void smellHoney(Npc& npc_) {
    const auto yes = [&npc_] { getHoney(npc_); };
    const auto no = [&npc_] { sulk(npc_); };
    Script(npc_)
        .Say(Blacksmith, {"おいしそうな匂いくま！"})
        .Ask(Speaker::Nobody, {"ペロにはちみつをあげますか？"}, yes, no)
        .Play();
}

void greet(Npc& npc_) {
    // The offer needs honey in the bags and luck below 0; at 0 or above he greets as usual.
    if (Bags::Hold(Type::Honey) && GameData::Instance().pBlacksmithLuck < 0)
        return smellHoney(npc_);
    const Mood* mood = GetBlacksmithMood();
    // Without a mood he is given an empty line, and the screen still opens.
    sayAndOpen(npc_, mood ? mood->greeting : "");
}

} // namespace

// A status other than these two starts no talk.
void TalkToBlacksmith(Npc& npc_) {
    switch (SW::Get(SW::Index::BlacksmithStatus)) {
    case SW::Blacksmith::Appeared: return introduce(npc_);
    case SW::Blacksmith::Idle: return greet(npc_);
    }
}

} // namespace Deepcall
