/*
 * Revives a fallen hero in exchange for a monster's soul and half of the first hero's maximum
 * health. The talk passes through a chain of callbacks: the grave screen yields a hero, the soul
 * screen yields an item, and only then does the ritual start. Because those screens outlive the
 * scripts that open them, the chain carries a Ref to the priest and begins a new script at each
 * stage.
 */
#include "core/DirectorMain.hpp"
#include "core/services/Effects.hpp"
#include "core/services/Sounds.hpp"
#include "core/state/GameData.hpp"
#include "creatures/heroes/Hero.hpp"
#include "creatures/heroes/Party.hpp"
#include "creatures/overlays/Damages.hpp"
#include "town/npc/Npc.hpp"
#include "town/screens/CanvasSoulSelector.hpp"
#include "town/talk/Conversations.hpp"
#include "town/talk/Script.hpp"
#include "town/talk/Speaker.hpp"
#include "ui/kit/Roster.hpp"
#include "ui/screens/CanvasGraveSelector.hpp"

namespace Deepcall {
namespace {

using Speaker::Priest;

// Tint of the number that shows the drawn blood.
constexpr Color BloodColor{1, 0.45f, 0.45f};

/// The first hero gives the blood.
Hero* findDonor() {
    return Roster::FindAlive(GameData::FirstHeroId);
}

std::int64_t bloodOf(const Hero& donor_) {
    return donor_.pStatus->pMaxHp / 2;
}

std::string nameInGrave(std::int64_t hero_id_) {
    for (const CreatureStatusPtr& dead : GameData::Instance().GetGraveList()) {
        if (dead->id == hero_id_)
            return dead->pName;
    }
    return {};
}

// Relies on the Require just before it in the script for a living donor. The floor of 1 keeps the
// donor alive even if health has dropped since askForSoul checked it.
void drawBlood() {
    Hero& donor = *findDonor();
    const std::int64_t blood = bloodOf(donor);
    donor.pStatus->pHp = std::max<std::int64_t>(donor.pStatus->pHp - blood, 1);
    DirectorMain::Instance().pDamages->Add(BloodColor, std::to_string(blood), donor.GetCenterPos());
}

void pray() {
    Sounds::Play(Master::Sound::Type::OtherResurect);
    if (const Hero* donor = findDonor())
        DirectorMain::Instance().pEffects->Appear(Master::Effect::Type::Resurrection, donor->GetCenterPos());
}

// The soul is looked up again by id, and nothing happens if it is gone. The name in the closing
// line is read while the script is being built, when the hero still lies in the grave list; after
// ResurectHero that lookup could come back empty.
void resurrect(const Ref<Npc>& npc_, std::int64_t hero_id_, std::int64_t soul_id_) {
    const GameItemPtr soul = GameData::Instance().GetItem(soul_id_);
    if (!soul)
        return;
    Script(npc_)
        .Pause()
        .Say(Priest, {"それでは少しだけあなたの血をいただきます"})
        .Wait(0.1f)
        .Require(findDonor)
        .Do(drawBlood)
        .Do([soul] { GameData::Instance().RemoveItem(soul); })
        .Unlock(Master::Avatar::Type::NpcPriest)
        .Wait(2)
        .Do(pray)
        .Wait(2)
        .Do([hero_id_] { GameData::Instance().ResurectHero(hero_id_); })
        .Narrate(nameInGrave(hero_id_) + "は息を吹き返した！")
        .Play();
}

void askForSoul(const Ref<Npc>& npc_, std::int64_t hero_id_) {
    const Hero* donor = findDonor();
    if (!donor)
        return;
    // Health must be above the price, not equal to it. With a maximum of 101 the price is 50: a
    // donor at 50 is turned away, and one at 51 is left with 1.
    if (donor->pStatus->pHp <= bloodOf(*donor)) {
        return Script(npc_)
            .Say(Priest, {"採血に必要な体力がないようです、十分な休養をとってからまたいらしてください"})
            .Play();
    }
    const auto onSoul = [npc_, hero_id_](std::int64_t soul_id) { resurrect(npc_, hero_id_, soul_id); };
    Script(npc_)
        .Say(Priest, {"蘇生に使用する、モンスターの魂を選んでください"})
        .Do([onSoul] { DirectorMain::Instance().pCanvasSoulSelector->ShowWithCallback(onSoul); })
        .Play();
}

void askForHero(Npc& npc_) {
    const auto onHero = [npc = Ref(&npc_)](std::int64_t hero_id) { askForSoul(npc, hero_id); };
    Script(npc_)
        .Say(Priest, {"蘇生したい仲間がいらっしゃいますか？"})
        .Do([onHero] { DirectorMain::Instance().pCanvasGraveSelector->ShowWithCallback(onHero); })
        .Play();
}

// Idle is set after the last line, so an introduction that was cut off is told again.
void introduce(Npc& npc_) {
    Script(npc_)
        .Say(
            Priest,
            {"こんにちは\n私は神官のメメクサです", "ここにはダンジョンで倒れた冒険者たちが眠っています",
             "あなたの魂には強い力を感じます",
             "その血でモンスターの魂を浄化すれば、倒れてしまった冒険者を蘇生できるかもしれません",
             "どうしても蘇生したい仲間がいらっしゃる場合は、なるべく早くモンスターの魂を手に入れてこちらにお持ちください",
             "長い時間が経過すると元の魂も消滅してしまいますので・・"})
        .Set(SW::Index::PriestStatus, SW::Priest::Idle)
        .Play();
}

} // namespace

void TalkToPriest(Npc& npc_) {
    switch (SW::Get(SW::Index::PriestStatus)) {
    case SW::Priest::Appeared: return introduce(npc_);
    case SW::Priest::Idle: return askForHero(npc_);
    }
}

} // namespace Deepcall
