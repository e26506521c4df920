/*
 * Runs the chains of rare and special battles that a monster's death can set off. drawEncounter
 * begins a chain or a false alarm, and each summoned monster carries a death handler that decides
 * whether the next one comes, so the chain moves from death to death. The member rates, kinds and
 * flags hold its state in between. A chain that ends is staged as a false alarm, after which the
 * floor's music and the normal display return.
 */
#include "core/Chance.hpp"
#include "core/DirectorMain.hpp"
#include "core/Floors.hpp"
#include "core/services/Effects.hpp"
#include "core/services/Musics.hpp"
#include "core/state/GameData.hpp"
#include "creatures/CreatureStatus.hpp"
#include "creatures/enemies/Enemies.hpp"
#include "creatures/enemies/Enemy.hpp"
#include "masterdata/Chaos.hpp"
#include "masterdata/SW.hpp"
#include "ui/hud/CanvasControl.hpp"
#include "world/spawn/Staging.hpp"

namespace Deepcall {
namespace {

using Effect = Master::Effect::Type;
using Music = Master::Music::Type;

constexpr int FirstEncounterLevel = 6;
constexpr int LastSpecialBand = 9;

/// Per mille. A death stages a rare monster below `rare`, else a false alarm below `fake`; a rare monster's death
/// brings a special one below `special`.
struct Odds {
    // Both bounds are held against one draw, so `fake` includes `rare`: in the first row a draw of
    // 0 to 9 is rare and 10 to 19 is a false alarm.
    int rare;
    int fake;
    int special;
};

constexpr Odds OddsBySpawnUp[]{{10, 20, 50}, {100, 200, 67}, {200, 250, 100}, {333, 400, 125}};

// The percent chance that a chain goes on at each death, drawn when it begins.
constexpr Threshold<int> RareRates[]{{50, 50}, {75, 70}, {80, 80}, {95, 85}, {99, 90}, {100, 95}};
constexpr Threshold<int> SpecialRates[]{{50, 50}, {70, 60}, {80, 70}, {95, 80}, {100, 85}};
/// How many bands above or below the floor's own a special monster comes from.
constexpr Threshold<int> BandSteps[]{{900, 0}, {980, 1}, {995, 2}, {999, 3}, {1000, 4}};

// A value outside the table falls back to row 0, the odds without any raise.
const Odds& oddsOf(int spawn_up_) {
    return OddsBySpawnUp[spawn_up_ > 0 && spawn_up_ < std::ssize(OddsBySpawnUp) ? spawn_up_ : 0];
}

Master::Enemy::Type drawSpecialKind() {
    const GameData& data = GameData::Instance();
    const int source = data.pFloor == Floors::TreasureRoom ? data.pTreasureBackupFloorNo : data.pFloor;
    if (Floors::IsDeep(source))
        return Master::Chaos::GetAndCreateEnemyType(source, 0, 0, false, true);
    const int step = DrawFrom(BandSteps);
    // With bands of five floors, floor 12 is band 2, and a step of 1 leads to band 1 or 3. The
    // clamp below holds results at the ends, so from band 0 a step down stays at 0.
    const int band = data.pFloor / Floors::BossInterval + (RollsWholeUnder(50) ? step : -step);
    return Master::Enemy::Specials[std::clamp(band, 0, LastSpecialBand)];
}

} // namespace

void DirectorMain::drawEncounter(const Enemy& dead_, int level_, int spawn_up_) {
    if (GameData::Instance().pFieldLevel < FirstEncounterLevel || isInEncounter())
        return;
    const int draw = DrawPerMille();
    if (draw < oddsOf(spawn_up_).rare) {
        // Drawn once and kept for the whole chain. A draw of 60 picks 70, and each later death
        // then tests against 70 percent.
        mRareBattleRate = DrawFrom(RareRates);
        // The rare monster is of the same kind as the one that has just died.
        mRareEnemyType = Master::Enemy::Type{dead_.pStatusBase->pType};
        mIsRareBattle = true;
        AppearRareBattle(mRareEnemyType, dead_.Object().Position(), level_);
    } else if (draw < oddsOf(spawn_up_).fake) {
        AppearRareBattleFake(dead_.Object().Position());
    }
}

void DirectorMain::AppearRareBattle(Master::Enemy::Type type_, Vec2 pos_, int level_) {
    // Kind, place and level are copied into the lambdas, because the death handler needs them long
    // after this call has returned. The monster is added without a key, so it does not count among
    // the key carriers.
    StageEncounter(Omen::Rare, pos_, [=, this] {
        pEffects->Appear(Effect::RareBattleSummon, pos_);
        if (Enemy* enemy = pEnemies->Add(type_, pos_, level_, false, true, false))
            enemy->pOnDeadDelegate = [=, this](Enemy& dead) { continueRareChain(dead.Object().Position(), level_); };
        pCanvasControl->DispRareBattle(true);
        Musics::Play(Music::RareBattle);
    });
}

void DirectorMain::AppearSpecialBattle(Master::Enemy::Type type_, Vec2 pos_, int level_) {
    StageEncounter(Omen::Special, pos_, [=, this] {
        pEffects->Appear(Effect::SpecialBattleSummon, pos_);
        if (Enemy* enemy = pEnemies->Add(type_, pos_, level_, false, false, true))
            enemy->pOnDeadDelegate = [=, this](Enemy& dead) { continueSpecialChain(dead.Object().Position(), level_); };
        pCanvasControl->DispSpecialBattle(true);
        Musics::Play(Music::SpecialBattle);
    });
}

void DirectorMain::AppearRareBattleFake(Vec2 pos_) {
    StageEncounter(Omen::RareFake, pos_, [this] { calmDown(); });
}

void DirectorMain::AppearSpecialBattleFake(Vec2 pos_) {
    StageEncounter(Omen::SpecialFake, pos_, [this] { calmDown(); });
}

void DirectorMain::continueRareChain(Vec2 pos_, int level_) {
    // Turning special is tested before the chain's own rate. With no raise and a rate of 70, 5
    // percent of deaths turn special, and 70 percent of the other 95, about 66.5, bring another
    // rare monster.
    const bool turnsSpecial = DrawPerMille() < oddsOf(GameData::Instance().pSpawnUp).special;
    // This one draw serves either branch: it picks the rate of the special chain, or decides
    // whether the rare chain goes on.
    const int draw = DrawPercent();
    if (turnsSpecial) {
        mSpecialBattleRate = PickFrom(SpecialRates, draw);
        mSpecialEnemyType = drawSpecialKind();
        mIsRareBattle = false;
        mIsSpecialBattle = true;
        AppearSpecialBattle(mSpecialEnemyType, pos_, level_);
    } else if (draw < mRareBattleRate) {
        AppearRareBattle(mRareEnemyType, pos_, level_);
    } else {
        mIsRareBattle = mIsSpecialBattle = false;
        AppearRareBattleFake(pos_);
    }
}

void DirectorMain::continueSpecialChain(Vec2 pos_, int level_) {
    mIsRareBattle = false;
    // The kind and the rate stay as they were drawn when the chain turned special; only the flag
    // is decided anew at each death.
    mIsSpecialBattle = RollsWholeUnder(mSpecialBattleRate);
    if (mIsSpecialBattle)
        AppearSpecialBattle(mSpecialEnemyType, pos_, level_);
    else
        AppearSpecialBattleFake(pos_);
}

void DirectorMain::calmDown() {
    resumeFloorMusic();
    pCanvasControl->ResetBattleUI();
}

void DirectorMain::resumeFloorMusic() {
    const int floor = GameData::Instance().pFloor;
    // On the last fixed floor the boss music takes over once no key carrier is left, until the
    // switch reads Complete.
    const bool gateUnguarded = floor == Floors::LastFixed && pEnemies->IsAllKeyDead() &&
                               SW::Get(SW::Index::VerusituStatus) != SW::Verusitu::Complete;
    Musics::Play(gateUnguarded ? Music::LastBoss : chooseMusic(floor));
}

} // namespace Deepcall
