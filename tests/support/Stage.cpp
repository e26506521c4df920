/*
 * Runs the engine without a display and turns fingers, keys and waits into frames of one
 * `Runtime`. Input goes through `send`, which delivers an event and steps a frame, so a gesture is
 * a set sequence of frames. The runtime reads its clocks from the stage, where each is a stored
 * start plus `Time::Now()`, and `Reset` carries the starts over. Errors and audio come back
 * through the debug sink and the `AudioOutput` methods, and are kept for the test to read.
 */
#include "support/Stage.hpp"

#include "engine/audio/AudioSource.hpp"
#include "engine/platform/Machine.hpp"
#include "engine/platform/Window.hpp"
#include "engine/scene/Time.hpp"
#include "engine/storage/DurableFile.hpp"

#include <fmt/format.h>
#include <sys/stat.h>

namespace Deepcall::Testing {
namespace {

constexpr glm::ivec2 OffscreenSize{540, 960};

/// Tells one version of a file from the next: a file that is replaced by renaming has a new inode and a new time.
std::string fileState(const std::string& path) {
    struct stat status {};
    // A missing file has an empty state, so its first write counts as a change too.
    if (stat(path.c_str(), &status) != 0)
        return {};
    return fmt::format("{} {} {}", status.st_ino, status.st_mtim.tv_sec, status.st_mtim.tv_nsec);
}

int framesIn(float seconds) {
    // Rounded, since a float quotient may fall just short of a whole number: half a second at 1/60
    // is 30 frames, not 29.
    return static_cast<int>(std::lround(seconds / Time::Delta()));
}

} // namespace

Stage::Stage(Options options) : pOptions(std::move(options)) {
    if (pOptions.dataFolder.empty())
        pOptions.dataFolder = mFolder.Path();
    // Set before `Reset`, so that errors logged while the runtime starts are caught as well.
    mOuterSink = Debug::SetSink([this](Debug::Level level, std::string_view line) {
        const std::scoped_lock lock(mErrorMutex);
        if (level == Debug::Level::Error)
            mErrors.emplace_back(line);
    });
    Reset();
}

Stage::~Stage() {
    // The runtime goes first: it calls back into the stage for clocks and audio, and what it logs
    // while ending still reaches `mErrors`. The disk limit and the sink would outlast the stage.
    mRuntime.reset();
    LimitDisk(std::nullopt);
    Debug::SetSink(std::move(mOuterSink));
}

void Stage::Reset() {
    if (mRuntime) {
        // Read before the old run ends: after 90 seconds, a start of 1'800'000'000 becomes
        // 1'800'000'090.
        mClockAtStart = wallClock();
        mSteadyAtStart = steadyClock();
    }
    mRuntime.reset();
    mMusic.clear();
    // Each run draws other numbers, as a player's would.
    mRuntime = std::make_unique<Runtime>(RuntimeSettings{.assetFolder = Machine::AssetFolder(),
                                                         .dataFolder = pOptions.dataFolder,
                                                         .seed = pOptions.seed + (mRuns++ << 32U),
                                                         .step = pOptions.step,
                                                         .wallClock = [this] { return wallClock(); },
                                                         .utcClock = [this] { return utcClock(); },
                                                         .steadyClock = [this] { return steadyClock(); },
                                                         .audio = this});
}

std::int64_t Stage::wallClock() {
    // Comes first, because it may move `mClockAtStart`, which the next line reads.
    passSlowWrite();
    return mClockAtStart + static_cast<std::int64_t>(Time::Now());
}

double Stage::steadyClock() {
    passSlowWrite();
    return mSteadyAtStart + Time::Now();
}

void Stage::LimitDisk(std::optional<std::int64_t> bytes) {
    DurableFile::LimitRoom(bytes);
}

void Stage::SlowNextWrite(const std::string& path, std::int64_t seconds) {
    mSlowWrite = SlowWrite{path, fileState(path), seconds};
}

void Stage::passSlowWrite() {
    // The delay is noticed at a clock read, not at the write. `std::exchange` empties
    // `mSlowWrite`, so it is added once.
    if (mSlowWrite && fileState(mSlowWrite->path) != mSlowWrite->before)
        Elapse(std::exchange(mSlowWrite, std::nullopt)->seconds);
}

void Stage::Step(int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        mRuntime->Step();
        if (pAfterFrame)
            pAfterFrame();
    }
}

