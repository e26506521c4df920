/*
 * Exercises how the game's state is written as text and read back. Most tests change the live
 * state, call Save and then Start, which begins a new run from the saved state, and compare what
 * comes back. Others take the text from ToJson, alter it, and hand it to WriteSave for a full
 * restart or to GameData::FromJson for the reading step alone. Objects are looked up again after a
 * restart, so values and ids needed for the comparison are taken beforehand. The fixture supplies
 * a broad sample state and a helper that plants a value in the text.
 */
#include "support/GameTest.hpp"

#include "core/state/MarketHold.hpp"
#include "creatures/heroes/Hero.hpp"
#include "creatures/heroes/Party.hpp"
#include "engine/scene/Time.hpp"
#include "masterdata/Master.hpp"
#include "masterdata/SW.hpp"
#include "support/Mutate.hpp"
#include "world/map/MapInfo.hpp"
#include "world/objects/Drop.hpp"
#include "world/objects/Drops.hpp"

#include <filesystem>
#include <regex>
#include <set>

namespace Deepcall::Testing {
namespace {

using Category = GameItem::Category;
using Resource = Master::Resource::Type;

class SaveTest : public GameTest {
protected:
    /// Something in every kind of record, with the party on floor 3.
    void playALittleOfEverything() {
        GameData& data = Data();
        SW::Set(SW::Index::JobUnlockOffset, 1);
        data.AdjustEmployHeroes();
        // The witch is hired only to be lost: HeroToGrave fills the grave, and Remove then takes
        // her out of the party. With the healer hired next, the saved party is the first hero and
        // one companion, which is the count of 2 checked after the restart.
        Hero& fallen = Hire(Master::Hero::Job::Witch, 7);
        data.HeroToGrave(fallen.pStatus->id);
        Director().pParty->Remove(&fallen);
        Hire(Master::Hero::Job::Healer, 3);
        EnterFloor(3);

        const GameItemPtr helm = GameItem::CreateWithEquip(Category::Helm, 5, Bag());
        helm->BackEnhance();
        helm->pSouls = {Master::Enemy::Type::Orc};
        GameItem::CreateWithAddon(Master::Addon::Type::WoodenChest, 1, {Bag()});
        // This is 2 to the power 53 plus 1, the smallest positive whole number that a double
        // cannot hold. A save that passed gold through floating point would bring back a number
        // ending in 992.
        data.pGold = 9'007'199'254'740'993;
        data.pRefreshToken = "refresh";
        data.pMaxFloor = 60;
        data.AddQuestBoard();
        data.AddMissionEnemy(Master::Enemy::Type::Rat);
        data.GetAndCreateFarm(4, 5)->pPlantType = 2;
        data.GetMapInfo(57)->bIsOpenedTreasureBox[7] = true;
        data.pChaosEnemyTypes["57_1_2"] = Master::Enemy::Type::Troll;
        data.pTreasureEnemyLevels["3_4"] = 9;
        data.SetShortcutResource(14, Resource::Oil);
        SW::Set(SW::Index::dumm198, -5);
    }

