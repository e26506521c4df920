#include "server/rules/Service.hpp"

#include "engine/base/Debug.hpp"
#include "server/rules/Accounts.hpp"
#include "server/rules/Buying.hpp"
#include "server/rules/Homes.hpp"
#include "server/rules/Selling.hpp"
#include "server/storage/Schema.hpp"

#include <algorithm>
#include <array>
#include <filesystem>

namespace Market {
namespace {

constexpr std::string_view GameVersion = "2";

/// Who may ask. A player's reading request changes nothing but the last use of its access token.
enum class Access { Anyone, Player, PlayerReading };

/// What a successful request leaves to a transaction of its own, after its reply is made.
enum class After {
    Nothing,
    /// A reading request notes its access token's last use.
    NoteUse,
    /// A request that grants a token sweeps away a piece of the lapsed ones.
    SweepTokens,
};

/// Which replies are kept whole between requests.
enum class Kept {
    No,
    /// Under the home asked for (`si`): a visit sends the same to every visitor.
    ByHome,
    /// The caller's home is no longer what a kept visit of it sends.
    HomeChanges,
};

struct Route {
    std::string_view path;
    Access access;
    void (*handle)(const Call&);
    /// All that a request of it may name, each once, separated by spaces.
    std::string_view parameters;
    Kept kept = Kept::No;
    After after = After::Nothing;
};

constexpr std::array Routes{
    Route{"/api1/R0001", Access::Anyone, Accounts::Register, "ov av n", Kept::No, After::SweepTokens},
    Route{"/api1/R0003", Access::Anyone, Accounts::RefreshToken, "ov av rt", Kept::No, After::SweepTokens},
    Route{"/api1/R0010", Access::Player, Homes::Upload, "ov av at mf fl gd gm avt ld", Kept::HomeChanges},
    Route{"/api1/R0011", Access::Player, Selling::AddSlot, "ov av at"},
    Route{"/api1/R0100", Access::Player, Selling::List, "ov av at bi it id p n"},
    Route{"/api1/R0101", Access::Player, Selling::Collect, "ov av at bi"},
    Route{"/api1/R0102", Access::PlayerReading, Selling::ShowStall, "ov av at", Kept::No, After::NoteUse},
    Route{"/api1/R0103", Access::PlayerReading, Buying::ShowBoard, "ov av at", Kept::No, After::NoteUse},
    Route{"/api1/R0105", Access::PlayerReading, Homes::Visit, "ov av at si", Kept::ByHome, After::NoteUse},
    Route{"/api1/R0106", Access::PlayerReading, Buying::ShowStall, "ov av at si", Kept::No, After::NoteUse},
    Route{"/api1/R0107", Access::Player, Buying::Buy, "ov av at id gd"},
};

/// What a call that the server does not know may name: enough to tell a game of another version so.
constexpr std::string_view UnknownCallParameters = "ov av";

KeptReplies::Body bodyOf(std::string reply) {
    // A reply grown a piece at a time may have room for almost as much again, which would be held uncounted.
    reply.shrink_to_fit();
    return std::make_shared<const std::string>(std::move(reply));
}

KeptReplies::Body replyWith(Result result) {
    return bodyOf(fmt::format(R"({{"r":"{}"}})", static_cast<int>(result)));
}

/// Adds the columns that an older server's database lacks, all or nothing, and then its indexes, each on its own. These
/// only speed reads up: where there is no room for one, the server answers without the rest and makes them when next
/// started.
void bringUpToDate(Database& database) {
    database.RunScript(Schema);
    Transaction transaction(database);
    for (const AddedColumn& added : AddedColumns) {
        if (database.HasColumn(added.table, added.column))
            continue;
        database.RunScript(added.definition);
        database.RunScript(added.fill);
    }
    transaction.Commit();
    for (const char* index : Indexes) {
        try {
            Transaction indexing(database);
            database.RunScript(index);
            indexing.Commit();
        } catch (const DatabaseError& error) {
            if (!error.full)
                throw;
            Engine::Debug::Error("market: the database's indexes are made at the next start: {}", error.what());
            return;
        }
    }
}

struct Request {
    const Route& route;
    const Query& query;
    std::string_view from;
};

/// A reading request writes nothing, not even its access token's last use.
KeptReplies::Body answer(const Request& request, Database& database, std::int64_t now, const Limits& limits,
                         KeptReplies& visits) {
    const Route& route = request.route;
    const bool reading = route.access == Access::PlayerReading;
    Transaction transaction(database, reading ? Transaction::Kind::Read : Transaction::Kind::Write);
    Engine::Json::Writer reply(Engine::Json::Scalars::AsText);
    Call call{request.query, database, now, reply, request.from, limits};
    if (route.access != Access::Anyone)
        call.caller = Accounts::Authenticate(call, !reading);
    const std::int64_t home = route.kept == Kept::ByHome ? request.query.Number("si") : 0;
    if (KeptReplies::Body kept = route.kept == Kept::ByHome ? visits.Find(home) : nullptr) {
        transaction.Commit();
        return kept;
    }
    reply.Open('{');
    call.Put("r", static_cast<std::int64_t>(Result::Success));
    reply.Key("d");
    reply.Open('{');
    route.handle(call);
    reply.Close('}');
    reply.Close('}');
    if (route.kept == Kept::HomeChanges)
        visits.Forget(call.caller);
    transaction.Commit();
    KeptReplies::Body body = bodyOf(reply.Take());
    if (route.kept == Kept::ByHome)
        visits.Keep(home, body);
    return body;
}

/// A database that may not be written is read as it is: one of an older server would first have to be brought up to
/// date, as its reads ask for what it lacks.
void requireUpToDate(Database& database) {
    for (const AddedColumn& added : AddedColumns)
        if (!database.HasColumn(added.table, added.column))
            throw std::runtime_error(fmt::format(
                "database: {} cannot be written, and the market must first bring it up to date from an older server's: "
                "start it once where it may write the file",
                database.Path()));
    Engine::Debug::Error("market: database: {} cannot be written: reads are answered and every write is refused",
                         database.Path());
}

const std::string& withFolderMade(const std::string& file) {
    std::filesystem::create_directories(std::filesystem::absolute(file).parent_path());
    return file;
}

} // namespace

Service::Service(const std::string& databaseFile, Clock clock, Options options)
    : mDatabase(withFolderMade(databaseFile), options.fileSystem), mClock(std::move(clock)), mOptions(options) {
    if (mDatabase.ReadOnly()) {
        requireUpToDate(mDatabase);
        return;
    }
    if (mOptions.databasePages > 0)
        mDatabase.RunScript(fmt::format("PRAGMA max_page_count = {}", mOptions.databasePages).c_str());
    bringUpToDate(mDatabase);
    Homes::ConvertStored(mDatabase);
}

std::shared_ptr<const std::string> Service::Answer(std::string_view target, std::string_view from) {
    try {
        return perform(target, from);
    } catch (const Refusal& refusal) {
        return replyWith(refusal.result);
    } catch (const DatabaseError& error) {
        Engine::Debug::Error("market: {}", error.what());
        return replyWith(error.full ? Result::NoRoom : Result::Refused);
    } catch (const std::exception& error) {
        Engine::Debug::Error("market: {}", error.what());
        return replyWith(Result::Refused);
    }
}

KeptReplies::Body Service::perform(std::string_view target, std::string_view from) {
    // A request names only what its call takes; the rest is refused before anything is made of it.
    const auto route = std::ranges::find(Routes, Query::PathOf(target), &Route::path);
    const Query query(target, route != Routes.end() ? route->parameters : UnknownCallParameters);
    // Another version, whatever else it names, is told so; but a version never read is not known to be another.
    const bool versionUnread = !query.Whole() && !query.Has("av");
    Require(versionUnread || query.Holds("av", GameVersion), Result::NeedsUpdate);
    Require(query.Whole() && route != Routes.end());
    // Told once, at the start, rather than at every refusal.
    const bool reading = route->access == Access::PlayerReading;
    Require(reading || !mDatabase.ReadOnly());

    const Request request{*route, query, from};
    const std::int64_t now = mClock();
    KeptReplies::Body body = answer(request, mDatabase, now, mOptions.limits, mVisits);
    if (route->after == After::Nothing || mDatabase.ReadOnly())
        return body;
    // Apart from the request, which must not fail for want of room for it, nor for a log that cannot be copied: a read
    // keeps its answer, and a token granted stands.
    try {
        Transaction transaction(mDatabase);
        if (route->after == After::NoteUse)
            Accounts::NoteUse(mDatabase, query.Text("at"), now);
        else
            Accounts::SweepLapsedTokens(mDatabase, now);
        transaction.Commit();
    } catch (const DatabaseError& error) {
        // A full disk is told by the writes that it refuses; any other failure only here.
        if (!error.full)
            Engine::Debug::Error("market: {}", error.what());
    }
    return body;
}

} // namespace Market
