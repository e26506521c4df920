#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Bake {

using Path = std::filesystem::path;

/// A fault in a source, reported as "file:line: reason".
class SourceError : public std::runtime_error {
public:
    SourceError(const Path& file, std::string_view reason);
    SourceError(const Path& file, int line, std::string_view reason);
};

std::string ReadFile(const Path& file);
/// Makes the file's folder if need be.
void WriteFile(const Path& file, std::string_view bytes);
/// Every file with the extension (".svg") at any depth, sorted; none if the folder does not exist.
std::vector<Path> FindFiles(const Path& folder, std::string_view extension);

} // namespace Bake
