/*
 * Sets up the two scenes that the benchmarks share. Both start the arena before touching the
 * game's state and recruit the party at the same level. StageTown writes its progress into the
 * saved data and the switches, then jumps to the town and lets it settle; StageBrawl enters a
 * large floor and fills it with monsters.
 */
#include "Scenes.hpp"

#include "engine/base/Random.hpp"
#include "masterdata/SW.hpp"

namespace Deepcall::Testing {
namespace {

constexpr int LargeFloor = 49;
constexpr int PartyLevel = 40;
constexpr int GrownTownLevel = 12;

} // namespace

void StageTown(Arena& arena_, float clock_seconds_) {
    using enum SW::Index;
    arena_.Start();
    Arena::RecruitAllJobs(PartyLevel);
    GameData& data = Arena::Data();
    data.pFieldLevel = GrownTownLevel;
    data.pMaxFloor = LargeFloor;
    data.pFieldUpdateTime = clock_seconds_;
    data.pHasLanternNormal = data.pHasReturnStone = true;
    SW::Set(ShopkeeperStatus, SW::Shopkeeper::BuildedShop2);
    SW::Set(CarpenterStatus, SW::Carpenter::BuildedHouse2);
    for (const SW::Index keeper : {TransmageStatus, BuyerStatus, AlchemistStatus, BlacksmithStatus, OldfighterStatus})
        SW::Set(keeper, SW::Buyer::Idle);
    // The jump follows all the changes of state above, so the town is entered with them already in
    // place.
    arena_.JumpTo(0, 52, 78);
    arena_.Settle();
}

void StageBrawl(Arena& arena_) {
    arena_.Start();
    arena_.EnterRoom(LargeFloor);
    Arena::RecruitAllJobs(PartyLevel);
    // Reaches only heroes already in the party, so recruiting has to come first.
    for (Hero* hero : Arena::Director().pParty->GetHeroList())
        Arena::Toughen(*hero);
    // Counts through the enum from 0, so a newly added kind joins the fight by itself. Positions
    // are drawn within 4 of the centre on each axis.
    for (int kind = 0; kind < Master::Enemy::Count; ++kind) {
        Enemy& enemy =
            arena_.Spawn(Master::Enemy::Type{kind}, {Random::Range(-4.0f, 4.0f), Random::Range(-4.0f, 4.0f)});
        Arena::Toughen(enemy);
        enemy.pForceDist = enemy.pOutsightDist;
    }
}

} // namespace Deepcall::Testing
