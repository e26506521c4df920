#pragma once

#include <fmt/core.h>

#include <functional>
#include <string_view>

/// The debug log. Safe from any thread.
namespace Engine::Debug {

enum class Level { Info, Error };
using Sink = std::function<void(Level, std::string_view)>;

void Write(Level level, std::string_view line);

/// Sends the log elsewhere and answers the sink it replaces. With an empty sink errors go to standard error.
Sink SetSink(Sink sink);

template <class... Args>
void Log(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}

/// Something is missing or broken. A test fails on an error that it does not expect.
template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

} // namespace Engine::Debug
