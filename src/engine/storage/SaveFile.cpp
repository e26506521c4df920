/*
 * Seals a text under a tag before writing it, and opens it with the same tag when reading. Loading
 * tells a missing file, which only answers false, from one that cannot be used, which is moved
 * aside so that a later save does not write over it.
 */
#include "engine/storage/SaveFile.hpp"

#include "engine/base/Debug.hpp"
#include "engine/storage/DurableFile.hpp"

#include <filesystem>

namespace Engine {

SaveFile::SaveFile(const std::string& folder, const Identifier& identifier)
    : mPath(std::filesystem::path(folder) / identifier.fileName), mTag(identifier.tag), mCipher(identifier.password) {}

bool SaveFile::Load(const std::function<bool(std::string_view)>& accept) {
    const std::optional<std::string> sealed = DurableFile::Read(mPath);
    if (!sealed)
        return false;
    // `accept` sees only text that decrypted; its refusal takes the same way out as a failed
    // decryption.
    if (const std::optional<std::string> text = mCipher.Open(*sealed, mTag); text && accept(*text))
        return true;
    Debug::Error("the save file is unreadable and was kept as {}", DurableFile::MoveAside(mPath));
    return false;
}

bool SaveFile::Save(std::string_view text) {
    // `std::system_error` is a `std::runtime_error` too, so it also ends in false; other exception
    // types pass through.
    try {
        DurableFile::Replace(mPath, mCipher.Seal(text, mTag));
        return true;
    } catch (const std::runtime_error& error) {
        Debug::Error("the game was not saved: {}", error.what());
        return false;
    }
}

void SaveFile::Delete() {
    // With an error code `remove` does not throw, and a file that is already gone is no error.
    std::error_code error;
    std::filesystem::remove(mPath, error);
    if (error)
        Debug::Error("cannot delete {}: {}", mPath, error.message());
}

} // namespace Engine
