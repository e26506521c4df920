/*
 * Walks the town's story from one switch value to the next, mostly by talking to people and
 * answering what they ask. A test sets the switch that its chapter starts from and enters a floor
 * so that the right people are placed; later chapters often need the floor to be left and entered
 * again before anyone moves on. Spoken lines, switches, field level and bags are then compared,
 * and where a result must outlast the session the save file is read or the game started again.
 */
#include "core/state/SaveBounds.hpp"
#include "engine/base/Random.hpp"
#include "town/TownTest.hpp"
#include "town/talk/Conversations.hpp"
#include "ui/dialogs/CanvasInputName.hpp"

namespace Deepcall::Testing {
namespace {

using StoryTest = TownTest;
using Portrait = Master::Avatar::Type;

TEST_F(StoryTest, TheRescuedMerchantWalksOffEvenWithoutStairLocksToRelease) {
    SW::Set(ShopkeeperStatus, SW::Shopkeeper::Helped);
    Enter(2);
    // Makes sure that there is no lock, since the talk has to reach its end and send the merchant
    // away without one.
    ASSERT_FALSE(Director().IsFloorUpLocked());
    EXPECT_THAT(TalkTo(Who::Shopkeeper), HasSubstr("僕は商人のマクビスだ"));
    EXPECT_EQ(SW::Get(ShopkeeperStatus), SW::Shopkeeper::BackToField);
    EXPECT_EQ(Director().GetFloorDownLockMessage(), "地上のマクビスに会いにいこう");
    EXPECT_FALSE(Director().IsFloorUpLocked());
    EXPECT_TRUE(WaitUntil([] { return !Find(Who::Shopkeeper); }));
}

TEST_F(StoryTest, TheMerchantsRewardIsNotLostToFullBags) {
    SW::Set(ShopkeeperStatus, SW::Shopkeeper::BackToField);
    Enter(0);
    FillBags(1);
    EXPECT_THAT(TalkTo(Who::Shopkeeper), HasSubstr("ランタン、オイル、お金をうけとった"));
    EXPECT_EQ(Bags::Count(Res::Oil), 4);
    // The 100 gold of a new game and a reward of 200.
    EXPECT_EQ(Data().pGold, 300);
    EXPECT_TRUE(Data().pHasLanternNormal);
    EXPECT_TRUE(Director().IsFloorDownLocked());
    // The gift is so far only in memory. The stairs stay locked until the second talk moves the
    // switch on, so the floor cannot be left halfway through the reward.
    EXPECT_FALSE(Saved().pHasLanternNormal);

    TalkTo(Who::Shopkeeper);
    EXPECT_EQ(SW::Get(ShopkeeperStatus), SW::Shopkeeper::CollectShopRes);
    EXPECT_FALSE(Director().IsFloorDownLocked());
    EXPECT_TRUE(WaitUntil([] { return !Find(Who::Shopkeeper); }, 20));
}

TEST_F(StoryTest, TheMerchantsGoldFillsAFullPurseWithoutCostingTheSave) {
    SW::Set(ShopkeeperStatus, SW::Shopkeeper::BackToField);
    Enter(0);
    // Already the most that a save keeps, so the reward has to be cut off at this value. The 7
    // gems are a marker: they come back after the restart only if the save was accepted.
    Data().pGold = CountLimit - 1;
    Data().pGems = 7;
    TalkTo(Who::Shopkeeper);
    ASSERT_TRUE(Data().pHasLanternNormal);
    ASSERT_TRUE(Data().Save());
    Start();
    EXPECT_EQ(Data().pGems, 7) << "the save was kept";
    EXPECT_EQ(Data().pGold, CountLimit - 1);
}

TEST_F(StoryTest, TheShopAndTheHouseAreBuiltForTheNamedHero) {
    SW::Set(ShopkeeperStatus, SW::Shopkeeper::CollectShopRes);
    Give(Res::Iron, 1);
    Give(Res::Stringy, 1);
    Enter(0);
    TalkTo(Who::Shopkeeper);
    const glm::ivec2 cell = LeaderCell();
    // The name looks like format placeholders and has to come out unchanged in the dialogue and in
    // the hero's status.
    Type("{0}%s");
    Press("決定");
    EXPECT_THAT(Settle(), HasSubstr("というわけで、{0}%sさんだ。"));
    EXPECT_EQ(Leader().pStatusBase->pName, "{0}%s");
    EXPECT_EQ(Data().pFieldLevel, 2);
    // The field is rebuilt at level 2 around the leader, who must not be moved by it.
    EXPECT_EQ(LeaderCell(), cell);
    EXPECT_TRUE(HasShopMaterials());
    EXPECT_EQ(TalkTo(Who::Carpenter), "・・・\n");

    Data().pMaxFloor = 3;
    // Leaving the field and coming back is what lets the story go on; the carpenter is sent
    // through the same round trip again below.
    Enter(3);
    Enter(0);
    EXPECT_THAT(TalkTo(Who::Shopkeeper), HasSubstr("あとは{0}%sさん！"));
    EXPECT_TRUE(HasPortrait(Portrait::NpcShopkeeper));
    TalkTo(Who::Carpenter);
    Settle();
    EXPECT_EQ(Data().pFieldLevel, 4);
    EXPECT_EQ(TalkTo(Who::Carpenter), "・・仕事中だ\n");

    Enter(3);
    Enter(0);
    TalkTo(Who::Carpenter);
    Settle();
    EXPECT_TRUE(HasPortrait(Portrait::NpcCarpenter));
    // He has no line left to say; his window opens instead.
    EXPECT_EQ(TalkTo(Who::Carpenter), "");
    EXPECT_TRUE(Shows("大工"));
}

TEST_F(StoryTest, TheNameTakesOnlyWhatTheFontDrawsAndIsNeverSpacesAlone) {
    SW::Set(ShopkeeperStatus, SW::Shopkeeper::CollectShopRes);
    Give(Res::Iron, 1);
    Give(Res::Stringy, 1);
    Enter(0);
    TalkTo(Who::Shopkeeper);
    // Spaces of two widths; soft hyphens, which the font draws without ink; accents that take no room.
    for (const std::string blank : {"　 ", "\u00AD\u00AD", "\u0301\u0301", "\u3000\u0301"}) {
        Type(blank);
        Step();
        Press("決定");
        EXPECT_TRUE(Shows(CanvasInputName::BlankText)) << blank;
        EXPECT_TRUE(Director().pCanvasInputName->IsRunning()) << "the name is asked again";
        // Each blank name is two code points long, so two presses of Backspace empty the field for
        // the next one.
        for (int typed = 0; typed < 2; ++typed)
            HoldKey(Key::Backspace);
        ASSERT_EQ(Director().pCanvasInputName->pInput->pText, "");
    }

    // The two Hangul letters are dropped and reported, while the drawable letter and the wide
    // space after it are kept. A space is refused only when nothing visible goes with it.
    Type("한글名　");
    Step();
    EXPECT_TRUE(Shows(CanvasInputName::UndrawableText));
    Press("決定");
    EXPECT_THAT(Settle(), HasSubstr("というわけで、名　さんだ。"));
    EXPECT_EQ(Leader().pStatusBase->pName, "名　");

    // Set past the input field, because the font check belongs to typing and must not change a
    // name that is loaded.
    Leader().pStatusBase->pName = "한글";
    ASSERT_TRUE(Data().Save());
    Start();
    EXPECT_EQ(Leader().pStatusBase->pName, "한글") << "a name saved by an older build loads as it is";
}

TEST_F(StoryTest, TheBarIsAgreedOnPaidForAndOpened) {
    CompleteTown();
    SW::Set(BartenderStatus, SW::Bartender::Appeared);
    Data().pFieldLevel = 6;
    Enter(0);
    // Takes the offer once and returns the bartender's switch. A window may or may not remain
    // after the answer, so Close is pressed only while something still pauses the game.
    const auto answerOffer = [this](const char* answer) {
        TalkTo(Who::Shopkeeper);
        Choose(answer);
        Step(2);
        ReadMessages();
        if (Pauses() > 0)
            Press("Close");
        return SW::Get(BartenderStatus);
    };
    // A refusal leaves the switch where it was, which is why the same offer can be made again on
    // the next line.
    EXPECT_EQ(answerOffer("いいえ"), SW::Bartender::Appeared);
    EXPECT_EQ(answerOffer("はい"), SW::Bartender::Approved);

    // One Iron short of the price of 20 Log, 10 Stringy and 5 Iron. The spare Log shows later that
    // only the price is taken: 21 - 20 leaves 1.
    Give(Res::Log, 21);
    Give(Res::Stringy, 10);
    Give(Res::Iron, 4);
    EXPECT_THAT(TalkTo(Who::Carpenter), HasSubstr("用意できたら"));
    Press("Close");
    EXPECT_EQ(Bags::Count(Res::Log), 21);

    Give(Res::Iron, 1);
    TalkTo(Who::Carpenter);
    Settle();
    EXPECT_THAT((std::array{Bags::Count(Res::Log), Bags::Count(Res::Stringy), Bags::Count(Res::Iron)}),
                ElementsAre(1, 0, 0));
    EXPECT_EQ(Data().pFieldLevel, 7);

    // The bartender is met only after the field has been left and entered again.
    Enter(2);
    Enter(0);
    EXPECT_THAT(TalkTo(Who::Bartender), HasSubstr("酒場の立ち上げに"));
    EXPECT_TRUE(HasPortrait(Portrait::NpcBartender));
    EXPECT_EQ(Pauses(), 1);
}

TEST_F(StoryTest, AServiceIntroducesItselfOnce) {
    struct Case {
        Who who;
        SW::Index status;
        const char* introduction;
        std::optional<Portrait> portrait;
    };
    const Case cases[]{
        {Who::Transmage, TransmageStatus, "次元魔道士", {}},
        {Who::Buyer, BuyerStatus, "買取屋のピーター", Portrait::NpcBuyer},
        {Who::Alchemist, AlchemistStatus, "錬金術師のキリ", Portrait::NpcAlchemist},
        {Who::Blacksmith, BlacksmithStatus, "破壊王ペロ", Portrait::NpcBlacksmith},
        {Who::Oldfighter, OldfighterStatus, "バッグを受け取った", Portrait::NpcOldfighter},
        {Who::Priest, PriestStatus, "神官のメメクサ", {}},
    };
    CompleteTown();
    for (const Case& service : cases) {
        SCOPED_TRACE(service.introduction);
        const auto visit = [&] {
            std::string said = TalkTo(service.who);
            if (Pauses() > 0)
                Press("Close");
            return said;
        };
        // CompleteTown left this at 2, past the introduction. At 0 the person says nothing, at 1
        // the introduction is due, and hearing it has to move the switch on, or the third visit
        // would repeat it.
        SW::Set(service.status, 0);
        EXPECT_EQ(visit(), "");
        SW::Set(service.status, 1);
        EXPECT_THAT(visit(), HasSubstr(service.introduction));
        EXPECT_THAT(visit(), testing::AllOf(Not(IsEmpty()), Not(HasSubstr(service.introduction))));
        // A case without a portrait passes here; the others need theirs exactly once, even after
        // two talks.
        EXPECT_TRUE(!service.portrait || HasPortrait(*service.portrait));
    }
    // The bag of a new game and the one from the old fighter, read from the file to show that the
    // gift was saved.
    EXPECT_EQ(Saved().GetBagContainers().size(), 2u);
}

TEST_F(StoryTest, HoneyCheersAGloomyBlacksmith) {
    CompleteTown();
    Give(Res::Honey, 2);
    Data().pBlacksmithLuck = -4;
    EXPECT_THAT(TalkTo(Who::Blacksmith), HasSubstr("はちみつをあげますか？"));
    // Fixes the draw that picks the blacksmith's reply to a refusal.
    Random::Rules().Script({2});
    EXPECT_EQ(Choose("いいえ"), "・・ただの自慢くま？\n");
    EXPECT_EQ(Data().pBlacksmithLuck, -4);
    Press("Close");

    TalkTo(Who::Blacksmith);
    EXPECT_THAT(Choose("はい"), HasSubstr("最大になった！\n何かが降臨してる気がするくま！"));
    // One of two is gone, so the refusal before cost nothing.
    EXPECT_EQ(Bags::Count(Res::Honey), 1);
    Press("Close");

    // With luck at 0 he asks for no honey, although one is still in the bag.
    Data().pBlacksmithLuck = 0;
    EXPECT_EQ(TalkTo(Who::Blacksmith), "今は頭がさえてるくま\n");
}

TEST_F(StoryTest, CriesAndChatterFollowTheDraw) {
    struct Case {
        Who who;
        double draw;
        const char* line;
    };
    const Case cases[]{
        {Who::Shopkeeper, 4, "死にたくないいい！\n"},
        {Who::Shopkeeper, 5, "たすけて・・！\n"},
        {Who::EarthDragon1, 0, "もぐもぐん！\n"},
        {Who::EarthDragon1, 1, "もぐん！\n"},
        {Who::EarthDragon1, 6, "ここはドラゴンキャンプもぐん！\n"},
        {Who::EarthDragon1, 9, "もぐん！\n"},
    };
    for (const Case& talk : cases) {
        Npc& npc = Summon(talk.who);
        // Scripted before Talk, which takes the draw. The cases sit on both sides of a change of
        // line: 4 still gives the shopkeeper's first cry, 5 the second.
        Random::Rules().Script({talk.draw});
        npc.Talk();
        EXPECT_EQ(ReadMessages(), talk.line);
    }
    // Crying for help must not start the merchant's story.
    EXPECT_EQ(SW::Get(ShopkeeperStatus), SW::Shopkeeper::None);
}

} // namespace
} // namespace Deepcall::Testing
