#include "server/MarketTest.hpp"
#include "server/http/Admission.hpp"
#include "server/http/HttpsListener.hpp"
#include "server/http/Identity.hpp"
#include "support/TempFolder.hpp"

#include <arpa/inet.h>
#include <fmt/core.h>
#include <gtest/gtest.h>
#include <malloc.h>
#include <openssl/ssl.h>
#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <condition_variable>
#include <csignal>
#include <deque>
#include <mutex>
#include <optional>
#include <thread>

// Present when the program is built with a sanitizer, whose allocator the C library's figures then miss.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes() __attribute__((weak));

namespace Deepcall::Testing {
namespace {

using namespace std::chrono_literals;

constexpr std::size_t MiB = 1 << 20;

/// What the process has allocated and not yet freed.
std::size_t allocatedBytes() {
    if (__sanitizer_get_current_allocated_bytes)
        return __sanitizer_get_current_allocated_bytes();
    return mallinfo2().uordblks;
}

/// A listener with small bounds, which answers a request with the length of its target, or with the target itself
/// when it begins with /echo, and counts the requests it answers, and notes whom it answered in turn. One for /hold
/// keeps the listener's thread until `Release`.
class Bounds : public testing::Test {
protected:
    Bounds() { std::signal(SIGPIPE, SIG_IGN); }

    void Open(const Market::HttpsListener::Options& options) {
        mListener.emplace(options, Market::Identity::LoadOrCreate(mKeys.Path()).file,
                          [this](std::string_view target, std::string_view from) {
                              std::unique_lock lock(mMutex);
                              ++pHandled;
                              pAnswered.emplace_back(from);
                              if (target == "/hold") {
                                  mHolding = true;
                                  mChanged.notify_all();
                                  mChanged.wait(lock, [this] { return !mHolding; });
                              }
                              return std::make_shared<const std::string>(
                                  target.starts_with("/echo") ? std::string(target) : std::to_string(target.size()));
                          });
    }

    /// Sends /hold and returns once the listener's thread is held in it.
    std::unique_ptr<Client> Hold(in_addr_t from) {
        auto client = Connect(Client::Kind::Tls, from);
        client->Send("GET /hold HTTP/1.1\r\n\r\n");
        std::unique_lock lock(mMutex);
        mChanged.wait(lock, [this] { return mHolding; });
        return client;
    }
    void Release() {
        const std::scoped_lock lock(mMutex);
        mHolding = false;
        mChanged.notify_all();
    }
    std::vector<std::string> Answered() {
        const std::scoped_lock lock(mMutex);
        return pAnswered;
    }

    std::unique_ptr<Client> Connect(Client::Kind kind, in_addr_t from = Loopback(1), bool mayBeCut = false) {
        return std::make_unique<Client>(mListener->Port(), kind, from, mayBeCut);
    }

    /// A request line that is never ended: `bytes` of it.
    std::unique_ptr<Client> Unfinished(std::size_t bytes) {
        auto client = Connect(Client::Kind::Tls);
        client->Send("GET /" + std::string(bytes - 5, 'x'));
        return client;
    }

    /// The reply's status line and the end of its body.
    static std::string Ask(Client& client, std::string_view target) {
        client.Send(fmt::format("GET {} HTTP/1.1\r\n\r\n", target));
        return Summary(client.ReadToEnd());
    }
    static std::string Summary(const std::string& reply) {
        return reply.substr(0, reply.find("\r\n")) + " " + reply.substr(std::min(reply.rfind('\n') + 1, reply.size()));
    }
    std::string Ask(std::size_t targetBytes) {
        return Ask(*Connect(Client::Kind::Tls), "/" + std::string(targetBytes - 1, 'x'));
    }

    std::atomic<int> pHandled = 0;

private:
    std::mutex mMutex;
    std::condition_variable mChanged;
    bool mHolding = false;
    std::vector<std::string> pAnswered;

