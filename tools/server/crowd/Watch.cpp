#include "server/crowd/Watch.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <fstream>

namespace Crowd {

double residentMiB(pid_t pid) {
    std::ifstream status(fmt::format("/proc/{}/status", pid));
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("VmRSS:"))
            return std::stod(line.substr(6)) / 1024;
    return 0;
}

double median(std::vector<double> values) {
    if (values.empty())
        return 0;
    std::ranges::nth_element(values, values.begin() + values.size() / 2);
    return values[values.size() / 2];
}

void printParts(std::string_view title, const std::vector<Part>& parts, pid_t pid) {
    const double rest = parts.front().peakMiB;
    fmt::print("{:<28} {:>9} {:>12} {:>8} {:>10}\n", title, "peak MiB", "board median", "failed", "hung up");
    for (const auto& part : parts)
        fmt::print("{:<28} {:>9.1f} {:>9.1f} ms {:>8} {:>10}\n", part.name, part.peakMiB,
                   median(part.boardMilliseconds), part.boardFailures, part.hungUp);
    const double now = residentMiB(pid);
    fmt::print("resident now {:.1f} MiB, {:+.1f} MiB from rest\n\n", now, now - rest);
}

std::string boardsOf(const Part& part) {
    const auto& times = part.boardMilliseconds;
    return fmt::format("boards {} of {} answered, median {:.1f} ms, the slowest {:.0f} ms", times.size(),
                       times.size() + static_cast<std::size_t>(part.boardFailures), median(times),
                       times.empty() ? 0.0 : *std::ranges::max_element(times));
}

void printFloodParts(const std::vector<Part>& parts) {
    for (const auto& part : parts)
        fmt::print("  {:<36} peak {:7.1f} MiB; {}\n", part.name, part.peakMiB, boardsOf(part));
}

void printFlood(std::string_view title, const std::vector<Part>& parts) {
    fmt::print("{}\n", title);
    printFloodParts(parts);
}

} // namespace Crowd
