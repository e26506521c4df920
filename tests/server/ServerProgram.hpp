#pragma once

#include "engine/storage/DurableFile.hpp"
#include "support/TempFolder.hpp"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace Deepcall::Testing {

/// The market's own program, started with `options` on a free loopback port, with its files in a folder of its own or
/// the one given (`market.db`, `keys`), until it goes. What it writes on its standard error is kept.
class ServerProgram {
public:
    /// How the program ended, and all that it wrote on its standard error.
    struct Ended {
        int status = -1;
        std::string said;
    };

    explicit ServerProgram(const std::vector<std::string>& options, const std::string& folder = "") {
        int out[2];
        if (pipe(out) != 0)
            throw std::runtime_error("no pipe");
        mPid = spawn(options, folder.empty() ? mOwnFolder.emplace().Path() : folder, out);
        std::string banner;
        for (char c = 0; mPid && read(out[0], &c, 1) == 1 && c != '\n';)
            banner += c;
        close(out[0]);
        // "The market is open on 127.0.0.1 port 40123, fingerprint AB..."
        const auto port = banner.find(" port ");
        if (port == std::string::npos)
            throw std::runtime_error("the server did not start: " + banner + Stop().said);
        mPort = static_cast<std::uint16_t>(std::stoi(banner.substr(port + 6)));
    }
    ServerProgram(const ServerProgram&) = delete;
    ~ServerProgram() { Stop(); }

    /// Runs the program in `folder` until it exits by itself, as one that refuses to start does.
    static Ended RunToEnd(const std::vector<std::string>& options, const std::string& folder) {
        ServerProgram program(options, folder, Unstarted{});
        return program.wait();
    }

    std::uint16_t Port() const { return mPort; }
    pid_t Pid() const { return mPid; }
    const std::string& Folder() const { return mFolder; }
    std::string Said() const { return Engine::DurableFile::Read(saidFile()).value_or(""); }

    /// As an operator stops it, with SIGTERM.
    Ended Stop() {
        if (mPid)
            kill(mPid, SIGTERM);
        return wait();
    }

private:
    struct Unstarted {};

    ServerProgram(const std::vector<std::string>& options, const std::string& folder, Unstarted) {
        mPid = spawn(options, folder, nullptr);
    }

    std::string saidFile() const { return mFolder + "/server.said"; }

    /// With its standard output on `out`, when given.
    pid_t spawn(const std::vector<std::string>& options, const std::string& folder, int* out) {
        mFolder = folder;
        std::vector<std::string> words{
            DEEPCALL_SERVER_PROGRAM, "--port", "0", "--database", folder + "/market.db", "--keys", folder + "/keys"};
        words.insert(words.end(), options.begin(), options.end());
        std::vector<char*> arguments;
        arguments.reserve(words.size() + 1);
        for (std::string& word : words)
            arguments.push_back(word.data());
        arguments.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, saidFile().c_str(), O_WRONLY | O_CREAT | O_APPEND,
                                         0644);
        if (out) {
            posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
            posix_spawn_file_actions_addclose(&actions, out[0]);
        }
        pid_t pid = 0;
        const int failed = posix_spawn(&pid, arguments[0], &actions, nullptr, arguments.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        if (out)
            close(out[1]);
        return failed ? 0 : pid;
    }

    /// A program that has not ended by then is killed, and told as status -1.
    Ended wait() {
        if (!mPid)
            return {-1, Said()};
        const pid_t pid = std::exchange(mPid, 0);
        int status = 0;
        for (const auto end = std::chrono::steady_clock::now() + Patience; waitpid(pid, &status, WNOHANG) == 0;
             std::this_thread::sleep_for(std::chrono::milliseconds(10)))
            if (std::chrono::steady_clock::now() > end) {
                kill(pid, SIGKILL);
                waitpid(pid, nullptr, 0);
                return {-1, Said()};
            }
        return {WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status), Said()};
    }

    static constexpr auto Patience = std::chrono::seconds(20);

    std::optional<TempFolder> mOwnFolder;
    std::string mFolder;
    pid_t mPid = 0;
    std::uint16_t mPort = 0;
};

} // namespace Deepcall::Testing
