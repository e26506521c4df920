#include "story/StoryTest.hpp"

namespace Deepcall::Testing {
namespace {

constexpr int BossFloor = 5;

/// The first five floors with no help at all: the hero, the draws and the clocks are as a player finds them.
class Opening : public StoryTest {
protected:
    void SetUp() override { Start(); }

    /// Down from floor 2, leaving nothing behind but the boss.
    void Explore(int deepest) {
        for (int floor = 2; floor <= deepest; ++floor) {
            GoTo(floor);
            Rummage();
            Hunt();
            while (Mine(Resource::Iron) || Mine(Resource::Moss))
                continue;
        }
    }

    /// As a player would, it sets out again after a defeat.
    void Persist(const std::function<bool()>& trip) {
        constexpr int MostTrips = 8;
        for (int count = 0; count < MostTrips; ++count) {
            try {
                if (trip())
                    return;
            } catch (const Defeat&) {
                Rest();
            }
        }
        throw std::runtime_error("every trip has failed");
    }
};

TEST_F(Opening, IsWonWithNoHelp) {
    RescueTheMerchant();
    Persist([this] {
        Explore(BossFloor - 1);
        return CountOf(Resource::Iron) > 0 && CountOf(Resource::Stringy) > 0;
    });
    OrderTheShop();
    Persist([this] {
        Explore(BossFloor);
        KillKeyCarriers();
        Collect();
        Rummage();
        GoTo(BossFloor + 1);
        return true;
    });

    EXPECT_EQ(Data().pMaxFloor, BossFloor + 1);
    EXPECT_EQ(Data().pShortcutTypes.front(), GameData::ShortcutType::Skill);
}

} // namespace
} // namespace Deepcall::Testing
