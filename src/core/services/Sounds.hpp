#pragma once

#include "core/Prelude.hpp"
#include "engine/audio/AudioSource.hpp"
#include "masterdata/Sound.hpp"

#include <array>

namespace Deepcall {

/// Plays sound effects, which may overlap. Each clip is loaded on first use.
class Sounds : public Component {
public:
    Ref<AudioSource> pAudioSource;

    static void Play(Master::Sound::Type type_, float volume_ = 1);

private:
    std::array<std::shared_ptr<const AudioClip>, Master::Sound::Count> mAudioClips;
};

} // namespace Deepcall
