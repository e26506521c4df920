// Measures the market under a crowd on this machine's loopback: the server's resident memory, and how fast it
// answers a board request meanwhile. Starts a server of its own on a free port, in a fresh folder.

#include "server/crowd/Client.hpp"
#include "server/crowd/Steps.hpp"

#include <fmt/core.h>
#include <sys/resource.h>

#include <algorithm>
#include <array>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <memory>

namespace {

using namespace Crowd;

constexpr std::string_view Usage = R"(Usage: crowd [--steps NAME,NAME...] [SERVER]
Starts the market SERVER (the server beside this program) on a free loopback port and puts a crowd on it, from
many loopback addresses (127.0.1.0 and up): 300 slow senders, then 2,000 idle connections, then 25 request
lines of 3.9 MiB that never end. Prints the server's resident memory and the board request's median time in
each part, and the memory once all have gone. Then 120 connections ask for a home of 4 MB and never read, and
leave. Then, while 127.0.0.2 opens connections as fast as it can and keeps the newest 4,000, a client on
127.0.0.3 asks for the board with 50 ms, and then 200 ms, between its steps (connect, handshake, request), 10
times each. Then it uploads the costliest home that the server takes (a list of zeros that fills a request
line, else equipment with every field at its longest), and while 64 connections of 127.0.50.1 ask for it over
and over and never read, 127.0.0.3 asks for the board 10 times. Last, one connection on each of 127.0.60.1 to
127.0.60.3 reads a home of the fullest equipment, 4 KiB every 20 ms, and asks again once it has gone; beside
them, 127.0.0.4 visits a home of 1.16 MB 8 times, read at 250 KB/s, and 8 times more at 1 MB/s, and it prints
how many of those came whole. Then, while 127.0.0.1 asks for the board every 50 ms: 64 connections of 127.0.70.1
send a board request with 1,048,000 empty header fields and never end it; then 8 clients on each of 127.0.71.1 to
127.0.71.8 send it ended, over and over; last, a board request of 609,144 parameters is timed alone beside one of
a single parameter as long, and 16 clients on 127.0.80.1 to 127.0.80.8 send it over and over; then 8 clients on
each of 127.0.72.1 to 127.0.72.8 send a call that the server refuses at once, over and over. Then the board
flood: three accounts of 127.0.90.1 with 15 slots each collect and list again as fast as they can, 127.0.90.2 lists
one advert, and it prints on how many of the boards that 127.0.90.3 looks at every 100 ms over 10 s that advert was.
Then, on a server of its own, the tokens: 400,000 live access tokens are put into its database, and it times 20
refreshes one after another, and the board from 127.0.0.1 while 32 addresses (127.0.110.1 and up) refresh over and
over; then they all lapse, and it times the next refresh and prints the log's size, and what 10 refreshes and 10
registrations are answered. On a file system with less than 1 GiB free (TMPDIR), a file first takes all of it but
20 MiB. Then the handshakes: 512 connections (127.0.100.1 and up) each send the first record of a handshake that
announces a hello of 200, then 65,536, then 131,396 bytes, and nothing more; then 512 offer a key share that the
server does not speak and, asked for their hello again, announce a second of 131,396 bytes; then 512 make a whole
handshake and say nothing; then, beside 25 request lines of 3.9 MiB that never end, four threads open such announcing connections as
fast as they can, each keeping its newest 128.
Last, backups under trades: homes of about 1 MB grow the market to 28 MiB, a backup is asked for every second for
6 s (SIGUSR1; of a server from before backups, its file and then its log are copied instead, by turns at full speed
and at 40 MiB/s), and again for 12 s while 8 players on 127.0.100.1 to 127.0.100.8 list and collect as fast as they
can; it prints the boards meanwhile, and how many of the backups pass the integrity check and hold every account
and home answered before they were asked for.
--steps takes only the steps named, each in its place of this order: crowd, unread, turnover, costly, steady,
unended, headers, parameters, refused, flood, tokens, handshakes, backups.
)";

void raiseDescriptorLimit() {
    rlimit limit{};
    getrlimit(RLIMIT_NOFILE, &limit);
    limit.rlim_cur = limit.rlim_max;
    setrlimit(RLIMIT_NOFILE, &limit);
}

