/*
 * Static calls reach the director's sound component, which fills one clip slot per sound type and
 * plays every request as a one-shot on a shared source.
 */
#include "core/services/Sounds.hpp"

#include "core/DirectorMain.hpp"
#include "engine/base/Debug.hpp"

namespace Deepcall {

void Sounds::Play(Master::Sound::Type type_, float volume_) {
    // None has no clip, so it is silent and logs no error.
    if (type_ == Master::Sound::Type::None)
        return;
    Sounds& self = *DirectorMain::Instance().pSounds;
    auto& clip = self.mAudioClips.at(static_cast<std::size_t>(type_));
    if (!clip) {
        const std::string path = fmt::format("Sounds/{}", Master::Sound::Names[type_]);
        clip = AudioClip::Load(path);
        // The slot stays empty, so a later call tries the load again.
        if (!clip)
            return Debug::Error("**** error **** not found sound : {}", path);
    }
    self.pAudioSource->PlayOneShot(*clip, volume_);
}

} // namespace Deepcall
