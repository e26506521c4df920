#pragma once

#include "stress/Dice.hpp"
#include "support/TestMarket.hpp"

#include <condition_variable>
#include <mutex>

namespace Deepcall::Testing {

/// The real market on a loopback port, with one other player. It holds every request until `Deliver`, so replies
/// arrive late, and yet in the same frame of every run.
class SlowMarket {
public:
    static constexpr std::int64_t NeighbourId = 1;

    SlowMarket();
    ~SlowMarket();

    /// For each newly started game.
    void Connect() const;
    /// Answers all that the game has asked.
    void Deliver();
    /// The other player lists goods, buys what is on sale, and copies the running game's home.
    void MoveNeighbour(Dice& dice);
    void AdvanceClock(std::int64_t seconds) { mNow += seconds; }

    /// Changes a reply on its way. It runs on the server's thread, during `Deliver`.
    std::function<std::string(std::string)> pTamper;

private:
    std::shared_ptr<const std::string> answer(std::string_view target);
    void setOpen(bool open);

    TempFolder mFolder;
    std::int64_t mNow = 1'700'000'000;
    std::mutex mMutex;
    std::condition_variable mOpened;
    bool mIsOpen = false;
    std::string mRefreshToken;
    Market::Identity mIdentity = Market::Identity::LoadOrCreate(mFolder.Path());
    Market::Service mService{mFolder.Path() + "/market.db", [this] { return mNow; }};
    Market::HttpsListener mListener;
};

} // namespace Deepcall::Testing
