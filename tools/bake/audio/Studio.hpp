#pragma once

#include "bake/audio/Samples.hpp"

#include <filesystem>

namespace Bake {

/// Works the outside audio programs in a temporary folder of its own, so several can run side by side.
class Studio {
public:
    Studio();
    ~Studio();
    Studio(const Studio&) = delete;
    Studio& operator=(const Studio&) = delete;

    /// One lap of an ABC tune in stereo, levelled, whose end runs into its start without a gap.
    Samples Perform(const std::filesystem::path& tune) const;

    /// The bytes of an Ogg Vorbis file; the same samples give the same bytes.
    std::string Encode(const Samples& samples, int channels) const;

private:
    std::filesystem::path mFolder;
};

} // namespace Bake
