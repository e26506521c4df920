#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace Bake {

/// Runs a program from the PATH, without a shell, and waits for it. What it prints goes to the file `log` and is
/// returned. Throws when it cannot be started or does not succeed.
std::string RunProgram(std::vector<std::string> arguments, const std::filesystem::path& log);

} // namespace Bake
