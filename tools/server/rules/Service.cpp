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

struct Route {
    std::string_view path;
    Access access;
    void (*handle)(const Call&);
};

constexpr std::array Routes{
    Route{"/api1/R0001", Access::Anyone, Accounts::Register},
    Route{"/api1/R0003", Access::Anyone, Accounts::RefreshToken},
    Route{"/api1/R0010", Access::Player, Homes::Upload},
    Route{"/api1/R0011", Access::Player, Selling::AddSlot},
    Route{"/api1/R0100", Access::Player, Selling::List},
    Route{"/api1/R0101", Access::Player, Selling::Collect},
    Route{"/api1/R0102", Access::PlayerReading, Selling::ShowStall},
    Route{"/api1/R0103", Access::PlayerReading, Buying::ShowBoard},
    Route{"/api1/R0105", Access::PlayerReading, Homes::Visit},
    Route{"/api1/R0106", Access::PlayerReading, Buying::ShowStall},
    Route{"/api1/R0107", Access::Player, Buying::Buy},
};

std::string replyWith(Result result) {
    return fmt::format(R"({{"r":"{}"}})", static_cast<int>(result));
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

/// With `Kind::Read`, writes nothing: the access token's last use is not kept.
std::string answer(const Request& request, Database& database, std::int64_t now, const Limits& limits,
                   Transaction::Kind kind) {
    Transaction transaction(database, kind);
    Engine::Json::Writer reply(Engine::Json::Scalars::AsText);
    Call call{request.query, database, now, reply, request.from, limits};
    if (request.route.access != Access::Anyone)
        call.caller = Accounts::Authenticate(call, kind == Transaction::Kind::Write);
    reply.Open('{');
    call.Put("r", static_cast<std::int64_t>(Result::Success));
    reply.Key("d");
    reply.Open('{');
    request.route.handle(call);
    reply.Close('}');
    reply.Close('}');
    transaction.Commit();
    return reply.Take();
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
}

std::shared_ptr<const std::string> Service::Answer(std::string_view target, std::string_view from) {
    std::string reply;
    try {
        reply = perform(target, from);
    } catch (const Refusal& refusal) {
        reply = replyWith(refusal.result);
    } catch (const DatabaseError& error) {
        Engine::Debug::Error("market: {}", error.what());
        reply = replyWith(error.full ? Result::NoRoom : Result::Refused);
    } catch (const std::exception& error) {
        Engine::Debug::Error("market: {}", error.what());
        reply = replyWith(Result::Refused);
    }
    // A reply grown a piece at a time may have room for almost as much again, which would be held uncounted.
    reply.shrink_to_fit();
    return std::make_shared<const std::string>(std::move(reply));
}

std::string Service::perform(std::string_view target, std::string_view from) {
    const Query query(target);
    Require(query.Holds("av", GameVersion), Result::NeedsUpdate);
    const auto route = std::ranges::find(Routes, query.Path(), &Route::path);
    Require(route != Routes.end());

    const Request request{*route, query, from};
    try {
        return answer(request, mDatabase, mClock(), mOptions.limits, Transaction::Kind::Write);
    } catch (const DatabaseError&) {
        // A read must not fail for want of room to note the token's use, nor for a log that cannot be copied.
        if (route->access != Access::PlayerReading)
            throw;
    }
    return answer(request, mDatabase, mClock(), mOptions.limits, Transaction::Kind::Read);
}

} // namespace Market
