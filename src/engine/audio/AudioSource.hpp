#pragma once

#include "engine/scene/Component.hpp"

#include <memory>
#include <string>
#include <string_view>

namespace Engine {

/// A sound or a tune; decoded when it is first played.
struct AudioClip {
    /// The resource path, such as "Sounds/UI/SoundDone".
    std::string name;
    std::string file;

    /// None when there is no such resource.
    static std::shared_ptr<const AudioClip> Load(std::string_view path);
};

/// Plays overlapping one-shots, and one clip as music. Only one source plays music at a time.
class AudioSource : public Component {
public:
    std::shared_ptr<const AudioClip> pClip;
    bool pLoop = true;

    /// Plays `pClip` from its start.
    void Play();
    void Stop();
    /// A paused clip goes on where it was, and does not count as playing meanwhile.
    void SetPaused(bool paused);
    bool IsPlaying() const { return mPlaying && !mPaused; }

    void SetVolume(float volume);

    void PlayOneShot(const AudioClip& clip, float volume = 1) const;

    void OnDisable() override { Stop(); }

private:
    float mVolume = 1;
    bool mPlaying = false;
    bool mPaused = false;
};

} // namespace Engine