/// The names separated by commas.
std::vector<std::string_view> namesIn(std::string_view names) {
    std::vector<std::string_view> all;
    for (std::size_t from = 0; from <= names.size();) {
        const std::size_t end = std::min(names.find(',', from), names.size());
        all.push_back(names.substr(from, end - from));
        from = end + 1;
    }
    return all;
}

/// What every step is given: the crowd's own player, and its board request; and for a step that needs a server of its
/// own, the server's program.
struct Stage {
    SSL_CTX* tls;
    const Market& market;
    const std::string& at;
    const std::string& board;
    const std::string& program;
};

struct Step {
    std::string_view name;
    void (*run)(const Stage&);
};

constexpr std::array Steps{
    Step{"crowd", [](const Stage& s) { measureCrowd(s.tls, s.market, s.board); }},
    Step{"unread", [](const Stage& s) { measureUnread(s.tls, s.market, s.board, s.at); }},
    Step{"turnover", [](const Stage& s) { measureTurnover(s.tls, s.market, s.board); }},
    Step{"costly", [](const Stage& s) { measureCostlyHome(s.tls, s.market, s.board, s.at); }},
    Step{"steady", [](const Stage& s) { measureSteadyReaders(s.tls, s.market); }},
    Step{"unended", [](const Stage& s) { measureUnendedHeaders(s.tls, s.market, s.board); }},
    Step{"headers", [](const Stage& s) { measureHeaderFlood(s.tls, s.market, s.board); }},
    Step{"parameters", [](const Stage& s) { measureParameterFlood(s.tls, s.market, s.board); }},
    Step{"refused", [](const Stage& s) { measureRefusedFlood(s.tls, s.market, s.board); }},
    Step{"flood", [](const Stage& s) { measureBoardFlood(s.tls, s.market); }},
    Step{"tokens", [](const Stage& s) { measureLapsedTokens(s.tls, s.program); }},
    Step{"handshakes", [](const Stage& s) { measureAnnouncedHandshakes(s.tls, s.market, s.board); }},
    Step{"backups", [](const Stage& s) { measureBackupsUnderTrades(s.tls, s.market, s.board); }},
};

/// `chosen`: the names of the steps to take, separated by commas; empty for all of them.
void measure(const Market& market, std::string_view chosen, const std::string& program) {
    const std::unique_ptr<SSL_CTX, decltype(&SSL_CTX_free)> tls(SSL_CTX_new(TLS_client_method()), SSL_CTX_free);
    const std::string at = accountOf(tls.get(), market, Home, "crowd");
    const std::string board = fmt::format("api1/R0103?ov=1&av=2&at={}", at);
    for (const Step& step : Steps)
        if (chosen.empty() || std::ranges::count(namesIn(chosen), step.name) > 0)
            step.run({tls.get(), market, at, board, program});
}

std::string besideThisProgram(std::string_view name) {
    return (std::filesystem::read_symlink("/proc/self/exe").parent_path() / name).string();
}

} // namespace

int main(int count, char** words) {
    std::vector<std::string_view> given(words + 1, words + count);
    std::string_view chosen;
    if (given.size() >= 2 && given[0] == "--steps") {
        chosen = given[1];
        given.erase(given.begin(), given.begin() + 2);
    }
    const bool known = chosen.empty() || std::ranges::all_of(namesIn(chosen), [](std::string_view name) {
                           return std::ranges::find(Steps, name, &Step::name) != Steps.end();
                       });
    if (given.size() > 1 || (given.size() == 1 && given[0].starts_with("-")) || !known) {
        fmt::print(stderr, "{}", Usage);
        return 2;
    }
    std::signal(SIGPIPE, SIG_IGN);
    raiseDescriptorLimit();
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / fmt::format("crowd-{}", getpid());
    std::filesystem::create_directories(folder);
    Market market;
    int status = EXIT_SUCCESS;
    try {
        const std::string program = given.empty() ? besideThisProgram("server") : std::string(given[0]);
        market = launch(program, folder);
        measure(market, chosen, program);
    } catch (const std::exception& error) {
        fmt::print(stderr, "crowd: {}\n", error.what());
        status = EXIT_FAILURE;
    }
    stop(market);
    std::filesystem::remove_all(folder);
    return status;
}
