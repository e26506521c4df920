#include "server/Server.hpp"

#include <ctime>

namespace Market {

std::int64_t SystemClock() {
    return std::time(nullptr);
}

Server::Server(const Options& options)
    : mIdentity(Identity::LoadOrCreate(options.keyFolder)), mService(options.databaseFile, options.clock),
      mListener(options.listener, mIdentity.file,
                [this](std::string_view target, std::string_view from) { return mService.Answer(target, from); }) {}

} // namespace Market
