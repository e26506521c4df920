/*
 * Keeps one private key and self-signed certificate in a PEM file, made on the first start and
 * reused on later ones. `LoadOrCreate` calls `create` only when the file is missing, then takes
 * the fingerprint from the file itself, whichever server wrote it. OpenSSL's objects are held by
 * owning pointers, so a throw at any step still frees them.
 */
#include "server/http/Identity.hpp"

#include <fmt/format.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <stdexcept>

namespace Market {
namespace {

namespace fs = std::filesystem;

/// Games pin the certificate, so it must outlast them.
constexpr int ValidDays = 100 * 365;

template <auto Free>
struct Deleter {
    void operator()(auto* object) const { Free(object); }
};
using Key = std::unique_ptr<EVP_PKEY, Deleter<EVP_PKEY_free>>;
using Certificate = std::unique_ptr<X509, Deleter<X509_free>>;
using Stream = std::unique_ptr<BIO, Deleter<BIO_free>>;

Certificate selfSign(EVP_PKEY* key) {
    Certificate certificate(X509_new());
    X509* made = certificate.get();
    const auto* subject = reinterpret_cast<const unsigned char*>("Deepcall market");
    // The order matters: the issuer is copied from the subject, so the name is filled in first,
    // and the signature covers every other field, so it comes last. A null key, from a failed
    // generation, also ends in the throw below.
    const bool isSigned =
        key && made && ASN1_INTEGER_set(X509_get_serialNumber(made), 1) &&
        X509_time_adj_ex(X509_getm_notBefore(made), 0, 0, nullptr) &&
        X509_time_adj_ex(X509_getm_notAfter(made), ValidDays, 0, nullptr) &&
        X509_NAME_add_entry_by_txt(X509_get_subject_name(made), "CN", MBSTRING_ASC, subject, -1, -1, 0) &&
        X509_set_issuer_name(made, X509_get_subject_name(made)) && X509_set_pubkey(made, key) &&
        X509_sign(made, key, EVP_sha256());
    if (!isSigned)
        throw std::runtime_error("cannot make a certificate");
    return certificate;
}

/// The file appears whole or not at all, and of two servers that start together both end up with the first one's.
void create(const fs::path& file) {
    const Key key(EVP_EC_gen("P-256"));
    const Certificate certificate = selfSign(key.get());

    // The draft lies beside the target because a hard link cannot cross file systems. `mkstemp`
    // writes the name it chose over the six X's, in `draft` itself.
    std::string draft = file.string() + ".XXXXXX";
    const int descriptor = mkstemp(draft.data()); // Readable by the user alone.
    if (descriptor < 0)
        throw std::runtime_error("cannot write " + file.string());
    const Stream out(BIO_new_fd(descriptor, BIO_CLOSE));
    // `link` never replaces an existing file, as a rename would: `EEXIST` means another server was
    // first, which counts as success. `fsync` comes before it, so the final name never stands for
    // contents not yet flushed.
    const bool isInPlace = out &&
                           PEM_write_bio_PrivateKey(out.get(), key.get(), nullptr, nullptr, 0, nullptr, nullptr) &&
                           PEM_write_bio_X509(out.get(), certificate.get()) && fsync(descriptor) == 0 &&
                           (link(draft.c_str(), file.c_str()) == 0 || errno == EEXIST);
    // Runs on success and failure alike; after a successful link the contents live on under the
    // final name.
    fs::remove(draft);
    if (!isInPlace)
        throw std::runtime_error("cannot write " + file.string());
}

std::string fingerprintOf(const fs::path& file) {
    const Stream in(BIO_new_file(file.c_str(), "r"));
    // The PEM reader skips the private key that stands before the certificate.
    const Certificate certificate(in ? PEM_read_bio_X509(in.get(), nullptr, nullptr, nullptr) : nullptr);
    std::array<unsigned char, SHA_DIGEST_LENGTH> digest{};
    if (!certificate || !X509_digest(certificate.get(), EVP_sha1(), digest.data(), nullptr))
        throw std::runtime_error("cannot read a certificate from " + file.string());
    // Two digits for each of the 20 bytes, zero-padded: a byte of 10 gives "0A", so the length
    // stays 40.
    return fmt::format("{:02X}", fmt::join(digest, ""));
}

} // namespace

Identity Identity::LoadOrCreate(const std::string& folder) {
    // True only when the folder was newly made, so an existing folder keeps its permissions.
    if (fs::create_directories(folder))
        fs::permissions(folder, fs::perms::owner_all);
    const fs::path file = fs::path(folder) / "market.pem";
    if (!fs::exists(file))
        create(file);
    return {file.string(), fingerprintOf(file)};
}

} // namespace Market
