#pragma once

#include "engine/storage/Cipher.hpp"

#include <functional>
#include <string>
#include <string_view>

namespace Engine {

/// An encrypted file that holds one text under a tag. It never overwrites what it could not read.
class SaveFile {
public:
    struct Identifier {
        std::string fileName;
        std::string password;
        std::string tag;
    };

    SaveFile(const std::string& folder, const Identifier& identifier);

    /// Hands the stored text to `accept` and answers whether it was taken; false without a file. A file that does not
    /// decrypt, or whose text is refused, is logged and renamed to an unused backup name.
    /// Throws `std::system_error` when the file exists but can be neither read nor renamed.
    bool Load(const std::function<bool(std::string_view)>& accept);

    /// On a failure, which is logged, the file keeps its previous text.
    bool Save(std::string_view text);

    void Delete();

private:
    std::string mPath;
    std::string mTag;
    Cipher mCipher;
};

} // namespace Engine
