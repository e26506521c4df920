#pragma once

namespace Engine {

struct AudioClip;

/// Where the sound goes: the speakers, or a test's ear.
class AudioOutput {
public:
    virtual ~AudioOutput() = default;

    virtual void PlaySound(const AudioClip& clip, float volume) = 0;
    virtual void PlayMusic(const AudioClip& clip, bool loop) = 0;
    virtual void SetMusicVolume(float volume) = 0;
    virtual void SetMusicPaused(bool paused) = 0;
    virtual void StopMusic() = 0;
};

} // namespace Engine
