#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

/// Whole-file operations for data that must not be lost. Every failure throws `std::system_error`.
namespace Engine::DurableFile {

/// None only when the file does not exist.
std::optional<std::string> Read(const std::string& path);

/// Whenever the process or the machine stops, and whatever fails, the file holds its old or its new content, whole.
void Replace(const std::string& path, std::string_view content);

/// Renames the file to an unused name beside it, and answers that name.
std::string MoveAside(const std::string& path);

/// Makes the disk stand for one with room for so many bytes more, for the files that `Replace` writes; none gives
/// back the disk's own room. A write past that room fails as it does on a full disk, and the bytes of a file that
/// is replaced, or of a temporary file that is given up, are free again. For the test stage, which has no small disk.
void LimitRoom(std::optional<std::int64_t> bytes);

} // namespace Engine::DurableFile
