#pragma once

#include "support/TempFolder.hpp"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace Deepcall::Testing {

/// The market's own program, started with `options` on a free loopback port with files of its own, until it goes.
class ServerProgram {
public:
    explicit ServerProgram(const std::vector<std::string>& options) {
        std::vector<std::string> words{
            DEEPCALL_SERVER_PROGRAM, "--port", "0", "--database", mFolder.Path() + "/market.db", "--keys",
            mFolder.Path() + "/keys"};
        words.insert(words.end(), options.begin(), options.end());
        std::vector<char*> arguments;
        arguments.reserve(words.size() + 1);
        for (std::string& word : words)
            arguments.push_back(word.data());
        arguments.push_back(nullptr);
        int out[2];
        if (pipe(out) != 0)
            throw std::runtime_error("no pipe");
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, out[0]);
        const int failed = posix_spawn(&mPid, arguments[0], &actions, nullptr, arguments.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        close(out[1]);
        std::string banner;
        for (char c = 0; !failed && read(out[0], &c, 1) == 1 && c != '\n';)
            banner += c;
        close(out[0]);
        // "The market is open on 127.0.0.1 port 40123, fingerprint AB..."
        const auto port = banner.find(" port ");
        if (failed || port == std::string::npos)
            throw std::runtime_error("the server did not start: " + banner);
        mPort = static_cast<std::uint16_t>(std::stoi(banner.substr(port + 6)));
    }
    ServerProgram(const ServerProgram&) = delete;
    ~ServerProgram() {
        kill(mPid, SIGTERM);
        waitpid(mPid, nullptr, 0);
    }

    std::uint16_t Port() const { return mPort; }

private:
    TempFolder mFolder;
    pid_t mPid = 0;
    std::uint16_t mPort = 0;
};

} // namespace Deepcall::Testing
