/*
 * Follows what a monster's death sets off: a staging with quakes and music, at whose end a rare or
 * special monster comes or nothing does. Each death is reported with scripted draws, after which a
 * test lets time pass and looks at who came, when, and to which music. The chain depends on the
 * deaths before it, so the order of the calls within a test matters.
 */
#include "world/WorldTest.hpp"

#include "engine/scene/Time.hpp"

namespace Deepcall::Testing {
namespace {

using testing::EndsWith;

class EncounterTest : public WorldTest {
protected:
    // The draws of a staging: its glow, and a length of one stage for a real or for a false one.
    static constexpr double Glow = 0, ShortReal = 99, ShortFake = 0;

    void SetUp() override {
        WorldTest::SetUp();
        Data().pFieldLevel = 6;
        EnterFloor(13);
    }

    /// Has a monster report its death with these draws, without those of damage and loot, and clears the floor.
    static void Die(std::initializer_list<double> draws_) {
        Enemy& monster = *Monsters().at(0);
        Random::Rules().Script(draws_);
        CallOnce(monster.pOnDeadDelegate, monster);
        EXPECT_EQ(Random::Rules().ScriptedLeft(), 0u);
        Director().pEnemies->Clear();
    }

    /// The seconds until a monster comes.
    double AwaitMonster() {
        const double start = Time::Now();
        EXPECT_TRUE(WaitUntil([] { return !Monsters().empty(); }, 20));
        return Time::Now() - start;
    }

    static int Kind() { return Monsters().at(0)->pStatusBase->pType; }
};

// The last draw of a staging sets its length. For a real one 99 gives 5 seconds, 40 gives 10 and 0
// gives 18. A false one with 0 is over within 5.1 seconds, and the ordinary floor music returns.
TEST_F(EncounterTest, ARareChainTurnsSpecialAndEndsWithAFalseAlarm) {
    const int kind = Kind();
    Die({9, 0, Glow, ShortReal});
    EXPECT_NEAR(AwaitMonster(), 5, 0.1);
    EXPECT_EQ(Kind(), kind);
    EXPECT_THAT(Music(), EndsWith("RareBattle"));

    Die({50, 49, Glow, 40});
    EXPECT_NEAR(AwaitMonster(), 10, 0.1);
    EXPECT_EQ(Kind(), kind);

    // One band deeper than floor 13's own.
    Die({49, 0, 900, 49, Glow, 0});
    EXPECT_NEAR(AwaitMonster(), 18, 0.1);
    EXPECT_EQ(Kind(), static_cast<int>(Master::Enemy::Specials[3]));
    EXPECT_THAT(Music(), EndsWith("SpecialBattle"));

    Die({50, Glow, ShortFake});
    Wait(5.1f);
    EXPECT_TRUE(Monsters().empty());
    EXPECT_THAT(Music(), EndsWith("MusicFloor"));
}

// At level 0 a draw of 9 brought a monster in the chain above. Here 10 only quakes and 20 does
// nothing. At level 3 the limits are far higher: 332 still brings one, and 399 still quakes.
TEST_F(EncounterTest, TheOddsFollowTheSpawnUpLevel) {
    struct Case {
        int spawnUp;
        double draw;
        bool quakes;
        bool comes;
    };
    for (const Case& row :
         {Case{0, 10, true, false}, {0, 20, false, false}, {3, 332, true, true}, {3, 399, true, false}}) {
        // Without this the spawn points might still be cooling down from the previous case, and
        // Die needs a monster.
        Data().pEnemySpawnCoolTimers.clear();
        EnterFloor(13);
        Data().pSpawnUp = row.spawnUp;
        Die({row.draw});
        TakeSounds();
        // Only the first draw is scripted, so the length of the staging is left to chance. 19
        // seconds cover the longest, which takes 18.
        Wait(19);
        EXPECT_EQ(testing::Value(TakeSounds(), testing::Contains(EndsWith("RareQuake1"))), row.quakes) << row.draw;
        EXPECT_EQ(!Monsters().empty(), row.comes) << row.draw;
    }
}

TEST_F(EncounterTest, AStagingOutlivesAHeroAndAPauseButNotAChangeOfMap) {
    Hero* companion = Director().pParty->Add(Master::Hero::Job::Witch, 1);
    Die({0, 0, Glow, ShortReal});
    Director().pParty->Remove(companion);
    Director().Pause();
    // Waits while the game is paused, and the monster must come regardless.
    AwaitMonster();
    Director().Resume();

    Die({999, 0, Glow, ShortReal});
    EnterFloor(0);
    // Longer than the 5 seconds of this staging, so a monster that was still due would have come.
    Wait(6);
    EXPECT_TRUE(Monsters().empty());
    EXPECT_THAT(Music(), EndsWith("Field"));
}

TEST_F(EncounterTest, TheLastBossPlaysOnceTheKeyCarrierOfFloor50IsDead) {
    Data().pFieldLevel = 1;
    EnterFloor(50);
    EXPECT_THAT(Music(), EndsWith("BossFloor"));
    // The key carrier is not singled out. All monsters are killed, so it is among them.
    for (const auto& monster : Monsters())
        Kill(*monster);
    EXPECT_THAT(Music(), EndsWith("LastBoss"));
}

} // namespace
} // namespace Deepcall::Testing
