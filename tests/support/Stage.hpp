#pragma once

#include "core/Prelude.hpp"
#include "engine/assets/Texture.hpp"
#include "engine/audio/AudioOutput.hpp"
#include "engine/base/Debug.hpp"
#include "engine/input/Input.hpp"
#include "engine/scene/Runtime.hpp"
#include "engine/scene/Scene.hpp"
#include "support/TempFolder.hpp"

namespace Engine {
class Window;
}

namespace Deepcall::Testing {

/// The engine with an empty scene and no display, worked as a player would: by fingers and keys.
/// What cannot be done, such as pressing a control that is not there, throws `std::runtime_error`.
class Stage : private AudioOutput {
public:
    struct Options {
        std::uint64_t seed = 1;
        float step = 1.0f / 60;
        /// Where the save lies; a temporary folder when empty.
        std::string dataFolder;
    };

    /// A touchable part of the interface, and a point at which a touch reaches it.
    struct Control {
        GameObject* object;
        std::string caption;
        Vec2 point;
        bool enabled;
    };

    Stage() : Stage(Options{.seed = 1}) {}
    explicit Stage(Options options);
    ~Stage() override;
    Stage(const Stage&) = delete;
    Stage& operator=(const Stage&) = delete;

    /// Ends the run, without saving, and begins one with an empty scene on the same data folder and wall clock.
    void Reset();
    const std::string& DataFolder() const { return pOptions.dataFolder; }

    /// Changes take effect with the next `Reset`.
    Options pOptions;

    // Time

    void Step(int frames = 1);
    void Wait(float seconds);
    /// Steps until the condition holds; false when it has not within that much game time.
    bool WaitUntil(const std::function<bool()>& condition, float seconds = 10);
    /// A step of the wall clock, local and UTC alike, as network time or the player sets it; it otherwise keeps pace
    /// with the frames. The steady clock does not move.
    void AdvanceClock(std::int64_t seconds) { mClockAtStart += seconds; }
    /// Time passes with no frame, as in one that takes that long: the wall clock and the steady clock move on.
    void Elapse(std::int64_t seconds) {
        mClockAtStart += seconds;
        mSteadyAtStart += static_cast<double>(seconds);
    }
    /// The disk has room for so many more bytes of the game's files, also after a `Reset`; none gives it its own room
    /// back. A save past the room fails as on a full disk.
    void LimitDisk(std::optional<std::int64_t> bytes);
    /// The next write of that file takes that long: every clock read after it has been replaced reads so much later.
    void SlowNextWrite(const std::string& path, std::int64_t seconds);
    /// The zone's offset changes, as when summer time begins (3600) or ends (-3600): the local clock leaps, UTC
    /// goes on.
    void ShiftZone(std::int64_t seconds) {
        mClockAtStart += seconds;
        mZoneOffset += seconds;
    }
    /// Runs after every frame.
    Action pAfterFrame;

    // Fingers and keys, in screen pixels. Each of these steps the frames that it needs.

    void FingerDown(Vec2 point, int finger = 0);
    void FingerMove(Vec2 point, int finger = 0);
    void FingerUp(Vec2 point, int finger = 0);
    void Tap(Vec2 point, int frames = 1);
    /// Finger 0 taps `point` while a thumb (finger 1), come down after it, rests on `resting`; the thumb lifts after
    /// the tap, or in the same frame, where the tap's finger is the first of the frame's touches.
    void TapWhileResting(Vec2 point, Vec2 resting, bool liftTogether = false);
    void Drag(Vec2 from, Vec2 to, int frames = 10);
    /// Turns the mouse wheel over that point: towards the start of a list by positive notches, towards its end by
    /// negative ones.
    void Wheel(Vec2 point, float notches);
    void HoldKey(Key key, int frames = 1);
    void Type(std::string text);

    // The interface

    /// Those that a finger can reach now, back to front.
    std::vector<Control> Controls() const;
    /// By object name or by caption; `skip` passes over that many earlier matches.
    std::optional<Control> FindControl(std::string_view name, int skip = 0) const;
    /// Likewise, for one that must be there.
    Control GetControl(std::string_view name, int skip = 0) const;
    /// Whether it is in reach and enabled.
    bool CanPress(std::string_view name) const;
    void Press(std::string_view name, int skip = 0);
    /// Touches that object, after turning the mouse wheel if it has to be scrolled into view.
    void Press(GameObject& control);
    /// Keeps a finger on it for that long.
    void Hold(GameObject& control, float seconds);

    /// Every text on an active canvas that is not clipped away, back to front.
    std::vector<std::string> VisibleTexts() const;
    /// Whether one of them contains `text`.
    bool Shows(std::string_view text) const;

    // What came out

    /// `pixelScale` 1 is 640 × 1136.
    Picture Screenshot(float pixelScale = 1) const;
    void Shot(const std::string& file, float pixelScale = 1) const;
    static Window& OffscreenWindow();

    /// The errors logged since the last call.
    std::vector<std::string> TakeErrors();
    /// The resource paths of the sounds played since the last call.
    std::vector<std::string> TakeSounds() { return std::exchange(mSounds, {}); }
    /// The resource path of the tune that is playing; empty for none.
    const std::string& Music() const { return mMusic; }

private:
    void PlaySound(const AudioClip& clip, float volume) override;
    void PlayMusic(const AudioClip& clip, bool loop) override;
    void SetMusicVolume(float /*volume*/) override {}
    void SetMusicPaused(bool /*paused*/) override {}
    void StopMusic() override { mMusic.clear(); }

    void send(Input::Event event);
    Vec2 reach(GameObject& control);
    std::int64_t wallClock();
    std::int64_t utcClock() { return wallClock() - mZoneOffset; }
    double steadyClock();
    /// Lets the slow write of `SlowNextWrite` take its time once the file has been replaced.
    void passSlowWrite();

    TempFolder mFolder;
    /// Of the local clock.
    std::int64_t mClockAtStart = 1'800'000'000;
    /// Local time less UTC: nine hours, so that a clock mixed up with the other is far off.
    std::int64_t mZoneOffset = 9 * 3600;
    /// Of the steady clock, which starts far from either wall clock.
    double mSteadyAtStart = 1000;
    /// A write that `SlowNextWrite` waits for: its file, the file's state before it, and its length.
    struct SlowWrite {
        std::string path;
        std::string before;
        std::int64_t seconds = 0;
    };
    std::optional<SlowWrite> mSlowWrite;
    std::uint64_t mRuns = 0;
    std::vector<std::string> mSounds;
    std::string mMusic;
    std::mutex mErrorMutex;
    std::vector<std::string> mErrors;
    Debug::Sink mOuterSink;
    std::unique_ptr<Runtime> mRuntime;
};

} // namespace Deepcall::Testing
