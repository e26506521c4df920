/*
 * Uses items through ExecResource::Use and checks what they do to the party, the game data and the
 * stack itself. Most tests go through isSpent, which gives the party a fresh single item and tells
 * whether it was used up. The stone is tested apart, since it moves the party to another floor,
 * and Settle is called before the outcome of the journey is read.
 */
#include "combat/ExecResource.hpp"
#include "combat/SparringTest.hpp"
#include "core/state/GameItem.hpp"
#include "masterdata/Chaos.hpp"

namespace Deepcall::Testing {
namespace {

using testing::Contains, testing::EndsWith, testing::HasSubstr;
using Resource = Master::Resource::Type;

class ItemUse : public SparringTest {
protected:
    // Use returns false once the last piece is gone and true while the item remains, so with a
    // single piece the negated result means that it was spent.
    static bool isSpent(Resource kind) { return !ExecResource::Use(Give(kind), nullptr); }
};

TEST_F(ItemUse, EveryUsableResourceButTheStoneIsSpentAndNoOtherIs) {
    for (const Resource kind : Master::Resource::Orders) {
        if (kind == Resource::EverTranstone)
            continue;
        SCOPED_TRACE(Master::Resource::Names[kind]);
        // A running charm or a fed hero would make the next charm or dish refuse, so both are
        // reset for each kind.
        Data().pSpawnUp = 0;
        Leader().pStatusBase->pFoodType = CreatureStatus::NoFood;
        // With two pieces one is left after use, so Use returns true either way and the stack
        // shows whether a piece went.
        const GameItemPtr item = Give(kind, 2);
        EXPECT_TRUE(ExecResource::Use(item, nullptr));
        EXPECT_EQ(item->pStack, Master::Resource::Usables[kind] ? 1 : 2);
        Data().RemoveItem(item);
    }
    EXPECT_TRUE(ExecResource::Use(Leader().GetEquipWeaponItem(), nullptr));
    EXPECT_TRUE(ExecResource::Use(nullptr, nullptr));
}

TEST_F(ItemUse, RemediesRestoreEveryLivingHero) {
    CreatureStatus& other = *AddHero(Middle).pStatus;
    const Hero& dead = AddHero(Middle);
    dead.pStatus->pHp = 0;
    // Leaves room for the 100 points of the magic potion, which takes 1 to 101.
    other.pMaxMp = 1000;
    for (const auto& [kind, hp, mp] : {std::tuple{Resource::Moss, 10, 0},
                                       {Resource::HealPotion, 40, 0},
                                       {Resource::HealPotionII, 150, 0},
                                       {Resource::MagicPotion, 0, 100}}) {
        other.pHp = other.pMp = 1;
        EXPECT_TRUE(isSpent(kind));
        EXPECT_EQ(other.pHp, 1 + hp);
        EXPECT_EQ(other.pMp, 1 + mp);
    }
    EXPECT_EQ(Lost(Leader()), 0);
    EXPECT_FALSE(dead.IsAlive());
}

TEST_F(ItemUse, TheConvertPotionNeverKills) {
    CreatureStatus& status = *Leader().pStatus;
    status.pMaxMp = 30;
    // The loss is half of the current points, rounded down: 11 / 2 = 5 leaves 6, and 1 / 2 = 0
    // leaves 1. The gain of 15 is half of the maximum of 30 set above.
    for (const auto& [before, after] : {std::pair{11, 6}, {1, 1}}) {
        status.pHp = before;
        status.pMp = 2;
        EXPECT_TRUE(isSpent(Resource::ConvertPotion));
        EXPECT_EQ(status.pHp, after);
        EXPECT_EQ(status.pMp, 17);
    }
    status.pHp = 0;
    EXPECT_FALSE(isSpent(Resource::ConvertPotion));
}

TEST_F(ItemUse, PotionsStrengthenTheLeaderOrProtectTheParty) {
    const Hero& other = AddHero(Middle);
    for (const auto& [kind, buff, shared] : {std::tuple{Resource::SpeedPotion, Buff::Type::SpeedPot, false},
                                             {Resource::PowerPotion, Buff::Type::PowerPot, false},
                                             {Resource::HotPotion, Buff::Type::HotPot, true},
                                             {Resource::ColdPotion, Buff::Type::ColdPot, true}}) {
        EXPECT_TRUE(isSpent(kind));
        EXPECT_TRUE(Leader().HasBuff(buff));
        EXPECT_EQ(other.HasBuff(buff), shared);
    }
}

TEST_F(ItemUse, MushroomsAndFastPotionsQuickenTheLeaderForAWhile) {
    Leader().SetEnabled(true);
    const float usual = Leader().pWalkSpeed;
    for (const auto& [kind, gain, seconds] : {std::tuple{Resource::Mushroom, 1.5f, 10.0f},
                                              {Resource::FastPotion, 1.5f, 40},
                                              {Resource::ChaosMushroom, 1.6f, 60},
                                              {Resource::FastPotionII, 1.8f, 180}}) {
        Leader().pStar = true;
        EXPECT_TRUE(isSpent(kind));
        // Looks 0.2 seconds before and after the end: the mushroom still works at 9.8 seconds and
        // is over at 10.2. Each round has to return to the usual speed, or the next gain would be
        // measured from a wrong base.
        Wait(seconds - 0.2f);
        EXPECT_FLOAT_EQ(Leader().pWalkSpeed, usual + gain);
        Wait(0.4f);
        EXPECT_FLOAT_EQ(Leader().pWalkSpeed, usual);
    }
}

TEST_F(ItemUse, ADishIsSpentOnlyWhenSomebodyIsHungry) {
    EXPECT_TRUE(isSpent(Resource::Bread));
    // Joins after the bread was eaten, so the steak finds one full hero and one hungry one.
    const Hero& late = AddHero(Middle);
    EXPECT_TRUE(isSpent(Resource::Steak));
    EXPECT_EQ(Resource{Leader().pStatusBase->pFoodType}, Resource::Bread);
    EXPECT_EQ(Resource{late.pStatusBase->pFoodType}, Resource::Steak);
    EXPECT_FALSE(isSpent(Resource::Salad));
    // The steak is refused by the leader and the salad by both heroes, which makes three lines.
    EXPECT_THAT(FeedLines(), Contains(EndsWith("はお腹が一杯で食べれない")).Times(3));
}

TEST_F(ItemUse, OilRelightsTheLanternAndCharmsDoNotStack) {
    Data().pHasLanternNormal = true;
    Data().pLanternOn = false;
    Data().pOilCurrent = 0;
    EXPECT_TRUE(isSpent(Resource::Oil));
    EXPECT_TRUE(Data().pLanternOn);
    EXPECT_EQ(Data().pOilCurrent, Data().pOilMax);

    EXPECT_TRUE(isSpent(Resource::SpawnUpII));
    // A stronger charm is refused as well while one runs, and the level and timer of the first
    // stay as they were.
    EXPECT_FALSE(isSpent(Resource::SpawnUpIII));
    EXPECT_EQ(Data().pSpawnUp, 2);
    EXPECT_EQ(Data().pSpawnUpTimer, 600);
}

TEST_F(ItemUse, TheStoneTakesTheWagesOnceAndStays) {
    AddHero(Middle);
    const std::int64_t wages = Director().pParty->CalcTotalEmployGold();
    const GameItemPtr stone = Give(Resource::EverTranstone);
    stone->pSlotNum = 3;

    // One coin short: the journey is refused with a message and the floor stays 2.
    Data().pGold = wages - 1;
    EXPECT_TRUE(ExecResource::Use(stone, nullptr));
    EXPECT_THAT(Settle(), HasSubstr("冒険費用が不足"));
    EXPECT_EQ(Data().pFloor, 2);

    // Enough for two payments, so the second use before Settle would show as an empty purse if it
    // were charged.
    Data().pGold = wages * 2;
    EXPECT_TRUE(ExecResource::Use(stone, nullptr));
    EXPECT_TRUE(ExecResource::Use(stone, nullptr));
    Settle();
    EXPECT_EQ(Data().pFloor, 3);
    EXPECT_EQ(Data().pGold, wages);
    EXPECT_EQ(stone->pStack, 1);
}

TEST_F(ItemUse, TheStoneLeadsToADeepFloorOrUnboundToTheLastFixedOne) {
    const GameItemPtr stone = Give(Resource::EverTranstone);
    // Without a bound floor the stone leads to floor 50 and a fixed cell; with one, as below, the
    // arrival point comes from that floor's map.
    stone->pSlotNum = -1;
    ExecResource::Use(stone, nullptr);
    Settle();
    EXPECT_EQ(Data().pFloor, 50);
    EXPECT_EQ(LeaderCell(), glm::ivec2(59, 30));

    stone->pSlotNum = 57;
    ExecResource::Use(stone, nullptr);
    Settle();
    const Master::Point arrival = Master::Chaos::GetTransPointUp(*Data().GetMapInfo(57));
    EXPECT_EQ(Data().pFloor, 57);
    EXPECT_EQ(LeaderCell(), glm::ivec2(arrival.x, arrival.y));
}

TEST_F(ItemUse, NothingIsUsedWhileThePartyIsEmpty) {
    Director().pParty->Remove(&Leader());
    EXPECT_FALSE(isSpent(Resource::Mushroom));
}

} // namespace
} // namespace Deepcall::Testing
