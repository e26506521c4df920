/*
 * Gives a test a folder on disk that lives as long as the object.
 */
#pragma once

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

namespace Deepcall::Testing {

/// A new, empty folder that is removed with all it holds.
class TempFolder {
public:
    TempFolder() {
        // `mkdtemp` writes the folder's final name over the X's in `mPath`.
        if (!mkdtemp(mPath.data()))
            throw std::system_error(errno, std::generic_category(), mPath);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder() {
        // Keeps a failed removal from throwing out of the destructor.
        std::error_code ignored;
        std::filesystem::remove_all(mPath, ignored);
    }

    const std::string& Path() const { return mPath; }

private:
    std::string mPath = std::filesystem::temp_directory_path() / "deepcall-XXXXXX";
};

} // namespace Deepcall::Testing
