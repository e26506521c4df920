#pragma once

#include <sys/types.h>

#include <cstdint>
#include <filesystem>
#include <string>

namespace Crowd {

struct Market {
    pid_t pid = 0;
    std::uint16_t port = 0;
    std::string fingerprint;
    /// The server's program, and the folder of its files.
    std::string program;
    std::filesystem::path folder;
};

/// Starts `program` on a free port with files in `folder`, and gives the first line it prints.
std::string start(const std::string& program, const std::filesystem::path& folder, Market& market);
/// "The market is open on 127.0.0.1 port 40123, fingerprint AB..."
void readBanner(const std::string& line, Market& market);
/// Starts `program` and reads its banner: a market open on `folder`.
Market launch(const std::string& program, const std::filesystem::path& folder);
/// Stops it plainly, as its operator would, and waits for it to end.
void stop(Market& market);

} // namespace Crowd
