/*
 * Plays the town through key presses and taps to learn who stands where, how far a talk area
 * reaches and who sleeps at which hour. The tests first set story switches, bags or the clock,
 * then enter a floor or take a step so that the game can react, and only then look at the people.
 * The count of pauses tells whether a conversation or window is still open.
 */
#include "engine/base/Screen.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "town/TownTest.hpp"
#include "ui/dialogs/CanvasTalk.hpp"

namespace Deepcall::Testing {
namespace {

using NpcTest = TownTest;

// Keeps the order of the NPC list, so the ElementsAre checks below fix the order as well as who is
// present.
std::vector<Who> residents() {
    std::vector<Who> kinds;
    for (const Ref<Npc>& npc : Game::Director().pNpcs->GetList())
        kinds.push_back(npc->GetType());
    return kinds;
}

TEST_F(NpcTest, EveryKindCanBePlacedAndHasATalkArea) {
    for (int row = 0; row < Master::Npc::Count; ++row) {
        const Npc& npc = Summon(Who{row});
        Step();
        // A new game starts with nobody placed, so the ids run from 1: row 0 gets id 1.
        EXPECT_EQ(npc.id, row + 1);
        EXPECT_TRUE(npc.CheckHit(npc.GetCenterPos())) << npc.pStatus->pName;
    }
}

TEST_F(NpcTest, EachPressOfSpaceTakesAConversationOneStepFurther) {
    constexpr int LongPress = 120;
    Address(Who::EarthDragon1);
    Settle();
    const CanvasTalk& talk = *Director().pCanvasTalk;

    HoldKey(Key::Space, 2);
    ASSERT_TRUE(IsTalking());
    EXPECT_NE(talk.pText->pText, talk.GetCurrentLine()) << "the press that opens it skips nothing";
    // However long it is held, a press counts once: this one completes the line, and the next long
    // one closes the talk.
    HoldKey(Key::Space, LongPress);
    EXPECT_EQ(talk.pText->pText, talk.GetCurrentLine());
    HoldKey(Key::Space, LongPress);
    EXPECT_FALSE(IsTalking()) << "the press that closes it does not open it again";
}

TEST_F(NpcTest, TheSwitchesAndTheBagsDecideWhoStandsWhere) {
    EXPECT_THAT(residents(), IsEmpty());
    Enter(2);
    EXPECT_THAT(residents(), ElementsAre(Who::Shopkeeper));

    SW::Set(ShopkeeperStatus, SW::Shopkeeper::CollectShopRes);
    Give(Res::Iron, 1);
    // Iron alone brings nobody to the field; with the Stringy added below, both people stand
    // there.
    Enter(0);
    EXPECT_THAT(residents(), IsEmpty());
    Give(Res::Stringy, 1);
    Enter(0);
    EXPECT_THAT(residents(), ElementsAre(Who::Shopkeeper, Who::Carpenter));

    CompleteTown();
    using enum Npc::Type;
    EXPECT_THAT(residents(), ElementsAre(Shopkeeper, Carpenter, Adboard, Transmage, Buyer, Bartender, Alchemist,
                                         Blacksmith, Oldfighter, BagSeller, QuestBoard));
    EXPECT_EQ(Find(Carpenter)->GetFootPos(), CellCenter({47, 67}) - Vec2(0, 0.5f));
    // No floor is entered after this, so the new place is asked of GetLoadPosDir and not of the
    // carpenter already standing.
    SW::Set(BartenderStatus, SW::Bartender::BuildBar);
    EXPECT_EQ(Npc::GetLoadPosDir(Carpenter).pPos, Vec2(42, 76));

    Director().pIsOtherMap = true;
    Director().pNpcs->ReloadFloor();
    EXPECT_THAT(residents(), ElementsAre(Seller));
    JumpTo(-1, 0, 0);
    EXPECT_THAT(residents(), IsEmpty());
}

TEST_F(NpcTest, TheTalkAreaIsHalfOpenAndReachesAcrossTheCounter) {
    CompleteTown();
    const Npc& buyer = *Find(Who::Buyer);
    const Rect area = buyer.GetHitArea();
    EXPECT_TRUE(buyer.CheckHit(area.min));
    EXPECT_FALSE(buyer.CheckHit({area.max.x, area.min.y}));
    EXPECT_FALSE(buyer.CheckHit({area.min.x, area.max.y}));
    // The area is lopsided: it covers a point one unit to the buyer's left, the side the leader
    // comes from, but not one unit to his right.
    EXPECT_TRUE(buyer.CheckHit(buyer.GetCenterPos() - Vec2(1, 0)));
    EXPECT_FALSE(buyer.CheckHit(buyer.GetCenterPos() + Vec2(1, 0)));
}

TEST_F(NpcTest, EveryResidentOfTheFinishedTownAnswersOnFoot) {
    struct Visit {
        Who who;
        glm::ivec2 from;
        Key toward;
    };
    const Visit visits[]{
        {Who::Transmage, {49, 64}, Key::Up},     {Who::Adboard, {54, 64}, Key::Up},
        {Who::Shopkeeper, {53, 65}, Key::Right}, {Who::Carpenter, {49, 67}, Key::Left},
        {Who::Buyer, {53, 76}, Key::Right},      {Who::Alchemist, {53, 82}, Key::Right},
        {Who::Blacksmith, {53, 88}, Key::Right}, {Who::Bartender, {42, 81}, Key::Up},
        {Who::QuestBoard, {36, 82}, Key::Up},    {Who::Oldfighter, {41, 83}, Key::Left},
        {Who::BagSeller, {38, 84}, Key::Down},
    };
    CompleteTown();
    for (const Visit& visit : visits) {
        SCOPED_TRACE(Master::Npc::Names[visit.who]);
        ASSERT_EQ(WalkTo(visit.from), Walked::Arrived);
        HoldKey(visit.toward, 45);
        Tap(Screen::Size / 2.0f);
        Step();
        EXPECT_GT(Pauses(), 0);
        // What is read here may be followed by more text or a window two steps later. Both are
        // cleared, so that the next visit starts without a pause.
        ReadMessages();
        Step(2);
        ReadMessages();
        if (Pauses() > 0)
            Press("Close");
        EXPECT_EQ(Pauses(), 0);
    }
}

TEST_F(NpcTest, SleepersVanishAndOnlyAStallKeeperAnswers) {
    CompleteTown();
    const auto asleepAt = [this](float minute) {
        Data().pFieldUpdateTime = minute * 60;
        Step();
        std::vector<Who> sleepers = residents();
        // A sleeper stays in the list with its renderer switched off, so Find still returns it and
        // the order is kept.
        std::erase_if(sleepers, [](Who who) { return Find(who)->GetRenderer().IsEnabled(); });
        return sleepers;
    };
    using enum Npc::Type;
    EXPECT_THAT(asleepAt(4.9f), ElementsAre(Oldfighter, BagSeller));
    EXPECT_THAT(asleepAt(5), IsEmpty());
    EXPECT_THAT(asleepAt(15), ElementsAre(Bartender));
    EXPECT_THAT(asleepAt(20), ElementsAre(Shopkeeper, Carpenter, Buyer, Alchemist));
    EXPECT_THAT(asleepAt(24), ElementsAre(Shopkeeper, Carpenter, Transmage, Buyer, Alchemist, Blacksmith));
    EXPECT_EQ(TalkTo(Blacksmith), "");
    EXPECT_EQ(Pauses(), 0);

    // The finished town has no Seller, so Address summons one. It sleeps at minute 24 like the
    // Blacksmith above, yet addressing it pauses the game.
    Address(Seller);
    EXPECT_TRUE(Find(Seller)->IsSleeping());
    EXPECT_GT(Pauses(), 0);
}

TEST_F(NpcTest, ASleeperWakingUnderTheLeaderDoesNotTrapIt) {
    CompleteTown();
    Data().pFieldUpdateTime = 25 * 60;
    Step();
    const Vec2 spot = Find(Who::Transmage)->GetFootPos();
    Leader().Object().SetPosition(spot);
    Data().pFieldUpdateTime = 29 * 60;
    Step();
    HoldKey(Key::Down, 30);
    // Down lowers y. More than a whole unit must be covered, so a small nudge off the spot would
    // not pass.
    EXPECT_LT(Leader().GetFootPos().y, spot.y - 1);
}

} // namespace
} // namespace Deepcall::Testing