    /// The text with the value of the first such key replaced; `value` may hold further keys.
    static std::string with(std::string json, const std::string& key, const std::string& value) {
        // Finds the quoted key with its colon and inserts straight after it; the 3 counts the two
        // quotes and the colon. With key pFloor and value -2, "pFloor":3 becomes
        // "pFloor":-2,"was":3. The old value lives on under the key "was", so its end need not be
        // found and the text stays well formed. The key must occur in the text, with no space
        // before its colon.
        const std::size_t at = json.find('"' + key + "\":");
        return json.insert(at + key.size() + 3, value + ",\"was\":");
    }
};

TEST_F(SaveTest, ANewGameHasFourContainersAndTheCurrentVersion) {
    EXPECT_EQ(Data().pDataVersion, 2);
    EXPECT_EQ(Data().pGold, 100);
    EXPECT_EQ(Data().GetGroundContainer()->id, 0);
    EXPECT_EQ(Bag()->id, 3);
    EXPECT_EQ(Data().GetEquipContainer()->pType, Master::Container::Type::Equip);
    // This index takes no value: after writing 1 it still reads 0.
    SW::Set(SW::Index::dumm199, 1);
    EXPECT_EQ(SW::Get(SW::Index::dumm199), 0);
    // Two requests for map -1 give different results, so nothing is kept under that number between
    // calls.
    EXPECT_NE(Data().GetMapInfo(-1), Data().GetMapInfo(-1));
}

TEST_F(SaveTest, AFullStateSurvivesARestart) {
    playALittleOfEverything();
    // Taken before the restart, because the party it is read from is replaced by the new run.
    const Vec2 cell = Director().pParty->GetPartyMapPosition();
    Data().Save();
    const std::string saved = Data().ToJson();

    // Launch comes first and the texts are compared before Start, so the comparison covers loading
    // alone and not what the start of play may change. Start then shows that the loaded state can
    // also be played.
    Launch();
    EXPECT_EQ(Data().ToJson(), saved);
    Start();
    EXPECT_EQ(Data().pFloor, 3);
    EXPECT_EQ(Director().pParty->GetPartyMapPosition(), cell);
    EXPECT_EQ(Director().pParty->GetMemberCount(), 2);
    EXPECT_EQ(Data().pChaosEnemyTypes.at("57_1_2"), Master::Enemy::Type::Troll);
}

TEST_F(SaveTest, ASaveWhileTheOldMapFadesResumesAtTheArrivalCell) {
    const Master::Point cell = Master::TransPoint[3];
    Data().pFloor = 3;
    Director().JumpMap(3, cell.x, cell.y, true, true);
    // Two frames are too few for the jump to finish, so the save falls between the two maps. The
    // restart must place the leader at the jump's destination, not where he stood when it was
    // asked for.
    Step(2);
    Data().Save();

    Start();
    EXPECT_EQ(LeaderCell(), glm::ivec2(cell.x, cell.y));
}

TEST_F(SaveTest, TheFirstLayoutRestartsTheStoryAndPacksSpareBagsIntoChests) {
    GameItem::CreateWithResource(Resource::Oil, 1, {Bag()});
    // Each resource gets a new bag of its own, which makes two bags beyond the first. After the
    // load one bag is left, still with its single stack of oil, and the other two have become
    // chests on the house floor in the order of their making: log first, clay second.
    for (const Resource type : {Resource::Log, Resource::Clay})
        GameItem::CreateWithResource(
            type, 7, {Data().CreateContainer(Master::Container::Type::Bag, GameContainer::Place::Personal)});
    // The version number is left as it is; the emptied avatar list is what gives this save the
    // look of the first layout.
    Data().pAvatars.clear();
    Data().pMaxFloor = 30;
    Leader().pStatusBase->pName = "アレン";
    SW::Set(SW::Index::OldfighterStatus, 2);
    SW::Set(SW::Index::BagSellerStatus, 2);
    Data().Save();

    Start();
    // Floor 30 and the old fighter's 2 both fall back to 0, while the bag seller's 2 stays. The
    // two switches are set to the same number so that a load which cleared or kept both would
    // fail.
    EXPECT_EQ(Data().pMaxFloor, 0);
    EXPECT_EQ(SW::Get(SW::Index::OldfighterStatus), 0);
    EXPECT_EQ(SW::Get(SW::Index::BagSellerStatus), 2);
    EXPECT_EQ(Leader().pStatus->pName, "？？？");
    EXPECT_EQ(Data().GetBagContainers().size(), 1u);
    EXPECT_EQ(Bag()->pItemIds.size(), 1u);
    const GameItemList chests = Data().GetHouseFloorContainer()->GetItems();
    ASSERT_EQ(chests.size(), 2u);
    EXPECT_EQ(chests[1]->pLocation, glm::vec3(47, 58, 0));
    EXPECT_TRUE(Data().GetItemContainer(chests[1]->id)->GetItems().at(0)->Is(Category::Resource, Resource::Clay));
}

TEST_F(SaveTest, VersionOneLosesOnlyItsRefreshToken) {
    Data().pDataVersion = 1;
    Data().pRefreshToken = "old";
    Data().pMaxFloor = 30;
    Data().Save();
    Start();
    // Floor 30 survives here, whereas the first layout's load sets it back to 0. The tuple shows
    // all three values together if one of them is off.
    EXPECT_EQ(std::tie(Data().pDataVersion, Data().pRefreshToken, Data().pMaxFloor), std::tuple(2, "", 30));
}

TEST_F(SaveTest, AMarketHoldSavedBeforeItKeptItsSendingTimeLoads) {
    Data().pUserId = 7;
    Data().pMarketHolds.push_back(std::make_shared<MarketHold>(
        MarketHold{.pTrade = MarketHold::Trade::Slot, .pSlot = 3, .pIsSold = true, .pGems = 100, .pSentAt = 5}));
    // Removes four keys with their plain values, along with a comma standing before them:
    // "pSlot":3,"pIsSold":true,"pGems":100 becomes "pSlot":3,"pGems":100. A value is taken to run
    // up to the next comma or closing bracket, so this suits numbers and booleans but not nested
    // values.
    const std::regex newer(R"re(,?\s*"(pUserId|pIsSold|pSentAt|pSentAtUtc)"\s*:\s*[^,}\]]+)re");
    const std::string older = std::regex_replace(Data().ToJson(), newer, "");
    // Covers pSentAtUtc as well, since that name begins with the text searched for. If the pattern
    // missed a sending time, the rest of the test would be checking a newer text.
    ASSERT_EQ(older.find("pSentAt"), std::string::npos);
    WriteSave(older);
    // The moment of loading cannot be known exactly, so the clock is read before Start and again
    // in the final check, and the hold's time must lie between the two.
    const std::int64_t startedAt = Time::UtcUnixNow();
    Start();
    ASSERT_EQ(Data().pMarketHolds.size(), 1u);
    const MarketHold& hold = *Data().pMarketHolds.front();
    // Keys absent from the text load as false or 0, even though the hold was sold and the user id
    // was 7 before saving. Slot and gems were left in the text and keep their values.
    EXPECT_EQ(std::tuple(hold.pSlot, hold.pGems, hold.pIsSold, hold.pSentAt, Data().pUserId),
              std::tuple(3, 100, false, 0, 0));
    // Its request left before this run began: it waits as if sent at the load, never less.
    EXPECT_THAT(hold.pSentAtUtc, testing::AllOf(testing::Ge(startedAt), testing::Le(Time::UtcUnixNow())));
}

TEST_F(SaveTest, AMarketHoldKeepsItsSendingTimesForOlderBuildsAndWaitsFromItsLoad) {
    Data().pMarketHolds.push_back(std::make_shared<MarketHold>(
        MarketHold{.pTrade = MarketHold::Trade::Listing, .pCount = 5, .pSentAt = 5, .pSentAtUtc = 6}));
    // Given a value here so that its absence from the text means something; after the load it must
    // be a time from the new run.
    Data().pMarketHolds.front()->mHandedOverAt = Time::SteadyNow();
    EXPECT_THAT(Data().ToJson(),
                testing::AllOf(testing::HasSubstr(R"("pSentAt":5)"), testing::HasSubstr(R"("pSentAtUtc":6)"),
                               testing::Not(testing::HasSubstr("mHandedOverAt"))));
    Data().Save();
    const double startedAt = Time::SteadyNow();
    Start();
    ASSERT_EQ(Data().pMarketHolds.size(), 1u);
    const MarketHold& hold = *Data().pMarketHolds.front();
    EXPECT_EQ(std::tuple(hold.pSentAt, hold.pSentAtUtc), std::tuple(5, 6));
    // The steady clock of the run that sent it means nothing now: the whole wait starts again.
    EXPECT_THAT(hold.mHandedOverAt, testing::AllOf(testing::Ge(startedAt), testing::Le(Time::SteadyNow())));
}

TEST_F(SaveTest, LoadingDropsDoubledHeroesAndStaleBagEntries) {
    Hero& twin = Hire(Master::Hero::Job::Witch, 9);
    // A hero's id is held in all three of his statuses, so they are changed together; otherwise
    // the twin would be at odds with himself rather than a double of the first hero.
    twin.pStatusBase->id = twin.pStatusEquiped->id = twin.pStatus->id = GameData::FirstHeroId;
    // An id entered in the bag's list without making an item for it.
    Bag()->pItemIds.push_back(12345);
    Data().Save();
    Start();
    EXPECT_EQ(Director().pParty->GetMemberCount(), 1);
    // Level 9 is what the twin was hired at, so of two heroes with one id the later one stays.
    EXPECT_EQ(Leader().pStatusBase->pLevel, 9);
    EXPECT_TRUE(Bag()->pItemIds.empty());
}

TEST_F(SaveTest, APartySavedDeadStartsWithTheFirstHero) {
    Leader().pStatus->pHp = 0;
    // The hero goes to the grave but is not removed from the party, so the save names a party
    // whose sole member is dead. The start must bring him back and also empty the grave, or he
    // would be in both places.
    Data().HeroToGrave(GameData::FirstHeroId);
    Data().Save();
    Start();
    EXPECT_TRUE(Director().pParty->IsAlive(GameData::FirstHeroId));
    EXPECT_TRUE(Data().GetGraveList().empty());
}

TEST_F(SaveTest, WhatLayOnTheGroundLiesAgainAfterARestartButTheClayPointsAddNothing) {
    const GameItemPtr kept = Give(Resource::Log, 3);
    const GameItemPtr thrown = Give(Resource::Stone);
    const auto chest =
        GameItem::CreateWithAddonNoStack(Master::Addon::Type::WoodenChest, 1, Data().GetHouseFloorContainer());
    chest->pLocation = {47, 58, 0};
    // The stone is thrown away through the bag's window, as in play, so that the game itself moves
    // it to the ground container. The check below makes sure this happened before the state is
    // saved.
    Press("Bag1");
    Choose(thrown);
    Press("捨てる");
    Press("Close");
    ASSERT_EQ(thrown->pContainerId, Data().GetGroundContainer()->id);
    Data().Save();

    std::vector<std::size_t> items;
    // Comparing the first launch with the third shows whether items pile up. If the clay laid at
    // each entry were kept as saved items, the count would be higher at the end.
    for (int launch = 0; launch < 3; ++launch) {
        Start();
        items.push_back(Data().pItems.size());
        std::set<std::int64_t> onTheMap;
        int clay = 0;
        for (const Drop* drop : Director().pDrops->GetList()) {
            onTheMap.insert(drop->GetItem()->id);
            clay += drop->GetItem()->Is(Category::Resource, Resource::Clay) ? 1 : 0;
        }
        ASSERT_GT(clay, 0) << "the home's clay points are laid at every entry";
        // Being listed in the ground container is not enough: an item without a drop on the map
        // could not be seen there, although its record survived.
        for (const std::int64_t id : Data().GetGroundContainer()->pItemIds)
            EXPECT_TRUE(onTheMap.contains(id)) << "item " << id << " lies nowhere, after launch " << launch;
        EXPECT_TRUE(onTheMap.contains(thrown->id));
    }
    EXPECT_EQ(items.front(), items.back());
    EXPECT_EQ(Data().GetItem(thrown->id)->pContainerId, Data().GetGroundContainer()->id);
    EXPECT_EQ(Data().GetItem(kept->id)->pStack, 3);
    // The chest was placed in the house floor container rather than thrown down, and the restarts
    // must not shift it to the ground.
    EXPECT_EQ(Data().GetItem(chest->id)->pContainerId, Data().GetHouseFloorContainer()->id);
}

TEST_F(SaveTest, UnknownKindsAndImpossibleNumbersMakeATextUnreadable) {
    playALittleOfEverything();
    const std::string json = Data().ToJson();
    // A harmless value must be accepted first. It proves that the extra "was" key does not itself
    // make a text unreadable, without which the refusals below would prove nothing.
    ASSERT_TRUE(GameData::FromJson(with(json, "pModel", "1")));
    // Only the first place where a key occurs is altered, and the key has to be there, which is
    // why the full sample state is played first. The two pDragonPowers rows carry whole objects,
    // one with an odd type and one with a negative value. The number given to mItemIncrementValue
    // is the largest signed 64-bit integer, so a counter holding it could not go any higher.
    const std::pair<const char*, const char*> faults[]{{"pModel", "46"},
                                                       {"pCategory", "10"},
                                                       {"pSouls", "[60]"},
                                                       {"pAttrKeys", "[0]"},
                                                       {"pType", "5"},
                                                       {"pContainers", "[]"},
                                                       {"pPlantType", "6"},
                                                       {"pTargetModel", "-1"},
                                                       {"pFieldType", "8"},
                                                       {"pFieldIndex", "99"},
                                                       {"pTreasureTypes", "[45]"},
                                                       {"pAvatars", "[130]"},
                                                       {"pShortcutTypes", "[3]"},
                                                       {"pShortcutNum", "16"},
                                                       {"pFoodType", "76"},
                                                       {"pDragonPowers", R"([{"pType":7,"pValue":4,"pLevel":1}])"},
                                                       {"pDragonPowers", R"([{"pType":0,"pValue":-1,"pLevel":1}])"},
                                                       {"mGraveEquipCSV", "[]"},
                                                       {"pFloor", "-2"},
                                                       {"pAddonUnlocks", "[450]"},
                                                       {"pSlotNum", "-2"},
                                                       {"pSeedCount", "1000000"},
                                                       {"pMaxFloor", "1000000"},
                                                       {"mItemIncrementValue", "9223372036854775807"},
                                                       {"mChaosEnemyTypes_vals", "[60]"}};
    // The helper takes the text by value, so each row starts from the unaltered state and a
    // refusal can be put down to that row alone.
    for (const auto& [key, value] : faults)
        EXPECT_FALSE(GameData::FromJson(with(json, key, value))) << key;
}

TEST_F(SaveTest, ACounterThatLagsBehindGivesNoIdTwice) {
    const std::int64_t last = Bag()->id;
    // A counter of 0 is behind the bag, whose id is 3 in a new game. Counting on from 0 would
    // reach ids already in use, so loading has to move the counter past the largest one.
    WriteSave(with(Data().ToJson(), "mContainerIncrementValue", "0"));
    Start();
    EXPECT_GT(Data().CreateContainer(Master::Container::Type::Bag, GameContainer::Place::Personal)->id, last);
}

TEST_F(SaveTest, AnUnreadableSaveIsKeptBesideTheNewGame) {
    Data().pGold = 5000;
    // Save writes the impossible model without complaint; it is the next start that finds it.
    Data().pItems.front()->pModel = 9999;
    Data().Save();
    Start();
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("unreadable")));
    // Gold of 100 marks a new game, since the refused save held 5000.
    EXPECT_EQ(Data().pGold, 100);
    EXPECT_TRUE(std::filesystem::exists(DataFolder() + "/data.dat.unreadable1"));
}

TEST_F(SaveTest, AMutatedTextIsRefusedOrEveryItemInItCanBeShown) {
    playALittleOfEverything();
    const std::string json = Data().ToJson();
    // A fixed seed makes the same 300 texts come up in every run, so a failure can be repeated.
    // The generator is handed to Mutate and moves on, which makes the rounds differ.
    std::mt19937 random(5);
    int accepted = 0;
    for (int round = 0; round < 300; ++round) {
        if (const auto data = GameData::FromJson(Mutate(json, random))) {
            ++accepted;
            // A text that was accepted may hold changed items, but each must still be of a kind
            // with a name. "(unknown)" would mean that reading let through a kind the game cannot
            // show.
            for (const GameItemPtr& item : data->pItems)
                EXPECT_NE(item->GetName(true), "(unknown)");
        }
    }
    // If all the mutated texts were refused, the loop would have checked no items at all.
    EXPECT_GT(accepted, 0);
}

} // namespace
} // namespace Deepcall::Testing
