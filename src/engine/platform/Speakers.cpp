/*
 * Plays sounds and music through SDL_mixer. OpenSpeakers starts SDL's audio and the mixer with
 * standard error hushed, and gives null when either fails; only then may a Speakers exist, whose
 * destructor shuts both down again. Sounds are loaded on first use and kept by file name, while
 * one piece of music is held at a time.
 */
#include "engine/platform/Speakers.hpp"

#include "engine/audio/AudioSource.hpp"
#include "engine/base/Debug.hpp"
#include "engine/base/Math.hpp"
#include "engine/platform/Hush.hpp"

#include <SDL.h>
#include <SDL_mixer.h>

#include <map>

namespace Engine {
namespace {

constexpr int SampleRate = 44100;
constexpr int BufferSamples = 1024;
constexpr int Voices = 24;
/// The same sound again within this time would only add up to a louder one.
constexpr Uint64 LeastRepeatMilliseconds = 30;

// Clamped first, then cut to a whole number: 0.5 gives 64 of SDL_mixer's 128.
int mixerVolume(float volume) {
    return static_cast<int>(Clamp01(volume) * MIX_MAX_VOLUME);
}

class Speakers final : public AudioOutput {
public:
    Speakers() { Mix_AllocateChannels(Voices); }
    Speakers(const Speakers&) = delete;
    Speakers& operator=(const Speakers&) = delete;

    ~Speakers() override {
        // Music and samples go before the mixer closes; left to the members' own destruction, they
        // would be freed after it.
        mMusic.reset();
        mSounds.clear();
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    void PlaySound(const AudioClip& clip, float volume) override {
        // A file that fails to load keeps its entry with null samples, so it is reported once and
        // not read again at each play.
        const auto [entry, isNew] = mSounds.try_emplace(clip.file);
        Sound& sound = entry->second;
        if (isNew)
            sound.samples.reset(reported(Mix_LoadWAV(clip.file.c_str()), clip));
        if (!sound.samples || SDL_GetTicks64() < sound.nextAllowed)
            return;
        sound.nextAllowed = SDL_GetTicks64() + LeastRepeatMilliseconds;

        const int free = Mix_GroupAvailable(-1);
        // With all voices busy, the one started longest ago is cut off for the new sound.
        const int voice = free >= 0 ? free : Mix_GroupOldest(-1);
        Mix_Volume(voice, mixerVolume(volume));
        Mix_PlayChannel(voice, sound.samples.get(), 0);
    }

    void PlayMusic(const AudioClip& clip, bool loop) override {
        // The new music is loaded before reset frees the old, and freeing music that is playing
        // stops it. A failed load therefore leaves silence.
        mMusic.reset(reported(Mix_LoadMUS(clip.file.c_str()), clip));
        if (mMusic)
            Mix_PlayMusic(mMusic.get(), loop ? -1 : 1);
    }

    void SetMusicVolume(float volume) override { Mix_VolumeMusic(mixerVolume(volume)); }
    void SetMusicPaused(bool paused) override { paused ? Mix_PauseMusic() : Mix_ResumeMusic(); }
    void StopMusic() override { mMusic.reset(); }

private:
    struct Sound {
        std::unique_ptr<Mix_Chunk, void (*)(Mix_Chunk*)> samples{nullptr, Mix_FreeChunk};
        Uint64 nextAllowed = 0;
    };

    template <class T>
    static T* reported(T* loaded, const AudioClip& clip) {
        if (!loaded)
            Debug::Error("{} cannot be decoded: {}", clip.file, Mix_GetError());
        return loaded;
    }

    std::map<std::string, Sound> mSounds;
    std::unique_ptr<Mix_Music, void (*)(Mix_Music*)> mMusic{nullptr, Mix_FreeMusic};
};

} // namespace

std::unique_ptr<AudioOutput> OpenSpeakers() {
    const Hush hush;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 && Mix_OpenAudio(SampleRate, MIX_DEFAULT_FORMAT, 2, BufferSamples) == 0)
        return std::make_unique<Speakers>();
    Debug::Log("playing silently: {}", SDL_GetError());
    return nullptr;
}

} // namespace Engine
