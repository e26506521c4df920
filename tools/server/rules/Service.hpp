#pragma once

#include "server/rules/KeptReplies.hpp"
#include "server/storage/Database.hpp"

#include <functional>
#include <memory>

namespace Market {

/// Answers unix seconds.
using Clock = std::function<std::int64_t()>;

/// The market without its transport: turns a request into a reply, in one transaction. For one thread at a time.
class Service {
public:
    /// Makes the database file and its folder when they are missing.
    Service(const std::string& databaseFile, Clock clock);

    /// Any text gets a JSON reply, and only a success changes anything. `from` is where the request came from: an IPv4
    /// address, or an IPv6 network as "2001:db8:1:2::/64".
    std::shared_ptr<const std::string> Answer(std::string_view target, std::string_view from);

private:
    KeptReplies::Body perform(std::string_view target, std::string_view from);

    Database mDatabase;
    Clock mClock;
    /// Of visits, by home.
    KeptReplies mVisits;
};

} // namespace Market
