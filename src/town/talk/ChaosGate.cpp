/*
 * Plays the scenes around the gate and its crystal, driven by one stored value. At None, talking
 * to the gate summons the sage and moves the value to Appeared; at Appeared, talking to the broken
 * crystal repairs it, closes the gate and moves the value to Complete. Both scenes look up the
 * sage by kind at each step instead of holding on to him. The gauges and the camera are changed
 * early in a scene and have to be put back before it ends.
 */
#include "core/DirectorMain.hpp"
#include "core/Floors.hpp"
#include "core/services/Effects.hpp"
#include "core/services/Musics.hpp"
#include "core/services/Sounds.hpp"
#include "creatures/overlays/Gages.hpp"
#include "engine/tween/Tweens.hpp"
#include "town/npc/Npcs.hpp"
#include "town/talk/Conversations.hpp"
#include "town/talk/Script.hpp"
#include "town/talk/Speaker.hpp"
#include "world/floor/CaosGate.hpp"
#include "world/map/Travel.hpp"

namespace Deepcall {
namespace {

using Effect = Master::Effect::Type;
using Sound = Master::Sound::Type;
using Speaker::Sage;

constexpr SW::Index Status = SW::Index::VerusituStatus;
constexpr Vec2 SageCell{59, 11};
// An offset and not a cell: the tween adds it to the sage's position at that moment.
constexpr Vec2 SageDescent{0, -2};
constexpr float DescentSeconds = 4;
constexpr Vec2 CristalCell{59, 25};

Npc* addNpc(Npc::Type type_, Vec2 cell_) {
    return DirectorMain::Instance().pNpcs->Add(type_, {cell_, Defines::Direction::Down});
}

/// A step that is left out when nobody of that kind is on the map.
Action with(Npc::Type type_, std::function<void(Npc&)> action_) {
    // The lookup happens when the step runs, not when the script is built, so an earlier step of
    // the same script can add the NPC that a later one acts on.
    return [=] {
        if (Npc* npc = DirectorMain::Instance().pNpcs->GetFixedNpc(type_))
            action_(*npc);
    };
}

Action withSage(std::function<void(Npc&)> action_) {
    return with(Npc::Type::Verusitu, std::move(action_));
}

void flourish(const Npc& npc_, Effect effect_, Sound sound_) {
    DirectorMain::Instance().pEffects->Appear(effect_, npc_.GetFootPos());
    Sounds::Play(sound_);
}

void remove(Npc& npc_) {
    DirectorMain::Instance().pNpcs->RemoveNPC(npc_);
}

// Hides the gauges too, so a script that calls this needs both lookBack and showGauges later on.
void lookAt(const Npc& npc_, float seconds_) {
    DirectorMain& director = DirectorMain::Instance();
    director.pGages->Object().SetActive(false);
    director.CameraLookup(npc_.GetFootPos(), seconds_);
}

void lookBack() {
    DirectorMain::Instance().SetVerusituLook(false);
    DirectorMain::Instance().CameraLookup({}, 0);
}

void showGauges() {
    DirectorMain::Instance().pGages->Object().SetActive(true);
}

void descend(Npc& sage_) {
    DirectorMain::Instance().SetVerusituLook(true);
    Tweens::LocalMoveBy(sage_.Object(), SageDescent, DescentSeconds);
}

// Appeared is stored after the speech, so a scene that is cut off earlier starts from the
// beginning at the next talk. The wait after the descent is 4 + 2 = 6 seconds, which leaves 2
// seconds of stillness before he speaks. No Resume is needed, because the end of the script
// releases the pause.
void summonSage(Npc& gate_) {
    Script(gate_)
        .Pause()
        .Do([] { addNpc(Npc::Type::Verusitu, SageCell); })
        .Do(withSage([](Npc& sage) { flourish(sage, Effect::VerusituSpawn, Sound::OtherVerusituAppear); }))
        .Do(withSage([](Npc& sage) { lookAt(sage, 4); }))
        .Wait(10)
        .Do(withSage(descend))
        .Wait(DescentSeconds + 2)
        .Say(Sage, {"我は魔界の賢者、名はベルシツ！", "そなたを導いたのはこのときのため",
                    "クリスタルの破壊によりカオスゲートが開かれた",
                    "これまで多くの魔物が流出したが、ここで損壊を止めねばならぬ",
                    "さもなくば強大な魔物の流出により魔界も地上も崩壊するであろう", "さぁ、クリスタルへ手をかざせ！",
                    "忌々しき光の魂で再び力を与えるのだ！"})
        .Set(Status, SW::Verusitu::Appeared)
        .Do(lookBack)
        .Do(showGauges)
        .Play();
}

// This script has no partner: the broken crystal goes before it ends.
void repairCristal() {
    using enum Npc::Type;
    // The waits before the sage speaks add up to 0.2 + 2 + 7 + 3 = 12.2 seconds. Resume comes
    // before the last wait, so the world already runs again while the floor music is still to
    // start.
    Script()
        .Pause()
        .Do(with(GateCristalBroken, [](Npc& npc) { flourish(npc, Effect::CristalRepair, Sound::OtherCristalRepair); }))
        .Wait(0.2f)
        .Do(with(GateCristalBroken, remove))
        .Do([] { addNpc(GateCristal, CristalCell); })
        .Wait(2)
        .Do(with(CaosGate, [](Npc& gate) { gate.Object().Get<Gate>()->CloseDoor(true); }))
        .Wait(7)
        .Do(withSage([](Npc& sage) { lookAt(sage, 2); }))
        .Wait(3)
        .Say(Sage, {"ゲートは閉じられ均衡は保たれた！", "そなたの不滅の力はそのままとし、魔界への侵入を許可しよう",
                    "命を捨てたくば再びクリスタルに触れるがよい", "真の魔物達がそなたを何度でも屠ってくれよう"})
        .Do(withSage([](Npc& sage) { flourish(sage, Effect::VerusituLeave, Sound::OtherVerusituLeave); }))
        .Wait(0.8f)
        .Do(withSage(remove))
        .Wait(4)
        .Set(Status, SW::Verusitu::Complete)
        .Unlock(Master::Avatar::Type::NpcVerusitu)
        .Do(lookBack)
        .Wait(2)
        .Do(showGauges)
        .Resume()
        .Wait(2)
        .Do([] { Musics::Play(Master::Music::Type::Floor); })
        .Play();
}

} // namespace

void TalkToCaosGate(Npc& npc_) {
    switch (SW::Get(Status)) {
    case SW::Verusitu::None: return summonSage(npc_);
    case SW::Verusitu::Appeared: return Script(npc_).Say(Sage, {"クリスタルに手をかざすがよい"}).Play();
    default: return Script(npc_).Narrate("カオスゲートは閉ざされている").Play();
    }
}

void TalkToBrokenCristal(Npc& npc_) {
    switch (SW::Get(Status)) {
    case SW::Verusitu::None: return Script(npc_).Narrate("クリスタルは砕けている").Play();
    case SW::Verusitu::Appeared: return repairCristal();
    }
}

void TalkToCristal(Npc& npc_) {
    // Without a second action, a refusal simply ends the script.
    Script(npc_).Ask(Speaker::Nobody, {"魔界に転送しますか？"}, [] { TravelTo(Floors::LastFixed + 1); }).Play();
}

} // namespace Deepcall
