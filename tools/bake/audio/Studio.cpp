/*
 * Drives abc2midi, fluidsynth and sox through files in a temporary folder that lives as long as
 * the Studio. Perform compiles a tune to MIDI, takes the loop's length from that, plays it, folds
 * the ringing tail into the start and levels the result; Encode turns samples into a compressed
 * file. The file names in the folder are fixed, so calls on one Studio overwrite each other's
 * files and must not overlap.
 */
#include "bake/audio/Studio.hpp"

#include "bake/audio/Midi.hpp"
#include "bake/audio/Process.hpp"
#include "bake/common/Files.hpp"

#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <system_error>

namespace Bake {
namespace {

namespace fs = std::filesystem;

constexpr double LoudnessSeconds = 3;
constexpr float MusicDecibels = -21;
constexpr const char* VorbisQuality = "4";

std::string compile(const fs::path& tune, const fs::path& midi, const fs::path& log) {
    const std::string report = RunProgram({"abc2midi", fs::absolute(tune), "-o", midi}, log);
    // abc2midi succeeds even on a bar of the wrong length, which would put the voices out of step.
    for (const char* complaint : {"Error", "Warning"}) {
        // Reports just the line from the complaint on, looking for errors before warnings. If no
        // line break follows, the count is large enough to take the rest of the report.
        if (const auto start = report.find(complaint); start != std::string::npos) {
            throw std::runtime_error(report.substr(start, report.find('\n', start) - start));
        }
    }
    return ReadFile(midi);
}

Samples play(const fs::path& midi, const fs::path& raw, const fs::path& log) {
    // No MIDI input, no shell and an empty command file, so that a user's own fluidsynth setup
    // cannot alter the sound.
    std::vector<std::string> command{"fluidsynth", "-niq", "-f", "/dev/null", "-r", std::to_string(SampleRate)};
    for (const char* setting : {"synth.dynamic-sample-loading=1", "synth.lock-memory=0", "synth.reverb.room-size=0.6",
                                "synth.reverb.level=0.8", "audio.file.type=raw", "audio.file.format=float"}) {
        command.insert(command.end(), {"-o", setting});
    }
    command.insert(command.end(), {"-F", raw, DEEPCALL_SOUND_FONT, midi});
    RunProgram(command, log);

    const std::string bytes = ReadFile(raw);
    // The file is bare floats, so its size gives the number of samples. They are copied because
    // the string's bytes need not be aligned for floats.
    Samples samples(bytes.size() / sizeof(float));
    std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(float));
    return samples;
}

} // namespace

Studio::Studio() {
    std::string pattern = fs::temp_directory_path() / "deepcall-audio-XXXXXX";
    // Fills in the X's in place, so `pattern` then holds the name of the new folder.
    if (mkdtemp(pattern.data()) == nullptr) {
        throw std::system_error(errno, std::generic_category(), "cannot make " + pattern);
    }
    mFolder = pattern;
}

Studio::~Studio() {
    std::error_code ignored;
    // The overload with an error code is used because a destructor must not throw; a folder that
    // cannot be removed stays behind.
    fs::remove_all(mFolder, ignored);
}

Samples Studio::Perform(const fs::path& tune) const {
    const fs::path midi = mFolder / "tune.mid";
    const double seconds = LoopSeconds(compile(tune, midi, mFolder / "log"));
    Samples samples = play(midi, mFolder / "tune.raw", mFolder / "log");
    // Frames times channels gives the length in samples. Folding comes before levelling because
    // the added tail changes the loudness and could lift peaks over the ceiling.
    FoldIntoLoop(samples, FramesIn(seconds) * Stereo);
    Level(samples, FramesIn(LoudnessSeconds) * Stereo, MusicDecibels);
    return samples;
}

std::string Studio::Encode(const Samples& samples, int channels) const {
    // The .f32 ending tells sox the sample format, so only rate and channels need to be given.
    const fs::path raw = mFolder / "plain.f32";
    const fs::path ogg = mFolder / "encoded.ogg";
    WriteFile(raw, {reinterpret_cast<const char*>(samples.data()), samples.size() * sizeof(float)});
    // -R repeats the same random numbers on each run and -D turns dithering off; the promise of
    // equal bytes for equal samples needs both.
    RunProgram({"sox", "-R", "-D", "-r", std::to_string(SampleRate), "-c", std::to_string(channels), raw, "-C",
                VorbisQuality, "--comment", "", ogg},
               mFolder / "log");
    return ReadFile(ogg);
}

} // namespace Bake
