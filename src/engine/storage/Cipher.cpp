/*
 * Seals and opens texts with an authenticated cipher under a key derived from the password and a
 * salt. Both directions first settle the salt, and with it the key, then run the shared transform,
 * and last deal with the code that proves the text. The key and its salt stay in the object
 * between calls, so a series of texts with one salt costs one derivation.
 */
#include "engine/storage/Cipher.hpp"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <memory>
#include <stdexcept>
#include <utility>

namespace Engine {
namespace {

constexpr std::string_view FormatMark = "SAVE0001";
constexpr std::size_t SaltSize = 16;
constexpr std::size_t NonceSize = 12;
constexpr std::size_t CodeSize = 16;
// 8 + 16 + 12 = 36 bytes, so an empty text seals to 36 + 16 = 52.
constexpr std::size_t HeaderSize = FormatMark.size() + SaltSize + NonceSize;
constexpr int KeyRounds = 10'000;

enum class Mode { Decrypt, Encrypt };
using Context = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

void require(bool ok) {
    if (!ok)
        throw std::runtime_error("the cipher failed");
}

const unsigned char* bytes(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

unsigned char* writableBytes(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}

// OpenSSL takes lengths as `int`; a longer text throws here instead of being cut by the cast.
int lengthOf(std::string_view text) {
    require(std::in_range<int>(text.size()));
    return static_cast<int>(text.size());
}

std::string randomBytes(std::size_t count) {
    std::string result(count, '\0');
    require(RAND_bytes(writableBytes(result), lengthOf(result)) == 1);
    return result;
}

/// Runs `input` through the cipher into `output`, which has room for as many bytes. The context is left to be finished.
Context transform(Mode mode, const unsigned char* key, std::string_view nonce, std::string_view label,
                  std::string_view input, unsigned char* output) {
    Context context(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    int written = 0;
    // The update without an output buffer feeds the label in as authenticated data only. It has to
    // come before the text itself.
    require(context &&
            EVP_CipherInit_ex(context.get(), EVP_aes_256_gcm(), nullptr, key, bytes(nonce), mode == Mode::Encrypt) &&
            EVP_CipherUpdate(context.get(), nullptr, &written, bytes(label), lengthOf(label)) &&
            EVP_CipherUpdate(context.get(), output, &written, bytes(input), lengthOf(input)));
    return context;
}

// When decrypting, this is where the code is compared, so false means that the text, label or key
// does not match.
bool finish(const Context& context) {
    unsigned char rest[EVP_MAX_BLOCK_LENGTH];
    int written = 0;
    return EVP_CipherFinal_ex(context.get(), rest, &written) == 1;
}

} // namespace

std::string Cipher::Seal(std::string_view plain, std::string_view label) {
    if (mSalt.empty())
        useSalt(randomBytes(SaltSize));
    const std::string nonce = randomBytes(NonceSize);
    std::string sealed = std::string(FormatMark) + mSalt + nonce;
    // Sized before `body` is taken, as growing the string later could move its buffer.
    sealed.resize(HeaderSize + plain.size() + CodeSize);

    unsigned char* body = writableBytes(sealed) + HeaderSize;
    const Context context = transform(Mode::Encrypt, mKey.data(), nonce, label, plain, body);
    require(finish(context) && EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_GET_TAG, CodeSize, body + plain.size()));
    return sealed;
}

std::optional<std::string> Cipher::Open(std::string_view sealed, std::string_view label) {
    // The size check also keeps the subtraction for `body` from wrapping below zero.
    if (sealed.size() < HeaderSize + CodeSize || !sealed.starts_with(FormatMark))
        return std::nullopt;
    useSalt(sealed.substr(FormatMark.size(), SaltSize));
    const std::string_view nonce = sealed.substr(HeaderSize - NonceSize, NonceSize);
    const std::string_view body = sealed.substr(HeaderSize, sealed.size() - HeaderSize - CodeSize);
    std::string code(sealed.substr(sealed.size() - CodeSize));

    std::string plain(body.size(), '\0');
    const Context context = transform(Mode::Decrypt, mKey.data(), nonce, label, body, writableBytes(plain));
    // The expected code must be set before finishing. Until `finish` agrees, `plain` is unproven
    // and must not leave this function.
    require(EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_SET_TAG, CodeSize, code.data()));
    if (!finish(context))
        return std::nullopt;
    return plain;
}

void Cipher::useSalt(std::string_view salt) {
    // The derivation is slow by design, so an unchanged salt keeps the key. After `Open`, `Seal`
    // goes on with the salt of the opened text but draws a new nonce.
    if (salt == mSalt)
        return;
    require(PKCS5_PBKDF2_HMAC(mPassword.data(), lengthOf(mPassword), bytes(salt), lengthOf(salt), KeyRounds,
                              EVP_sha256(), static_cast<int>(mKey.size()), mKey.data()));
    mSalt = salt;
}

} // namespace Engine
