#pragma once

#include "server/storage/Database.hpp"

#include <functional>

namespace Market {

/// Answers unix seconds.
using Clock = std::function<std::int64_t()>;

/// The market without its transport: turns a request into a reply, in one transaction. For one thread at a time.
class Service {
public:
    /// Makes the database file and its folder when they are missing.
    Service(const std::string& databaseFile, Clock clock);

    /// Any text gets a JSON reply, and only a success changes anything.
    std::string Answer(std::string_view target);

private:
    std::string perform(std::string_view target);

    Database mDatabase;
    Clock mClock;
};

} // namespace Market
