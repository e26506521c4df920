/*
 * Finds the program's asset and data folders through SDL, reads the clocks and draws a random
 * seed. Both folders pass through one helper that takes over SDL's string and turns null into an
 * exception.
 */
#include "engine/platform/Machine.hpp"

#include <SDL.h>

#include <chrono>
#include <ctime>
#include <filesystem>
#include <random>
#include <stdexcept>

namespace Engine::Machine {
namespace {

std::string takeFolder(char* path, const std::string& what) {
    const std::unique_ptr<char, void (*)(void*)> owned(path, SDL_free);
    if (!owned)
        throw std::runtime_error(what + " cannot be found: " + SDL_GetError());
    // SDL ends these paths with a separator, which parent_path drops: "/opt/game/" becomes
    // "/opt/game".
    return std::filesystem::path(path).parent_path();
}

} // namespace

std::string AssetFolder() {
    const std::filesystem::path program = takeFolder(SDL_GetBasePath(), "the program's folder");
    // The first folder that exists wins, so assets right beside the program go before an installed
    // copy.
    for (const char* relative : {"assets", "../share/deepcall/assets"})
        if (std::filesystem::is_directory(program / relative))
            return (program / relative).lexically_normal();
    throw std::runtime_error("the assets are missing beside " + program.string());
}

std::string DataFolder(const std::string& application) {
    return takeFolder(SDL_GetPrefPath("", application.c_str()), "the user's data folder");
}

std::int64_t LocalUnixTime() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return now + local.tm_gmtoff;
}

std::int64_t UtcUnixTime() {
    return std::time(nullptr);
}

double SteadyTime() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

std::uint64_t FreshSeed() {
    std::random_device device;
    // The distribution fills all 64 bits, though the device yields only an unsigned int at a time.
    return std::uniform_int_distribution<std::uint64_t>()(device);
}

} // namespace Engine::Machine
