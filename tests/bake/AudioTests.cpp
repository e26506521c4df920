/*
 * Checks the baking of sounds from text recipes and of tunes from ABC notation. Recipes are parsed
 * and synthesised in memory, then judged by error text, pitch, peak and encoded bytes. Tunes go
 * through a temporary file that the fixture writes for each performance and removes at the end.
 */
#include "bake/audio/Studio.hpp"
#include "bake/audio/Synthesiser.hpp"

#include <gmock/gmock.h>

#include <unistd.h>

namespace Bake {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

Samples synthesise(const std::string& text) {
    return Synthesise(ParseRecipes(text, "test.sounds").at(0));
}

Samples slice(const Samples& samples, std::size_t from, std::size_t count) {
    return {samples.data() + from, samples.data() + from + count};
}

TEST(Recipes, AMistakeNamesItsLineAndWord) {
    const std::pair<std::string, std::string> cases[] = {
        {"sine pitch=440 length=1", "test.sounds:1: no sound begun"},
        {"sound A\n\n  flute pitch=440 length=1", "test.sounds:3: unknown word \"flute\""},
        {"sound A\n  sine pitch=H4 length=1", "bad number \"H4\""},
        {"sound A\n  sine pitch=440>0 length=1", "bad frequency \"0\""},
        {"sound A\n  sine length=1", "give pitch or notes"},
        {"sound A\n  noise", "no length"},
        {"sound A\n  noise length=1 at=-1", "negative amount"},
        {"sound A\nsound A", "a second sound \"A\""},
        {"sound ../A", "bad name"},
        {"sound A\n  noise length=1 gain=0", "silent"},
    };
    for (const auto& mistake : cases) {
        EXPECT_THAT([&] { synthesise(mistake.first); }, ThrowsMessage<std::runtime_error>(HasSubstr(mistake.second)));
    }
}

TEST(Synthesiser, PlaysANoteAtItsPitchAndLevel) {
    // Bb4 is about 466 Hz, so one second without decay has about 466 upward crossings of zero.
    const Samples samples = synthesise("sound A level=-20\n sine pitch=Bb4 length=1 decay=0");
    int cycles = 0;
    for (std::size_t i = 1; i < samples.size(); ++i) {
        cycles += samples[i - 1] < 0 && samples[i] >= 0;
    }
    EXPECT_NEAR(cycles, 466, 1);
    // A level of -20 dB is an amplitude of 0.1 taken as the effective value, and the peak of a
    // sine is √2 times that, 0.1414.
    EXPECT_NEAR(Peak(samples), 0.1414, 0.002);
    EXPECT_EQ(samples.back(), 0);
}

TEST(Synthesiser, TooLoudANoiseIsHeldBelowTheCeilingAndBakesToTheSameBytes) {
    const std::string recipe = "sound A level=0 reverb=0.3\n noise band=200>9000 q=20 length=0.2";
    EXPECT_LE(Peak(synthesise(recipe)), PeakCeiling);
    // Two separate studios and two separate syntheses must agree, so the noise may not depend on a
    // random seed of the moment.
    EXPECT_EQ(Studio().Encode(synthesise(recipe), Mono), Studio().Encode(synthesise(recipe), Mono));
}

class Tunes : public testing::Test {
protected:
    ~Tunes() override { std::filesystem::remove(mFile); }

    Samples Perform(const std::string& bars) {
        // Three quarter notes to the bar at 90 a minute make a bar last 3 × 60 / 90 = 2 seconds.
        WriteFile(mFile, "X:1\nT:Test\nM:3/4\nL:1/4\nQ:1/4=90\nK:C\n%%MIDI program 48\n" + bars + "\n");
        return Studio().Perform(mFile);
    }

private:
    // The space and semicolon would split the name if it reached a shell unquoted. The process id
    // keeps test runs at the same time apart.
    Path mFile = Path(testing::TempDir()) / ("tune; " + std::to_string(getpid()) + ".abc");
};

TEST_F(Tunes, ALapEndsAtTheBarAndItsLastNoteRingsIntoTheStart) {
    const Samples lap = Perform("z2 C|E G2|");
    ASSERT_EQ(lap.size(), FramesIn(4) * Stereo);
    const std::size_t moment = FramesIn(0.02) * Stereo;
    // The tune opens with a rest of two beats, so any sound in the first 0.02 seconds has to come
    // from the last note wrapped round.
    EXPECT_GT(Peak(slice(lap, 0, moment)), Peak(slice(lap, lap.size() - moment, moment)) / 2);
}

TEST_F(Tunes, ABarOfTheWrongLengthIsRefused) {
    // The middle bar has four beats where the metre allows three.
    EXPECT_THAT([&] { Perform("CDE|CDEF|CDE|"); }, ThrowsMessage<std::runtime_error>(HasSubstr("Bar")));
}

} // namespace
} // namespace Bake
