/*
 * Reads and writes whole files as raw bytes, lists files below a folder, and turns stream failures
 * into a SourceError whose message begins with the path.
 */
#include "bake/common/Files.hpp"

#include <algorithm>
#include <fmt/core.h>
#include <fstream>
#include <sstream>

namespace Bake {

SourceError::SourceError(const Path& file, std::string_view reason)
    : runtime_error(fmt::format("{}: {}", file.string(), reason)) {}

SourceError::SourceError(const Path& file, int line, std::string_view reason)
    : runtime_error(fmt::format("{}:{}: {}", file.string(), line, reason)) {}

std::string ReadFile(const Path& file) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream)
        throw SourceError(file, "cannot be read");
    std::ostringstream bytes;
    bytes << stream.rdbuf();
    return std::move(bytes).str();
}

void WriteFile(const Path& file, std::string_view bytes) {
    // A bare file name has no parent folder; absolute() gives it one.
    std::filesystem::create_directories(std::filesystem::absolute(file).parent_path());
    std::ofstream stream(file, std::ios::binary);
    // Flushing here brings out errors that the stream's destructor would swallow.
    if (!(stream << bytes).flush())
        throw SourceError(file, "cannot be written");
}

std::vector<Path> FindFiles(const Path& folder, std::string_view extension) {
    std::vector<Path> files;
    if (!std::filesystem::is_directory(folder))
        return files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        if (entry.is_regular_file() && entry.path().extension() == extension)
            files.push_back(entry.path());
    // Directory iteration has no fixed order, so sorting is what keeps the result the same from
    // run to run.
    std::ranges::sort(files);
    return files;
}

} // namespace Bake
