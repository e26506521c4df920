#include "support/ScriptedServer.hpp"

#include <arpa/inet.h>
#include <openssl/ssl.h>
#include <unistd.h>

#include <csignal>

namespace Deepcall::Testing {

ScriptedServer::ScriptedServer()
    : mTls(SSL_CTX_new(TLS_server_method()), SSL_CTX_free), mSocket(socket(AF_INET, SOCK_STREAM, 0)) {
    const auto identity = Market::Identity::LoadOrCreate(mKeys.Path());
    SSL_CTX_use_certificate_file(mTls.get(), identity.file.c_str(), SSL_FILETYPE_PEM);
    SSL_CTX_use_PrivateKey_file(mTls.get(), identity.file.c_str(), SSL_FILETYPE_PEM);

    sockaddr_in address{AF_INET, 0, {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    if (bind(mSocket, generic, size) || listen(mSocket, SOMAXCONN) || getsockname(mSocket, generic, &size))
        throw std::runtime_error("no loopback port for the scripted server");
    mEndpoint = LoopbackEndpoint(ntohs(address.sin_port), identity.fingerprint);
    mThread = std::thread([this] { run(); });
}

ScriptedServer::~ScriptedServer() {
    {
        const std::scoped_lock lock(mMutex);
        mIsStopping = true;
        shutdown(mClient, SHUT_RDWR);
    }
    shutdown(mSocket, SHUT_RDWR);
    mThread.join();
    close(mSocket);
}

void ScriptedServer::OnlySpeaks(const char* groups) {
    if (SSL_CTX_set1_groups_list(mTls.get(), groups) != 1)
        throw std::runtime_error("the scripted server cannot speak those key exchanges");
}

void ScriptedServer::QueueBytes(std::string bytes) {
    const std::scoped_lock lock(mMutex);
    mAnswers.push_back(std::move(bytes));
}

void ScriptedServer::QueueReply(std::string_view body, int status) {
    QueueBytes(fmt::format("HTTP/1.1 {} X\r\nContent-Length: {}\r\n\r\n{}", status, body.size(), body));
}

void ScriptedServer::HoldLastHandshakeMessage(std::chrono::milliseconds hold) {
    mHandshakeHold = hold;
    SSL_CTX_set_max_proto_version(mTls.get(), TLS1_2_VERSION);
    // An abbreviated handshake, resumed from a ticket, would have the server finish first.
    SSL_CTX_set_options(mTls.get(), SSL_OP_NO_TICKET);
    SSL_CTX_set_msg_callback_arg(mTls.get(), this);
    SSL_CTX_set_msg_callback(
        mTls.get(), [](int sent, int, int type, const void* message, std::size_t size, SSL*, void* server) {
            // The server's own Finished waits in its buffer until it has read the client's.
            const auto* bytes = static_cast<const unsigned char*>(message);
            if (!sent && type == SSL3_RT_HANDSHAKE && size > 0 && bytes[0] == SSL3_MT_FINISHED)
                std::this_thread::sleep_for(static_cast<ScriptedServer*>(server)->mHandshakeHold.load());
        });
}

void ScriptedServer::StallReading(std::chrono::milliseconds stall) {
    mReadingStall = stall;
}

std::vector<std::string> ScriptedServer::Received() const {
    const std::scoped_lock lock(mMutex);
    return mReceived;
}

void ScriptedServer::run() {
    sigset_t brokenPipe;
    sigemptyset(&brokenPipe);
    sigaddset(&brokenPipe, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &brokenPipe, nullptr);
    for (int client = 0; (client = accept(mSocket, nullptr, nullptr)) >= 0; close(client)) {
        if (setClient(client))
            serve(client);
        setClient(-1);
    }
}

bool ScriptedServer::setClient(int client) {
    const std::scoped_lock lock(mMutex);
    mClient = client;
    return !mIsStopping;
}

void ScriptedServer::serve(int client) {
    const std::unique_ptr<SSL, decltype(&SSL_free)> stream(SSL_new(mTls.get()), SSL_free);
    SSL_set_fd(stream.get(), client);
    SSL_accept(stream.get());
    std::string request;
    char byte = 0;
    while (!request.ends_with("\r\n\r\n") && SSL_read(stream.get(), &byte, 1) == 1) {
        request += byte;
        // What the client sends meanwhile fills the kernel's buffers and then waits in its own.
        if (request.size() == 1)
            std::this_thread::sleep_for(mReadingStall.load());
    }
    if (const auto answer = answerTo(request))
        SSL_write(stream.get(), answer->data(), static_cast<int>(answer->size()));
    else
        SSL_read(stream.get(), &byte, 1);
}

std::optional<std::string> ScriptedServer::answerTo(const std::string& request) {
    const std::scoped_lock lock(mMutex);
    mReceived.push_back(request);
    if (request.empty() || mAnswers.empty())
        return std::nullopt;
    std::string answer = std::move(mAnswers.front());
    mAnswers.pop_front();
    return answer;
}

} // namespace Deepcall::Testing
