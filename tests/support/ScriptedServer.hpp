#pragma once

#include "support/TestMarket.hpp"

#include <atomic>
#include <chrono>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

struct ssl_ctx_st;

namespace Deepcall::Testing {

/// A TLS server that says what the real one never would. Each connection gets the next of the queued answers, and
/// silence until the client gives up when there is none.
class ScriptedServer {
public:
    ScriptedServer();
    ~ScriptedServer();

    const ServerEndpoint& Endpoint() const { return mEndpoint; }

    /// Of the key exchanges, only these, from now on.
    void OnlySpeaks(const char* groups);

    void QueueBytes(std::string bytes);
    void QueueReply(std::string_view body, int status = 200);

    /// From the next connection on, speaks TLS 1.2, in which the server's Finished is the handshake's last message,
    /// and sends that message only so long after the client's.
    void HoldLastHandshakeMessage(std::chrono::milliseconds hold);

    /// From the next connection on, reads no more of a request for so long once it has read the first bytes of it,
    /// as a server that is slow to come to a connection would.
    void StallReading(std::chrono::milliseconds stall);

    /// All that each connection so far has sent.
    std::vector<std::string> Received() const;

private:
    void run();
    bool setClient(int client);
    void serve(int client);
    std::optional<std::string> answerTo(const std::string& request);

    TempFolder mKeys;
    std::shared_ptr<ssl_ctx_st> mTls;
    int mSocket;
    ServerEndpoint mEndpoint;
    mutable std::mutex mMutex;
    int mClient = -1;
    bool mIsStopping = false;
    std::deque<std::string> mAnswers;
    std::atomic<std::chrono::milliseconds> mHandshakeHold{};
    std::atomic<std::chrono::milliseconds> mReadingStall{};
    std::vector<std::string> mReceived;
    std::thread mThread;
};

} // namespace Deepcall::Testing
