/*
 * Runs the market service behind a listener whose handler waits at a gate, so that the game's
 * requests pile up until they are let through. Deliver opens the gate, waits until the client has
 * nothing outstanding, and shuts it again. The neighbour asks the service directly on the caller's
 * thread, and so never waits there. mMutex guards the gate's state.
 */
#include "stress/SlowMarket.hpp"

#include "core/state/GameData.hpp"
#include "engine/base/Required.hpp"
#include "engine/net/HttpClient.hpp"
#include "engine/net/Url.hpp"
#include "engine/scene/PerGame.hpp"
#include "engine/storage/JsonValue.hpp"
#include "online/api/HomeLayout.hpp"

namespace Deepcall::Testing {
namespace {

/// Real time must never decide how a request ends.
constexpr std::chrono::hours Patience{1};
constexpr int NeighbourSlots = 3;
/// Listings are numbered from 1; the neighbour knows no higher number.
constexpr int ListingsTried = 200;

/// Where the neighbour's own requests come from, which reach the service without the listener.
constexpr std::string_view Neighbour = "127.0.0.2";

std::string fieldOf(std::string_view reply, std::string_view key) {
    return Required(Json::Value::Parse(reply)).Find("d")->Find(key)->text;
}

} // namespace

SlowMarket::SlowMarket()
    : mListener({.timeout = Patience}, mIdentity.file,
                [this](std::string_view target, std::string_view) { return answer(target); }) {
    mRefreshToken = fieldOf(*mService.Answer("/api1/R0001?ov=1&av=2&n=Neighbour", Neighbour), "rt");
}

// A handler still waiting in `answer` would never return with the gate shut. It is opened before
// any member is destroyed, the listener being the first to go.
SlowMarket::~SlowMarket() {
    setOpen(true);
}

void SlowMarket::Connect() const {
    PerGame<ServerEndpoint>() = LoopbackEndpoint(mListener.Port(), mIdentity.fingerprint);
    PerGame<HttpClient>().SetTimeout(Patience);
}

void SlowMarket::Deliver() {
    setOpen(true);
    // The gate must stay open until the client is idle; shut earlier, it would hold back the very
    // replies that are waited for.
    PerGame<HttpClient>().WaitUntilIdle();
    setOpen(false);
}

void SlowMarket::MoveNeighbour(Dice& dice) {
    const std::string token = fieldOf(*mService.Answer("/api1/R0003?ov=1&av=2&rt=" + mRefreshToken, Neighbour), "at");
    const auto ask = [&](std::string_view code, const std::string& params) {
        return mService.Answer(fmt::format("/api1/{}?ov=1&av=2&at={}&{}", code, token, params), Neighbour);
    };

    ask("R0010", "mf=9&fl=2&gd=0&gm=0&avt=1&ld=" + Url::Escape(WriteHomeLayout(GameData::Instance())));
    for (int slot = 0; slot < NeighbourSlots; ++slot) {
        const int model = dice.Below(Master::Resource::Count);
        const int price = dice.Range(1, 100);
        ask("R0101", fmt::format("bi={}", slot));
        ask("R0100", fmt::format("bi={}&it=3&id={}&p={}&n={}", slot, model, price, dice.Range(1, 5)));
    }
    // Starts at 1, 2 or 3 and goes up by two, so one call tries only odd or only even numbers:
    // from 2 it asks for 2, 4 and so on up to 198. The replies are not looked at.
    for (int listing = dice.Range(1, 3); listing < ListingsTried; listing += 2)
        ask("R0107", fmt::format("id={}&gd=999999999", listing));
}

std::shared_ptr<const std::string> SlowMarket::answer(std::string_view target) {
    std::unique_lock lock(mMutex);
    // The lock is held again after the wait, and until the reply is made and tampered with. So the
    // game's requests are served one at a time, and setOpen waits for the one in hand.
    mOpened.wait(lock, [this] { return mIsOpen; });
    auto reply = mService.Answer(target, "127.0.0.1");
    return pTamper ? std::make_shared<const std::string>(pTamper(*reply)) : reply;
}

void SlowMarket::setOpen(bool open) {
    const std::scoped_lock lock(mMutex);
    mIsOpen = open;
    mOpened.notify_all();
}

} // namespace Deepcall::Testing
