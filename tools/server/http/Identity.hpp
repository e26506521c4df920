#pragma once

#include <string>

namespace Market {

/// The server's private key and self-signed certificate.
struct Identity {
    /// Holds both, in PEM form. Only its owner can read it.
    std::string file;
    /// What the game pins: the certificate's SHA-1, as 40 upper-case hexadecimal digits.
    std::string fingerprint;

    /// Makes the folder and the file when they are missing, and never replaces a file. Throws `std::runtime_error`.
    static Identity LoadOrCreate(const std::string& folder);
};

} // namespace Market
