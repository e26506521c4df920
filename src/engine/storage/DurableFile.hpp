#pragma once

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

} // namespace Engine::DurableFile
