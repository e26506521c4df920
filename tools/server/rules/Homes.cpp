#include "server/rules/Homes.hpp"

#include "server/rules/Accounts.hpp"
#include "server/rules/Layout.hpp"

#include "engine/base/Debug.hpp"

#include <vector>

namespace Market::Homes {
namespace {

/// The `user_version` of a database whose homes are all stored as a visit sends them.
constexpr std::int64_t StoredAsVisited = 1;

/// A layout stored by an older server, which kept it as uploaded. One that the game could not have made shows as an
/// empty home.
std::string visitFormOfStored(std::string_view layout) {
    try {
        return Layout::VisitFormOf(layout);
    } catch (const Refusal&) {
        return "[]";
    }
}

} // namespace

void Upload(const Call& call) {
    // Progress and wealth must be well formed, but no reply tells them, so they are not kept.
    for (const auto key : {"mf", "fl", "gd", "gm"})
        call.query.Number(key);
    const std::int64_t portrait = call.query.Number("avt");
    const std::string items = Layout::VisitFormOf(call.query.Text("ld"));
    // What is stored counts, which is the visit's form.
    Accounts::KeepHomeBytes(call, std::ssize(items));
    call.database.Run("UPDATE users SET portrait = ? WHERE id = ?", portrait, call.caller);
    call.database.Run("INSERT OR REPLACE INTO homes VALUES (?, ?)", call.caller, items);
}

void Visit(const Call& call) {
    Rows home = call.database.Select(
        "SELECT IFNULL(layout, '[]') FROM users LEFT JOIN homes ON owner = id WHERE id = ?", call.query.Number("si"));
    Require(home.Next());
    const std::string stored = home.Text(0);
    call.reply.Key("items");
    call.reply.Raw(stored.starts_with('[') ? stored : visitFormOfStored(stored));
}

void ConvertStored(Database& database) {
    // Closed before the commits below: an open statement keeps its read going, and no checkpoint could copy the log.
    if (Rows version = database.Select("PRAGMA user_version"); version.Next() && version.Number(0) >= StoredAsVisited)
        return;
    std::vector<std::int64_t> owners;
    for (Rows homes = database.Select("SELECT owner FROM homes"); homes.Next();)
        owners.push_back(homes.Number(0));
    try {
        // One home at a time, so that neither memory nor the log holds more than the largest.
        for (const std::int64_t owner : owners) {
            Transaction transaction(database);
            std::string stored;
            if (Rows home = database.Select("SELECT layout FROM homes WHERE owner = ?", owner); home.Next())
                stored = home.Text(0);
            if (stored.starts_with('['))
                continue;
            const std::string items = visitFormOfStored(stored);
            database.Run("UPDATE homes SET layout = ? WHERE owner = ?", items, owner);
            database.Run("UPDATE users SET home_bytes = ? WHERE id = ?", std::ssize(items), owner);
            transaction.Commit();
        }
        database.RunScript(fmt::format("PRAGMA user_version = {}", StoredAsVisited).c_str());
    } catch (const DatabaseError& error) {
        Engine::Debug::Error("market: homes stored by an older server are read at their visits: {}", error.what());
    }
}

} // namespace Market::Homes
