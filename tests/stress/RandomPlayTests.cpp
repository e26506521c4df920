/*
 * Sends the random player through each chapter with two seeds and expects no breach. Two further
 * tests examine the player itself: that it reports a pause nobody ends, and that a seed leads to
 * the same state again.
 */
#include "stress/RandomPlayer.hpp"
#include "stress/Settings.hpp"

#include <gmock/gmock.h>

namespace Deepcall::Testing {
namespace {

constexpr std::int64_t UsualFrames = 10'000;

class RandomPlay : public testing::TestWithParam<std::tuple<Chapter, int>> {};

TEST_P(RandomPlay, KeepsEveryInvariant) {
    const auto [chapter, seed] = GetParam();
    RandomPlayer player(Settings::Seed(seed), chapter);
    EXPECT_NO_THROW(player.Play(Settings::Frames(UsualFrames)));
    fmt::print("{}", player.pReach.Describe());
}

std::string nameOf(const testing::TestParamInfo<RandomPlay::ParamType>& run) {
    constexpr std::array Names{"Early", "Middle", "Deep"};
    const auto [chapter, seed] = run.param;
    // Indexes by the value of the enumerator, so the names must follow its order. Seed 2 of the
    // last chapter becomes "Deep2".
    return Names.at(static_cast<std::size_t>(chapter)) + std::to_string(seed);
}

INSTANTIATE_TEST_SUITE_P(From, RandomPlay,
                         testing::Combine(testing::Values(Chapter::Early, Chapter::Middle, Chapter::Deep),
                                          testing::Values(1, 2)),
                         nameOf);

TEST(RandomPlayer, NoticesAPauseThatNobodyReleases) {
    RandomPlayer player(1, Chapter::Early);
    player.pGame.Settle();
    Game::Director().Pause();
    // Outlasts the time in which `quit` may still relaunch the game, which would clear the pause.
    player.pGame.Wait(5);
    EXPECT_THAT([&] { player.Play(UsualFrames); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("play does not go on")));
}

TEST(RandomPlayer, ReplaysASeedExactly) {
    const auto play = [] {
        RandomPlayer player(3, Chapter::Middle);
        player.Play(3000);
        // The seed does not decide these tokens, so both runs overwrite them alike.
        Game::Data().pAccessToken = Game::Data().pRefreshToken = "drawn by the server";
        return Game::Data().ToJson();
    };
    const std::string first = play();
    EXPECT_NO_THROW(Invariants::CheckSameSave(first, play()));
}

} // namespace
} // namespace Deepcall::Testing
