/*
 * Runs through the skills from number 1 up, each cast by the leader and by an archer, to see that
 * overlapping casts end and leave nothing behind. A round lasts 1.5 seconds, so a longer cast is
 * still running when the next skill starts.
 */
#include "combat/skills/Skills.hpp"
#include "support/Arena.hpp"
#include "support/StageTest.hpp"

namespace Deepcall::Testing {
namespace {

using Brawl = TestOn<Arena>;

TEST_F(Brawl, EverySkillOverlapsTheNextAmongMonstersThatChargeAndDie) {
    using enum Master::Enemy::Type;
    Start();
    EnterRoom();
    Skills& runner = *Director().pSkills;
    int kills = 0;
    for (int kind = 1; kind < Master::Skill::Count; ++kind) {
        const Master::Skill::Type skill{kind};
        Toughen(Leader());
        Leader().pStar = true;
        const std::array<Ref<Enemy>, 3> pack{&Spawn(Rat, {2.5f, 0}), &Spawn(Bigpudy, {-2, 0}),
                                             &Spawn(OrcArcher, {0, 2})};
        for (Enemy* monster : pack) {
            monster->pStatus->pHp = 1;
            monster->SetLockedTarget(&Leader());
        }
        Leader().SetLockedTarget(pack.front());
        runner.UseSkill(skill, &Leader());
        runner.UseSkill(skill, pack.back());
        Wait(1.5f);
        for (Enemy* monster : pack) {
            // A Ref that has gone null counts as a death too. Survivors are killed here without
            // being counted, so kills measures what the fight itself did.
            if (monster && monster->IsAlive())
                Kill(*monster);
            else
                ++kills;
        }
    }
    EXPECT_GT(kills, Master::Skill::Count);

    Leader().SetEnabled(false);
    Director().pEnemies->Clear();
    EXPECT_TRUE(WaitUntil([&] { return runner.GetCastCount() + runner.Object().ChildCount() == 0; }, 41));
}

} // namespace
} // namespace Deepcall::Testing
