/*
 * Plays a clip as music, and one-shots scaled by the source's volume, through the audio output in
 * the current runtime's settings. Music commands go out only while mPlaying is set, and with no
 * output the source still keeps its state.
 */
#include "engine/audio/AudioSource.hpp"

#include "engine/assets/Assets.hpp"
#include "engine/audio/AudioOutput.hpp"
#include "engine/scene/Runtime.hpp"

#include <filesystem>

namespace Engine {
namespace {

AudioOutput* output() {
    return Runtime::Current().Settings().audio;
}

} // namespace

std::shared_ptr<const AudioClip> AudioClip::Load(std::string_view path) {
    std::string file = Assets::FilePath(path, ".ogg");
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error))
        return nullptr;
    return std::make_shared<const AudioClip>(AudioClip{std::string(path), std::move(file)});
}

void AudioSource::Play() {
    Stop();
    // With no clip the call amounts to a stop.
    mPlaying = pClip != nullptr;
    if (mPlaying && output()) {
        output()->SetMusicVolume(mVolume);
        output()->PlayMusic(*pClip, pLoop);
    }
}

void AudioSource::Stop() {
    // Unpausing must come before mPlaying is cleared: SetPaused ignores a source that is not
    // playing, so mPaused would stay true into the next Play.
    SetPaused(false);
    if (std::exchange(mPlaying, false) && output())
        output()->StopMusic();
}

void AudioSource::SetPaused(bool paused) {
    if (mPlaying && std::exchange(mPaused, paused) != paused && output())
        output()->SetMusicPaused(paused);
}

void AudioSource::SetVolume(float volume) {
    mVolume = volume;
    if (mPlaying && output())
        output()->SetMusicVolume(volume);
}

void AudioSource::PlayOneShot(const AudioClip& clip, float volume) const {
    if (output())
        output()->PlaySound(clip, volume * mVolume);
}

} // namespace Engine
