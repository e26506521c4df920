#include "server/crowd/Market.hpp"

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include <stdexcept>

namespace Crowd {

std::string start(const std::string& program, const std::filesystem::path& folder, Market& market) {
    market.program = program;
    market.folder = folder;
    int out[2];
    if (pipe(out) != 0)
        throw std::runtime_error("no pipe");
    market.pid = fork();
    if (market.pid == 0) {
        dup2(out[1], STDOUT_FILENO);
        close(out[0]);
        const std::string database = folder / "market.db", keys = folder / "keys";
        execl(program.c_str(), program.c_str(), "--port", "0", "--database", database.c_str(), "--keys", keys.c_str(),
              nullptr);
        _exit(127);
    }
    close(out[1]);
    std::string line;
    char c = 0;
    while (read(out[0], &c, 1) == 1 && c != '\n')
        line += c;
    close(out[0]);
    return line;
}

void readBanner(const std::string& line, Market& market) {
    const auto port = line.find(" port "), print = line.find("fingerprint ");
    if (port == std::string::npos || print == std::string::npos)
        throw std::runtime_error("the server did not start: " + line);
    market.port = static_cast<std::uint16_t>(std::stoi(line.substr(port + 6)));
    market.fingerprint = line.substr(print + 12);
}

Market launch(const std::string& program, const std::filesystem::path& folder) {
    Market market;
    readBanner(start(program, folder, market), market);
    return market;
}

void stop(Market& market) {
    if (market.pid <= 0)
        return;
    kill(market.pid, SIGTERM);
    waitpid(market.pid, nullptr, 0);
    market.pid = 0;
}

} // namespace Crowd