    TempFolder mKeys;
    std::optional<Market::HttpsListener> mListener;
};

constexpr auto Soon = 10s;

TEST_F(Bounds, BeyondTheConnectionCapTheOldestStillSendingIsClosed) {
    const auto silent = [this] { return Connect(Client::Kind::Silent); };
    const auto slow = [this] { return Unfinished(100); };
    for (const bool silentFirst : {true, false}) {
        Open({.maxConnections = 2});
        const auto oldest = silentFirst ? silent() : slow();
        const auto newer = silentFirst ? slow() : silent();
        EXPECT_EQ(Ask(20), "HTTP/1.1 200 OK 20");
        EXPECT_TRUE(oldest->HungUpWithin(Soon)) << silentFirst;
        EXPECT_FALSE(newer->HungUpWithin(0ms)) << silentFirst;
    }
}

TEST_F(Bounds, BeyondTheHeldBytesTheOldestLargeRequestIsCutOffAndAFullHomeStillGoesThrough) {
    Open({.maxHeldBytes = 5 * MiB});
    // Each holds 2 MiB of buffer, so that the last of them is one too many.
    const auto oldest = Unfinished(3 * MiB / 2);
    const auto older = Unfinished(3 * MiB / 2);
    const auto old = Unfinished(3 * MiB / 2);
    EXPECT_TRUE(oldest->HungUpWithin(Soon));

    EXPECT_EQ(Ask(2 * MiB), fmt::format("HTTP/1.1 200 OK {}", 2 * MiB));
}

TEST_F(Bounds, ARequestLineWhoseHeaderNeverEndsCountsItsTargetAmongTheHeldBytes) {
    Open({.maxHeldBytes = 5 * MiB});
    // Each holds 2 MiB of buffer and its target of 1.5 MiB, so that together they are past the bound.
    std::vector<std::unique_ptr<Client>> unended;
    for (int i = 0; i < 2; ++i) {
        unended.push_back(Connect(Client::Kind::Tls));
        unended.back()->Send("GET /" + std::string(3 * MiB / 2, 'x') + " HTTP/1.1\r\n");
    }
    EXPECT_TRUE(unended.front()->HungUpWithin(Soon) || unended.back()->HungUpWithin(0ms));
}

TEST_F(Bounds, ASmallRequestIsNeverCutForItsTlsStateWhileLargeRequestsKeepTheBytesOverTheirBound) {
    Open({.maxHeldBytes = 4 * MiB});
    std::atomic<bool> isDone = false;
    // Three addresses, one large request at a time each, sent as fast as they go.
    std::vector<std::thread> large;
    for (int last = 2; last <= 4; ++last)
        large.emplace_back([&, last] {
            while (!isDone)
                Ask(*Connect(Client::Kind::Tls, Loopback(last), true), "/" + std::string(3 * MiB / 2, 'x'));
        });
    int answered = 0;
    for (int i = 0; i < 40; ++i)
        answered += Ask(*Connect(Client::Kind::Tls, Loopback(5)), "/" + std::string(19, 'x')) == "HTTP/1.1 200 OK 20";
    isDone = true;
    for (auto& thread : large)
        thread.join();
    EXPECT_EQ(answered, 40);
}

TEST_F(Bounds, AConnectionThatHasHadItsReplyMakesRoomAndKeepsNeitherRequestNorReply) {
    Open({.maxConnections = 4});
    const std::string echo = "/echo" + std::string(3 * MiB, 'x');
    const auto before = static_cast<std::ptrdiff_t>(allocatedBytes());
    // Each takes its whole reply, and then keeps its end open.
    std::vector<std::unique_ptr<Client>> lingering;
    for (int i = 0; i < 4; ++i) {
        lingering.push_back(Connect(Client::Kind::Tls));
        EXPECT_TRUE(Ask(*lingering.back(), echo) == "HTTP/1.1 200 OK " + echo);
    }
    EXPECT_LT(static_cast<std::ptrdiff_t>(allocatedBytes()) - before, std::ptrdiff_t{4 * MiB});

    EXPECT_EQ(Ask(20), "HTTP/1.1 200 OK 20");
    EXPECT_TRUE(lingering.front()->HungUpWithin(Soon));
    EXPECT_FALSE(lingering.back()->HungUpWithin(0ms));
}

TEST_F(Bounds, RepliesLeftUnreadCountAmongTheHeldBytesAndTheLongestUnreadIsClosed) {
    Open({.maxHeldBytes = 8 * MiB});
    const std::string echo = "/echo" + std::string(3 * MiB, 'x');
    const auto before = static_cast<std::ptrdiff_t>(allocatedBytes());
    std::vector<std::unique_ptr<Client>> unread;
    for (int i = 0; i < 6; ++i) {
        unread.push_back(Connect(Client::Kind::TlsSmallWindow));
        unread.back()->Send(fmt::format("GET {} HTTP/1.1\r\n\r\n", echo));
        EXPECT_TRUE(unread.back()->ReplyBegins());
    }
    EXPECT_LT(static_cast<std::ptrdiff_t>(allocatedBytes()) - before, std::ptrdiff_t{10 * MiB});
    EXPECT_TRUE(unread.front()->HungUpWithin(Soon));
    EXPECT_FALSE(unread.back()->HungUpWithin(0ms));

    // One that reads as it comes takes its whole reply past them.
    const auto reader = Connect(Client::Kind::Tls);
    EXPECT_TRUE(Ask(*reader, echo) == "HTTP/1.1 200 OK " + echo);
}

TEST_F(Bounds, AClientThatTakesItsReplyAsItComesOutlastsNewerOnesLeftUnread) {
    Open({.maxHeldBytes = 8 * MiB});
    const std::string echo = "/echo" + std::string(MiB, 'x');
    const auto request = fmt::format("GET {} HTTP/1.1\r\n\r\n", echo);
    // Its small window keeps most of the reply with the server, which so sees it being taken.
    const auto reader = Connect(Client::Kind::TlsSmallWindow);
    reader->Send(request);
    ASSERT_TRUE(reader->ReplyBegins());
    std::string reply;
    std::thread reading([&] { reply = reader->ReadToEnd(1ms); });
    std::vector<std::unique_ptr<Client>> unread;
    for (int i = 0; i < 12; ++i) {
        unread.push_back(Connect(Client::Kind::TlsSmallWindow));
        unread.back()->Send(request);
        EXPECT_TRUE(unread.back()->ReplyBegins());
    }
    reading.join();
    EXPECT_TRUE(Summary(reply) == "HTTP/1.1 200 OK " + echo);
    EXPECT_TRUE(unread.front()->HungUpWithin(Soon));
}

TEST_F(Bounds, RepliesLeftUnreadByClientsThatHaveSaidTheirLastStillCountAmongTheHeldBytes) {
    Open({.maxHeldBytes = 4 * MiB});
    // Small enough to lie whole in the server's socket queue, so that nothing but that queue holds it; and not a whole
    // part of the bound, so that the client's window, which takes a little of each, cannot let one more through.
    const std::string echo = "/echo" + std::string(MiB * 3 / 5, 'x');
    std::vector<std::unique_ptr<Client>> unread;
    for (int i = 0; i < 12; ++i) {
        unread.push_back(Connect(Client::Kind::TlsSmallWindow));
        unread.back()->Send(fmt::format("GET {} HTTP/1.1\r\n\r\n", echo));
        unread.back()->SayLast();
        EXPECT_TRUE(unread.back()->ReplyBegins());
    }
    std::size_t whole = 0;
    for (const auto& client : unread)
        whole += Summary(client->ReadToEnd()) == "HTTP/1.1 200 OK " + echo;
    EXPECT_LE(whole * echo.size(), 4 * MiB) << whole;
}

TEST_F(Bounds, AnAddressBeyondItsShareIsRefusedAndClosesNoOneElses) {
    Open({.maxConnections = 4, .maxConnectionsPerAddress = 2});
    const auto from = [this](int address) { return Connect(Client::Kind::Silent, Loopback(address)); };
    const std::array others{from(3), from(3)};
    const std::array crowd{from(2), from(2)};
    EXPECT_TRUE(from(2)->HungUpWithin(Soon));
    EXPECT_TRUE(from(3)->HungUpWithin(Soon));
    for (const auto& open : {others[0].get(), others[1].get(), crowd[0].get(), crowd[1].get()})
        EXPECT_FALSE(open->HungUpWithin(0ms));

    // Room for a third address is still made as before, from the oldest still sending.
    EXPECT_EQ(Ask(*Connect(Client::Kind::Tls, Loopback(4)), "/x"), "HTTP/1.1 200 OK 2");
    EXPECT_TRUE(others[0]->HungUpWithin(Soon));
}

TEST_F(Bounds, AClientThatResetsItsConnectionWithItsReplyUnreadGivesItsAddressItsShareBack) {
    Open({.maxConnectionsPerAddress = 2});
    // Whole in the server's socket queue, which the client, reading nothing of it, leaves unacknowledged.
    const std::string echo = "/echo" + std::string(32 << 10, 'x');
    for (int i = 0; i < 2; ++i) {
        const auto client = Connect(Client::Kind::TlsSmallWindow, Loopback(2));
        client->Send(fmt::format("GET {} HTTP/1.1\r\n\r\n", echo));
        client->SayLast();
        EXPECT_TRUE(client->ReplyBegins());
        // Closed with its reply unread: the server's connection is reset, and nothing of its queue is ever taken.
    }
    // Long before the connections' time-out the address has its share again: a silent connection is let stay, and a
    // request beside it is answered.
    const auto deadline = std::chrono::steady_clock::now() + Soon;
    std::unique_ptr<Client> admitted;
    while (!admitted && std::chrono::steady_clock::now() < deadline) {
        auto probe = Connect(Client::Kind::Silent, Loopback(2));
        if (!probe->HungUpWithin(200ms))
            admitted = std::move(probe);
    }
    ASSERT_TRUE(admitted) << "the reset connections still count for their address";
    EXPECT_EQ(Ask(*Connect(Client::Kind::Tls, Loopback(2)), "/x"), "HTTP/1.1 200 OK 2");
}

TEST_F(Bounds, OneAddressThatLeavesLargeRepliesUnreadCutsNoneOfAnothersSlowUpload) {
    Open({.maxHeldBytes = 8 * MiB});
    const auto request = fmt::format("GET /echo{} HTTP/1.1\r\n\r\n", std::string(2 * MiB, 'x'));
    std::atomic<bool> isDone = false;
    // As fast as it can, 127.0.0.2 asks for large replies that it never reads, and keeps the newest open.
    std::thread crowd([&] {
        std::deque<std::unique_ptr<Client>> unread;
        while (!isDone) {
            unread.push_back(Connect(Client::Kind::TlsSmallWindow, Loopback(2), true));
            unread.back()->Send(request);
            if (unread.size() > 8)
                unread.pop_front();
        }
    });
    const auto uploader = Connect(Client::Kind::Tls, Loopback(3));
    const std::string upload = "/" + std::string(256 << 10, 'y');
    uploader->Send("GET ");
    for (std::size_t sent = 0; sent < upload.size(); sent += 16 << 10) {
        uploader->Send(std::string_view(upload).substr(sent, 16 << 10));
        std::this_thread::sleep_for(50ms);
    }
    uploader->Send(" HTTP/1.1\r\n\r\n");
    const std::string reply = Summary(uploader->ReadToEnd());
    isDone = true;
    crowd.join();
    EXPECT_EQ(reply, fmt::format("HTTP/1.1 200 OK {}", upload.size()));
}

TEST_F(Bounds, ARequestThatArrivesWholeOnlyAfterItsDeadlineIsNeverActedOn) {
    Open({.requestDeadline = 1s});
    struct Case {
        std::chrono::milliseconds lastByteAt;
        std::string reply;
    };
    for (const auto& [lastByteAt, reply] : {Case{500ms, "HTTP/1.1 200 OK /echo"}, Case{1500ms, " "}}) {
        const int handled = pHandled;
        const auto start = std::chrono::steady_clock::now();
        const auto client = Connect(Client::Kind::Tls);
        client->Send("GET /echo");
        std::this_thread::sleep_until(start + lastByteAt);
        client->Send(" HTTP/1.1\r\n\r\n");
        EXPECT_EQ(Summary(client->ReadToEnd()), reply) << lastByteAt.count();
        EXPECT_EQ(pHandled - handled, reply == " " ? 0 : 1) << lastByteAt.count();
    }
}

TEST_F(Bounds, RequestsAreAnsweredInTurnByAddressAndNeverPastTheirDeadline) {
    Open({.requestDeadline = 2s});
    // Ready to ask, the handshakes done while the thread is still free.
    std::vector<std::unique_ptr<Client>> crowd;
    for (int i = 0; i < 8; ++i)
        crowd.push_back(Connect(Client::Kind::Tls, Loopback(2)));
    const auto other = Connect(Client::Kind::Tls, Loopback(3));
    const auto held = Hold(Loopback(2));
    // While the thread is held, the crowd's requests arrive before the other's.
    for (const auto& client : crowd)
        client->Send("GET /x HTTP/1.1\r\n\r\n");
    other->Send("GET /x HTTP/1.1\r\n\r\n");
    std::this_thread::sleep_for(100ms);
    Release();
    EXPECT_EQ(Summary(other->ReadToEnd()), "HTTP/1.1 200 OK 2");
    for (const auto& client : crowd)
        EXPECT_EQ(Summary(client->ReadToEnd()), "HTTP/1.1 200 OK 2");
    const auto answered = Answered();
    ASSERT_EQ(answered.size(), 10U);
    // After the held one, one more of the crowd at most.
    EXPECT_LE(std::find(answered.begin(), answered.end(), "127.0.0.3") - answered.begin(), 2);

    // Its turn comes only after its deadline, which it arrived well within.
    const auto lateStart = std::chrono::steady_clock::now();
    const auto waiting = Connect(Client::Kind::Tls, Loopback(4));
    const auto holding = Hold(Loopback(2));
    waiting->Send("GET /late HTTP/1.1\r\n\r\n");
    std::this_thread::sleep_until(lateStart + 2500ms);
    const int handled = pHandled;
    Release();
    EXPECT_EQ(Summary(waiting->ReadToEnd()), " ");
    EXPECT_EQ(Summary(holding->ReadToEnd()), "HTTP/1.1 200 OK 5");
    EXPECT_EQ(pHandled, handled);
}

TEST_F(Bounds, AHeaderOfTooManyFieldsOrBytesIsRefusedWithItsStatusAndNeverHandled) {
    Open({.requestDeadline = 2s});
    const auto fields = [](int count, std::size_t valueBytes) {
        std::string header;
        for (int i = 0; i < count; ++i)
            header += "a:" + std::string(valueBytes, 'x') + "\r\n";
        return header;
    };
    const std::string taken = "HTTP/1.1 200 OK 2", refused = "HTTP/1.1 431 Request Header Fields Too Large ";
    struct Case {
        std::string fields;
        bool ended;
        std::string reply;
    };
    // A field line is its value and 4 bytes; the blank line that ends the header counts 2 more.
    const Case cases[]{
        {fields(100, 0), true, taken},
        {fields(101, 0), true, refused},
        {fields(1, 8192 - 6), true, taken},
        {fields(1, 8192 - 5), true, refused},
        {fields(2, 4100), true, refused},
        {fields(1, 70'000), true, refused},
        {"a:" + std::string(9000, 'x'), false, refused},
    };
    // A request line may come in pieces, as a long one always does: its fields count from its end all the same.
    for (const bool lineInPieces : {false, true})
        for (const auto& [header, ended, reply] : cases) {
            const int handled = pHandled;
            const auto client = Connect(Client::Kind::Tls);
            if (lineInPieces)
                client->Send("GET /x");
            client->Send((lineInPieces ? " HTTP/1.1\r\n" : "GET /x HTTP/1.1\r\n") + header + (ended ? "\r\n" : ""));
            EXPECT_EQ(Summary(client->ReadToEnd()), reply)
                << header.size() << (ended ? " ended" : " not ended") << (lineInPieces ? ", line in pieces" : "");
            EXPECT_EQ(pHandled - handled, reply == taken ? 1 : 0) << header.size();
        }
}

TEST_F(Bounds, AFloodOfEmptyFieldsNeverEndedHoldsLittleAndIsRefusedAtOnce) {
    Open({.maxHeldBytes = 4 * MiB});
    // Each line comes to an end at the end of a record, where a parser that keeps its fields takes them all.
    std::string flood = "GET /x HTTP/1.1\r\n";
    for (int i = 0; i < 1'048'000; ++i)
        flood += "a:\r\n";
    const auto before = static_cast<std::ptrdiff_t>(allocatedBytes());
    std::vector<std::unique_ptr<Client>> flooding;
    for (int i = 0; i < 2; ++i) {
        flooding.push_back(Connect(Client::Kind::Tls, Loopback(2)));
        flooding.back()->Send(flood);
    }
    EXPECT_LT(static_cast<std::ptrdiff_t>(allocatedBytes()) - before, std::ptrdiff_t{4 * MiB});
    for (const auto& client : flooding)
        EXPECT_EQ(Summary(client->ReadToEnd()), "HTTP/1.1 431 Request Header Fields Too Large ");
    EXPECT_EQ(pHandled, 0);
}

/// Readers of replies that take them at their pace, on an admission with a clock of its own.
class SlowestCut : public testing::Test {
protected:
    using Admission = Market::Admission;

    struct Reader final : Admission::Member {
        Reader(Admission& admission, std::size_t size, std::size_t pace) : Member(admission), size(size), pace(pace) {}
        void Close() override { closed = true; }
        /// Its reply is held whole until it has gone out, as the listener's is.
        std::size_t ReplyBytes() const override { return taken < size ? size : 0; }
        std::size_t ReplyTaken() const override { return taken; }
        std::size_t RequestArrived() const override { return 0; }
        /// Takes its pace, and its reply has a write go out, as the listener's would.
        bool Step(Admission& admission) {
            taken = std::min(size, taken + pace);
            return admission.Replying(*this);
        }

        std::size_t size;
        std::size_t pace;
        std::size_t taken = 0;
        bool closed = false;
    };

    static Admission::Clock::time_point Now() { return sNow; }

    std::unique_ptr<Reader> Arrive(int address, std::size_t size, std::size_t pace) {
        auto reader = std::make_unique<Reader>(pAdmission, size, pace);
        Admission::Address from{};
        from[15] = static_cast<std::uint8_t>(address);
        EXPECT_TRUE(pAdmission.Admit(*reader, from));
        pAdmission.Received(*reader, 200);
        pAdmission.Replying(*reader);
        return reader;
    }

    static inline Admission::Clock::time_point sNow;
    Admission pAdmission{{.connections = 64, .connectionsPerAddress = 8, .heldBytes = 15 * MiB}, &Now};
};

TEST_F(SlowestCut, FallsOnSteadySlowReadersAndNeverOnAFasterOneThatMovesLast) {
    constexpr auto Step = 20ms;
    constexpr std::size_t Home = 4'900'000, Visit = 1'160'000, SlowPace = 4096;
    // Bytes a step, for 250 KB/s and 1 MB/s.
    for (const std::size_t pace : {5'000U, 20'000U}) {
        std::array<std::unique_ptr<Reader>, 3> slow;
        for (int i = 0; i < 3; ++i)
            slow[i] = Arrive(1 + i, Home, SlowPace);
        int cut = 0;
        std::unique_ptr<Reader> honest;
        for (int step = 0; step < 400 && !(honest && honest->taken == Visit); ++step) {
            sNow += Step;
            if (step == 100)
                honest = Arrive(10, Visit, pace);
            for (int i = 0; i < 3; ++i) {
                if (!slow[i]->closed)
                    slow[i]->Step(pAdmission);
                if (slow[i]->closed) {
                    ++cut;
                    slow[i] = Arrive(1 + i, Home, SlowPace);
                }
            }
            if (honest) {
                ASSERT_TRUE(honest->Step(pAdmission)) << pace << " at step " << step;
            }
        }
        EXPECT_EQ(honest->taken, Visit) << pace;
        EXPECT_GT(cut, 0) << pace;
    }
}

TEST_F(SlowestCut, AFastVisitInItsFirstWindowOutlastsSmallerRepliesReadNearTheNewcomersRate) {
    // Fifteen addresses each read a reply of 1 MB at 222 KiB/s, within `SameRate` of a new reply's presumed pace; then
    // a larger visit read at 1 MB/s or 250 KB/s passes the bound. Only its presumed pace made it look as slow as them.
    constexpr auto Step = 20ms;
    constexpr std::size_t Reply = 1'000'000, Visit = 1'160'000, NearPace = 4'547;
    for (const std::size_t pace : {20'000U, 5'000U}) {
        std::array<std::unique_ptr<Reader>, 15> near;
        for (std::size_t i = 0; i < near.size(); ++i)
            near[i] = Arrive(static_cast<int>(1 + i), Reply, NearPace);
        std::unique_ptr<Reader> honest;
        for (int step = 0; step < 400 && !(honest && honest->taken == Visit); ++step) {
            sNow += Step;
            for (auto& reader : near)
                if (!reader->closed)
                    reader->Step(pAdmission);
            if (step == 100)
                honest = Arrive(20, Visit, pace);
            else if (honest)
                honest->Step(pAdmission);
            ASSERT_FALSE(honest && honest->closed) << pace << " at step " << step;
        }
        EXPECT_EQ(honest->taken, Visit) << pace;
        EXPECT_TRUE(std::ranges::any_of(near, [](const auto& reader) { return reader->closed; })) << pace;
    }
}

TEST_F(SlowestCut, ANewReplyCountsAsANewcomerForThePartOfItsWindowBeforeItCame) {
    // A reader of 200 KiB/s that has had its window; a new reply that takes nothing for a while; then a third one
    // passes the bound. Taking nothing, the new one is as fast as the reader after about a tenth of the window.
    struct Case {
        std::chrono::milliseconds idleFor;
        bool newOneGoes;
    };
    for (const auto& [idleFor, newOneGoes] : {Case{60ms, false}, Case{200ms, true}}) {
        const auto reader = Arrive(1, 6 * MiB, 4096);
        for (int i = 0; i < 60; ++i) {
            sNow += 20ms;
            reader->Step(pAdmission);
        }
        const auto idle = Arrive(2, 6 * MiB, 0);
        for (auto idled = 0ms; idled < idleFor; idled += 20ms) {
            sNow += 20ms;
            reader->Step(pAdmission);
        }
        const auto last = Arrive(3, 4 * MiB, 0);
        EXPECT_EQ(idle->closed, newOneGoes) << idleFor.count();
        EXPECT_EQ(reader->closed, !newOneGoes) << idleFor.count();
        EXPECT_FALSE(last->closed) << idleFor.count();
    }
}

/// The real market, with its own bounds.
class HomeVisits : public MarketTest {
protected:
    /// Of placed addons, to about `escapedBytes` once escaped as the game sends it, a few to a cell.
    static std::string Home(std::size_t escapedBytes) {
        std::string layout = R"({"items":[)";
        for (std::size_t i = 0, escaped = 0; escaped < escapedBytes; ++i) {
            const auto item = fmt::format(R"({}{{"tp":4,"id":{},"cn":1,"x":{},"y":{}}})", i ? "," : "", i % 300 + 1,
                                          i % 100, i / 100 % 100);
            escaped += Engine::Url::Escape(item).size();
            layout += item;
        }
        return layout + "]}";
    }

    std::uint16_t Port() const { return pMarket.Port(); }
};

TEST_F(HomeVisits, AFullHomeGoesUpAndIsVisitedWhileACrowdLeavesTheLargestHomeUnread) {
    std::signal(SIGPIPE, SIG_IGN);
    EXPECT_EQ(CodeOf(Ask(pAnn, "R0010", Profile(Home(3'900'000)))), "100");
    const auto before = static_cast<std::ptrdiff_t>(allocatedBytes());
    std::vector<std::unique_ptr<Client>> unread;
    for (int i = 0; i < 12; ++i) {
        unread.push_back(std::make_unique<Client>(Port(), Client::Kind::TlsSmallWindow, Loopback(10 + i)));
        unread.back()->Send(fmt::format("GET /{} HTTP/1.1\r\n\r\n", Target(pBob, "R0105", "si=1")));
        EXPECT_TRUE(unread.back()->ReplyBegins());
    }
    EXPECT_LT(static_cast<std::ptrdiff_t>(allocatedBytes()) - before, std::ptrdiff_t{20 * MiB});
    EXPECT_TRUE(unread.front()->HungUpWithin(Soon));

    const std::string home = Home(2'000'000);
    EXPECT_EQ(CodeOf(Ask(pBob, "R0010", Profile(home))), "100");
    const auto visit = Ask(pAnn, "R0105", "si=2");
    EXPECT_EQ(DataOf(visit).Find("items")->children.size(),
              Engine::Json::Value::Parse(home)->Find("items")->children.size());
}

} // namespace
} // namespace Deepcall::Testing
