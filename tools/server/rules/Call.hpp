#pragma once

#include "engine/storage/JsonWriter.hpp"
#include "server/rules/Limits.hpp"
#include "server/rules/Query.hpp"
#include "server/rules/Refusal.hpp"
#include "server/storage/Database.hpp"

namespace Market {

/// One request, inside its transaction.
struct Call {
    const Query& query;
    Database& database;
    /// Unix seconds.
    std::int64_t now;
    /// The reply, open inside its data record.
    Engine::Json::Writer& reply;
    /// Where the request came from: an IPv4 address, or an IPv6 network as "2001:db8:1:2::/64".
    std::string_view from;
    const Limits& limits;
    /// The owner of the access token; 0 in the requests that carry none.
    std::int64_t caller = 0;

    void Put(std::string_view key, std::int64_t value) const {
        reply.Key(key);
        reply.Number(value);
    }

    void Put(std::string_view key, std::string_view value) const {
        reply.Key(key);
        reply.Text(value);
    }
};

} // namespace Market
