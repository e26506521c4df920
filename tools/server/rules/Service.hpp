#pragma once

#include "server/rules/KeptReplies.hpp"
#include "server/rules/Limits.hpp"
#include "server/storage/Database.hpp"

#include <functional>
#include <memory>

namespace Market {

/// Answers unix seconds.
using Clock = std::function<std::int64_t()>;

struct ServiceOptions {
    Limits limits;
    /// For tests of a full disk: the most pages the database file may have, 0 for no bound but the disk's, and the name
    /// of a file system layer registered with SQLite, null for its own.
    std::int64_t databasePages = 0;
    const char* fileSystem = nullptr;
};

/// The market without its transport: turns a request into a reply, in one transaction. For one thread at a time.
class Service {
public:
    using Options = ServiceOptions;

    /// Makes the database file and its folder when they are missing, and brings an older database's tables up to date.
    Service(const std::string& databaseFile, Clock clock, Options options = {});

    /// Any text gets a JSON reply, and only a success changes anything. `from` is where the request came from: an IPv4
    /// address, or an IPv6 network as "2001:db8:1:2::/64".
    std::shared_ptr<const std::string> Answer(std::string_view target, std::string_view from);

    /// For what copies it between requests, through the one connection that may read it.
    Database& Storage() { return mDatabase; }
    /// Throws `LogKept` when the log stays beside the file.
    void Close() { mDatabase.Close(); }

private:
    KeptReplies::Body perform(std::string_view target, std::string_view from);

    Database mDatabase;
    Clock mClock;
    Options mOptions;
    /// Of visits, by home.
    KeptReplies mVisits;
};

} // namespace Market