void Stage::Wait(float seconds) {
    Step(framesIn(seconds));
}

bool Stage::WaitUntil(const std::function<bool()>& condition, float seconds) {
    // The condition is tested before the first frame and again after the last: 600 frames allow
    // 601 tests.
    for (int left = framesIn(seconds); !condition(); --left) {
        if (left == 0)
            return false;
        Step();
    }
    return true;
}

void Stage::send(Input::Event event) {
    Input::Current().Send(std::move(event));
    Step();
}

void Stage::FingerDown(Vec2 point, int finger) {
    send(Input::FingerDown{finger, point});
}

void Stage::FingerMove(Vec2 point, int finger) {
    send(Input::FingerMove{finger, point});
}

void Stage::FingerUp(Vec2 point, int finger) {
    send(Input::FingerUp{finger, point});
}

void Stage::Tap(Vec2 point, int frames) {
    FingerDown(point);
    // The frame of `FingerDown` is the first of `frames`, so a tap of 1 adds none here.
    Step(frames - 1);
    FingerUp(point);
    Step();
}

void Stage::TapWhileResting(Vec2 point, Vec2 resting, bool liftTogether) {
    FingerDown(point);
    FingerDown(resting, 1);
    if (liftTogether) {
        // Sent directly, as `send` would run a frame between the two lifts.
        Input::Current().Send(Input::FingerUp{0, point});
        Input::Current().Send(Input::FingerUp{1, resting});
        Step();
    } else {
        FingerUp(point);
        FingerUp(resting, 1);
    }
    Step();
}

void Stage::Drag(Vec2 from, Vec2 to, int frames) {
    FingerDown(from);
    // The last move lands on `to`: from x 100 to 200 in 10 frames, the finger goes to 110, 120 and
    // so on.
    for (int frame = 1; frame <= frames; ++frame)
        FingerMove(Lerp(from, to, static_cast<float>(frame) / static_cast<float>(frames)));
    FingerUp(to);
    Step();
}

void Stage::Wheel(Vec2 point, float notches) {
    send(Input::Wheel{point, notches});
}

void Stage::HoldKey(Key key, int frames) {
    send(Input::KeyDown{key});
    Step(frames - 1);
    send(Input::KeyUp{key});
}

void Stage::Type(std::string text) {
    send(Input::Typed{std::move(text)});
}

Window& Stage::OffscreenWindow() {
    // Starting the software renderer is slow, and it does not take well to being shut down at exit.
    static Window* const window = Window::OpenOffscreen(OffscreenSize).release();
    return *window;
}

Picture Stage::Screenshot(float pixelScale) const {
    return OffscreenWindow().Capture(pixelScale);
}

void Stage::Shot(const std::string& file, float pixelScale) const {
    if (!Screenshot(pixelScale).SavePng(file))
        throw std::runtime_error("cannot write " + file);
}

std::vector<std::string> Stage::TakeErrors() {
    const std::scoped_lock lock(mErrorMutex);
    return std::exchange(mErrors, {});
}

void Stage::PlaySound(const AudioClip& clip, float /*volume*/) {
    constexpr std::size_t MostRemembered = 1000;
    // When full, the list drops its oldest name, so a test that takes no sounds does not grow it
    // without end.
    if (mSounds.size() == MostRemembered)
        mSounds.erase(mSounds.begin());
    mSounds.push_back(clip.name);
}

void Stage::PlayMusic(const AudioClip& clip, bool /*loop*/) {
    mMusic = clip.name;
}

} // namespace Deepcall::Testing
