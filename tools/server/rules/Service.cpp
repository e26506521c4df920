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
    Kept kept = Kept::No;
};

constexpr std::array Routes{
    Route{"/api1/R0001", Access::Anyone, Accounts::Register},
    Route{"/api1/R0003", Access::Anyone, Accounts::RefreshToken},
    Route{"/api1/R0010", Access::Player, Homes::Upload, Kept::HomeChanges},
    Route{"/api1/R0011", Access::Player, Selling::AddSlot},
    Route{"/api1/R0100", Access::Player, Selling::List},
    Route{"/api1/R0101", Access::Player, Selling::Collect},
    Route{"/api1/R0102", Access::PlayerReading, Selling::ShowStall},
    Route{"/api1/R0103", Access::PlayerReading, Buying::ShowBoard},
    Route{"/api1/R0105", Access::PlayerReading, Homes::Visit, Kept::ByHome},
    Route{"/api1/R0106", Access::PlayerReading, Buying::ShowStall},
    Route{"/api1/R0107", Access::Player, Buying::Buy},
};

KeptReplies::Body bodyOf(std::string reply) {
    // A reply grown a piece at a time may have room for almost as much again, which would be held uncounted.
    reply.shrink_to_fit();
    return std::make_shared<const std::string>(std::move(reply));
}

KeptReplies::Body replyWith(Result result) {
    return bodyOf(fmt::format(R"({{"r":"{}"}})", static_cast<int>(result)));
}

/// Adds what an older server's database lacks, all or nothing.
void bringUpToDate(Database& database) {
    database.RunScript(Schema);
    Transaction transaction(database);
    for (const AddedColumn& added : AddedColumns) {
        if (database.HasColumn(added.table, added.column))
            continue;
        database.RunScript(added.definition);
        database.RunScript(added.fill);
    }
    database.RunScript(Indexes);
    transaction.Commit();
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

const std::string& withFolderMade(const std::string& file) {
    std::filesystem::create_directories(std::filesystem::absolute(file).parent_path());
    return file;
}

} // namespace

Service::Service(const std::string& databaseFile, Clock clock, Options options)
    : mDatabase(withFolderMade(databaseFile), options.fileSystem), mClock(std::move(clock)), mOptions(options) {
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
    const Query query(target);
    Require(query.Holds("av", GameVersion), Result::NeedsUpdate);
    const auto route = std::ranges::find(Routes, query.Path(), &Route::path);
    Require(route != Routes.end());

    const Request request{*route, query, from};
    const std::int64_t now = mClock();
    KeptReplies::Body body = answer(request, mDatabase, now, mOptions.limits, mVisits);
    if (route->access != Access::PlayerReading)
        return body;
    // Apart from the read, which must not fail for want of room to note the token's use, nor for a log that cannot be
    // copied.
    try {
        Transaction transaction(mDatabase);
        Accounts::NoteUse(mDatabase, query.Text("at"), now);
        transaction.Commit();
    } catch (const DatabaseError&) {
    }
    return body;
}

} // namespace Market
