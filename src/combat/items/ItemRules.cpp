/*
 * Carries out what a consumable does. ApplyResource picks a helper by the item's kind, and the
 * helper plays the sounds, changes heroes or game data and shows the effect. The answer travels
 * back to ExecResource::Use: true costs one unit of the stack, false leaves the item as it was.
 */
#include "combat/items/ItemRules.hpp"

#include "combat/Blows.hpp"
#include "combat/Show.hpp"
#include "combat/items/TransferStone.hpp"
#include "core/DirectorMain.hpp"
#include "core/Floors.hpp"
#include "core/services/Logs.hpp"
#include "core/services/Sounds.hpp"
#include "core/state/GameItem.hpp"
#include "creatures/heroes/Hero.hpp"
#include "creatures/heroes/Party.hpp"
#include "creatures/overlays/Damages.hpp"

namespace Deepcall {
namespace {

using Master::Resource::Type;
using Show::Effect;
using Sound = Master::Sound::Type;

/// Decides what it sounds like.
enum class Form { Herb, Potion };

// A potion adds a drinking sound and passes 0.3 instead of 1 with the healing sound.
void swallow(Form form_) {
    if (form_ == Form::Potion)
        Sounds::Play(Sound::OtherDrink);
    Sounds::Play(Sound::SkillHeal, form_ == Form::Potion ? 0.3f : 1);
}

std::vector<Ref<Hero>> livingHeroes() {
    // auto makes a copy, so dropping the fallen here leaves the party's own list untouched.
    auto heroes = DirectorMain::Instance().pParty->GetHeroList();
    std::erase_if(heroes, [](const Hero* hero) { return !hero->IsAlive(); });
    return heroes;
}

// Has the same signature as Blows::RestoreHp, so that restoreParty can take either one.
void restoreMp(Creature& hero_, std::int64_t amount_) {
    CreatureStatus& status = *hero_.pStatus;
    status.pMp = std::min(status.pMp + amount_, status.pMaxMp);
}

bool refillLantern() {
    GameData& data = GameData::Instance();
    Sounds::Play(Sound::OtherOil);
    data.pOilCurrent = data.pOilMax;
    data.pOilTimer = 0;
    Feed("オイルをランタンに注いだ");
    // Oil is filled up anywhere, but the lantern is lit only away from home and only if the party
    // owns one. At home its state stays as it is.
    if (data.pFloor != Floors::Home && data.pHasLanternNormal)
        data.pLanternOn = true;
    return true;
}

// Answers true even if everybody was already full, so the unit is spent regardless.
bool restoreParty(Form form_, void (*restore_)(Creature&, std::int64_t), std::int64_t amount_) {
    swallow(form_);
    for (Hero* hero : livingHeroes()) {
        restore_(*hero, amount_);
        Show::OnBody(Effect::Heal, *hero);
    }
    return true;
}

bool hasten(Hero& leader_, Form form_, float speed_, float seconds_) {
    swallow(form_);
    leader_.SpeedUp(speed_, seconds_);
    Show::On(Effect::SpeedUp, leader_.Object());
    return true;
}

bool convertHpToMp(Hero& leader_) {
    swallow(Form::Potion);
    // Rounded down: 41 HP give 20 and leave 21, and a hero with 1 HP gives 0, so the potion cannot
    // kill. The MP gained is half the maximum, whatever was given.
    const std::int64_t given = leader_.pStatus->pHp / 2;
    leader_.pStatus->pHp -= given;
    restoreMp(leader_, leader_.pStatus->pMaxMp / 2);
    Show::OnBody(Effect::Heal, leader_);
    DirectorMain::Instance().pDamages->Add(Blows::LossColor, std::to_string(given), leader_.GetCenterPos());
    return true;
}

// One unit feeds every living hero who has not eaten. It is spent if at least one of them ate, and
// kept if all were full.
bool feedParty(Type dish_) {
    Sounds::Play(Sound::OtherEat);
    bool eaten = false;
    for (Hero* hero : livingHeroes()) {
        // A value of 0 or more is the dish already eaten; a negative one means an empty stomach.
        if (hero->pStatusBase->pFoodType >= 0) {
            Feed(hero->pStatus->pName + "はお腹が一杯で食べれない");
            continue;
        }
        hero->pStatusBase->pFoodType = static_cast<int>(dish_);
        // Must follow the change of food, so that the new status takes the dish into account.
        hero->RecalcStatus();
        Show::OnBody(Effect::Heal, *hero);
        Feed(hero->pStatus->pName + "のステータスが上昇した！");
        eaten = true;
    }
    return eaten;
}

bool strengthenLeader(Hero& leader_, Buff::Type buff_, Effect effect_, const char* news_) {
    Sounds::Play(Sound::OtherDrink);
    Blows::Give(leader_, buff_);
    Feed(leader_.pStatusBase->pName + news_);
    Show::On(effect_, leader_.Object());
    return true;
}

bool protectParty(Buff::Type buff_, const char* news_) {
    Sounds::Play(Sound::OtherDrink);
    for (Hero* hero : livingHeroes()) {
        Blows::Give(*hero, buff_);
        Show::On(Effect::SpeedUp, hero->Object());
    }
    Feed(news_);
    return true;
}

bool lureMonsters(int level_) {
    constexpr float SecondsPerLevel = 300;
    GameData& data = GameData::Instance();
    // While a lure is active another is refused and kept, even a stronger one, so levels and times
    // never add up.
    if (data.pSpawnUp >= 1) {
        Feed("すでに効果が適用されているようだ");
        return false;
    }
    Sounds::Play(Sound::SkillHeal);
    data.pSpawnUp = level_;
    // 300 seconds for level 1, 600 for level 2 and 900 for level 3.
    data.pSpawnUpTimer = SecondsPerLevel * static_cast<float>(level_);
    Feed("周囲に禍々しい気配を感じはじめた");
    return true;
}

} // namespace

bool ApplyResource(const GameItem& item_, Hero& leader_) {
    switch (const Type kind{item_.pModel}; kind) {
    case Type::Oil: return refillLantern();
    case Type::Moss: return restoreParty(Form::Herb, Blows::RestoreHp, 10);
    case Type::HealPotion: return restoreParty(Form::Potion, Blows::RestoreHp, 40);
    case Type::HealPotionII: return restoreParty(Form::Potion, Blows::RestoreHp, 150);
    case Type::MagicPotion: return restoreParty(Form::Potion, restoreMp, 100);
    case Type::Mushroom: return hasten(leader_, Form::Herb, 1.5f, 10);
    case Type::ChaosMushroom: return hasten(leader_, Form::Herb, 1.6f, 60);
    // With the leader fallen, && stops before the helper: no sound, no effect, and the potion is
    // kept. The same guard stands on the next two kinds.
    case Type::FastPotion: return leader_.IsAlive() && hasten(leader_, Form::Potion, 1.5f, 40);
    case Type::FastPotionII: return leader_.IsAlive() && hasten(leader_, Form::Potion, 1.8f, 180);
    case Type::ConvertPotion: return leader_.IsAlive() && convertHpToMp(leader_);
    case Type::SpeedPotion:
        return strengthenLeader(leader_, Buff::Type::SpeedPot, Effect::SpeedUp, "の攻撃速度が上がった");
    case Type::PowerPotion:
        return strengthenLeader(leader_, Buff::Type::PowerPot, Effect::CryCast, "の攻撃力が上がった");
    case Type::HotPotion: return protectParty(Buff::Type::HotPot, "パーティ全員が冷気に強くなった");
    case Type::ColdPotion: return protectParty(Buff::Type::ColdPot, "パーティ全員が熱さに強くなった");
    case Type::SpawnUp: return lureMonsters(1);
    case Type::SpawnUpII: return lureMonsters(2);
    case Type::SpawnUpIII: return lureMonsters(3);
    // Answers false after the transfer, so the stone is never used up.
    case Type::EverTranstone: TransferWithStone(item_.pSlotNum); return false;
    // Dishes are recognised by their place in the enum, so a new one has to be declared between
    // Bread and MarbledSteak. A kind outside that range with no case above does nothing and is
    // kept.
    default: return kind >= Type::Bread && kind <= Type::MarbledSteak && feedParty(kind);
    }
}

} // namespace Deepcall
