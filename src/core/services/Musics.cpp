/*
 * Static calls reach the director's one music component, whose single audio source plays one tune
 * at a time, so volume and pause act on whichever tune is current.
 */
#include "core/services/Musics.hpp"

#include "core/DirectorMain.hpp"
#include "engine/base/Debug.hpp"

namespace Deepcall {
namespace {

constexpr float LoweredVolume = 0.3f;

AudioSource& source() {
    return *DirectorMain::Instance().pMusics->pAudioSource;
}

} // namespace

void Musics::Play(Master::Music::Type type_) {
    auto& clip = DirectorMain::Instance().pMusics->mAudioClips.at(static_cast<std::size_t>(type_));
    if (!clip) {
        const std::string path = fmt::format("Musics/Music{}", Master::Music::Names[type_]);
        clip = AudioClip::Load(path);
        // The slot stays empty after a failed load, so the next request tries again, and the
        // current tune is left alone.
        if (!clip)
            return Debug::Error("**** error **** not found music : {}", path);
    }
    // The exchange installs the new clip and yields the old one to compare; the second test starts
    // the same tune again once it has stopped.
    if (std::exchange(source().pClip, clip) != clip || !source().IsPlaying())
        source().Play();
}

void Musics::VolumeHalf() {
    source().SetVolume(LoweredVolume);
}

void Musics::VolumeFull() {
    source().SetVolume(1);
}

void Musics::Pause() {
    source().SetPaused(true);
}

void Musics::Resume() {
    source().SetPaused(false);
}

} // namespace Deepcall
