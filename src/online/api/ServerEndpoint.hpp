#pragma once

#include "BuildSettings.hpp"

#include <string>

namespace Deepcall {

/// The server that a running game talks to: `PerGame<ServerEndpoint>()`.
struct ServerEndpoint {
    /// "https://host[:port]/"
    std::string address{BuildSettings::ServerAddress};
    /// Of the one certificate that is trusted: SHA-1, as 40 upper-case hexadecimal digits.
    std::string fingerprint{BuildSettings::ServerFingerprint};
};

} // namespace Deepcall
