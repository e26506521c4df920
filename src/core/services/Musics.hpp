#pragma once

#include "core/Prelude.hpp"
#include "engine/audio/AudioSource.hpp"
#include "masterdata/Music.hpp"

#include <array>

namespace Deepcall {

/// Plays the background music. Each tune is loaded on first use.
class Musics : public Component {
public:
    Ref<AudioSource> pAudioSource;

    /// A tune that is already playing goes on.
    static void Play(Master::Music::Type type_);
    static void VolumeHalf();
    static void VolumeFull();
    static void Pause();
    static void Resume();

private:
    std::array<std::shared_ptr<const AudioClip>, Master::Music::Count> mAudioClips;
};

} // namespace Deepcall
