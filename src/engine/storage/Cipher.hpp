#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

/// Password encryption that also proves a text unaltered: AES-256-GCM under a PBKDF2 key, which is derived once.
/// A sealed text is: format mark, salt, nonce, cipher text, authentication code.
class Cipher {
public:
    explicit Cipher(std::string password) : mPassword(std::move(password)) {}

    /// `label` is not stored, but opening needs the same one. Throws `std::runtime_error` when OpenSSL fails.
    std::string Seal(std::string_view plain, std::string_view label);
    /// None for a text that was cut, altered, or sealed with another password or label.
    std::optional<std::string> Open(std::string_view sealed, std::string_view label);

private:
    void useSalt(std::string_view salt);

    std::string mPassword;
    std::string mSalt;
    std::array<unsigned char, 32> mKey{};
};

} // namespace Engine
