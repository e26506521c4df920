/*
 * Runs an outside program to its end with both output streams going to a log file, then reads the
 * log back, either as the result or as the detail of the error.
 */
#include "bake/audio/Process.hpp"

#include "bake/common/Files.hpp"

#include <fcntl.h>
#include <fmt/format.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <stdexcept>
#include <system_error>

namespace Bake {

std::string RunProgram(std::vector<std::string> arguments, const std::filesystem::path& log) {
    // The pointers refer into `arguments`, which must stay unchanged until the program is started.
    // The null marks the end of the list.
    std::vector<char*> pointers;
    pointers.reserve(arguments.size() + 1);
    for (std::string& argument : arguments) {
        pointers.push_back(argument.data());
    }
    pointers.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    // Must follow the opening of the log, as the actions run in order: standard error joins
    // whatever standard output is by then.
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    pid_t child = 0;
    const int error = posix_spawnp(&child, pointers.front(), &actions, nullptr, pointers.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) {
        throw std::system_error(error, std::generic_category(), "cannot start " + arguments.front());
    }

    int status = 0;
    // A program ended by a signal has no exit status, so that is tested first and counts as
    // failure.
    if (waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        throw std::runtime_error(fmt::format("{} failed: {}", arguments.front(), ReadFile(log)));
    }
    return ReadFile(log);
}

} // namespace Bake
