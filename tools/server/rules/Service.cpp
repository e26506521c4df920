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

enum class Access { Anyone, Player };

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
    Route{"/api1/R0102", Access::Player, Selling::ShowStall},
    Route{"/api1/R0103", Access::Player, Buying::ShowBoard},
    Route{"/api1/R0105", Access::Player, Homes::Visit},
    Route{"/api1/R0106", Access::Player, Buying::ShowStall},
    Route{"/api1/R0107", Access::Player, Buying::Buy},
};

std::string replyWith(Result result) {
    return fmt::format(R"({{"r":"{}"}})", static_cast<int>(result));
}

const std::string& withFolderMade(const std::string& file) {
    std::filesystem::create_directories(std::filesystem::absolute(file).parent_path());
    return file;
}

} // namespace

Service::Service(const std::string& databaseFile, Clock clock)
    : mDatabase(withFolderMade(databaseFile)), mClock(std::move(clock)) {
    mDatabase.RunScript(Schema);
}

std::shared_ptr<const std::string> Service::Answer(std::string_view target, std::string_view from) {
    std::string reply;
    try {
        reply = perform(target, from);
    } catch (const Refusal& refusal) {
        reply = replyWith(refusal.result);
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

    Transaction transaction(mDatabase);
    Engine::Json::Writer reply(Engine::Json::Scalars::AsText);
    Call call{query, mDatabase, mClock(), reply, from};
    if (route->access == Access::Player)
        call.caller = Accounts::Authenticate(call);
    reply.Open('{');
    call.Put("r", static_cast<std::int64_t>(Result::Success));
    reply.Key("d");
    reply.Open('{');
    route->handle(call);
    reply.Close('}');
    reply.Close('}');
    transaction.Commit();
    return reply.Take();
}

} // namespace Market
