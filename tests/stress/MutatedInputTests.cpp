// Damaged input that the game has accepted is played. What it refuses is tested beside the readers.

#include "engine/assets/Assets.hpp"
#include "masterdata/Chaos.hpp"
#include "masterdata/Master.hpp"
#include "online/screens/CanvasAdBoard.hpp"
#include "online/screens/CanvasShopkeeper.hpp"
#include "stress/RandomPlayer.hpp"
#include "stress/Settings.hpp"
#include "support/Mutate.hpp"
#include "world/map/MapLoader.hpp"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>

namespace Deepcall::Testing {
namespace {

/// Where the numbers of a JSON text begin, also the quoted ones, by their keys.
std::map<std::string, std::vector<std::size_t>> findNumbers(const std::string& json) {
    std::map<std::string, std::vector<std::size_t>> places;
    std::string key;
    for (std::size_t at = 2; at < json.size(); ++at) {
        if (json[at] == ':' && json[at - 1] == '"') {
            const std::size_t quote = json.rfind('"', at - 2) + 1;
            key = json.substr(quote, at - 1 - quote);
        } else if (std::strchr("-0123456789", json[at]) && std::strchr(":[,\"", json[at - 1])) {
            places[key].push_back(at);
        }
    }
    return places;
}

/// Gives one number, or all with its key, an awkward value. Each key is as likely as any other.
std::string mutateNumber(std::string json, std::mt19937& random) {
    constexpr std::array Awkward{"-1",  "0",       "1",       "2",   "7",    "51",
                                 "999", "-100000", "1000000", "0.5", "1e30", "4000000000"};
    const auto places = findNumbers(json);
    auto [key, starts] = *std::next(places.begin(), static_cast<int>(random() % places.size()));
    if (random() % 2 == 0)
        starts = {starts[random() % starts.size()]};
    const char* value = Awkward[random() % Awkward.size()];
    if (Settings::Narrates())
        fmt::print(stderr, "{} becomes {} in {} places\n", key, value, starts.size());
    for (auto at = starts.rbegin(); at != starts.rend(); ++at)
        json.replace(*at, json.find_first_not_of("-0123456789.e+", *at) - *at, value);
    return json;
}

class MutatedInput : public testing::Test {
protected:
    /// Calls `round` until it has played the frames of the run.
    void Repeat(const std::function<void()>& round) {
        for (const std::int64_t end = pPlayer.Frame() + Settings::Frames(UsualFrames); pPlayer.Frame() < end;)
            ASSERT_NO_THROW(round());
    }

    void Resume() {
        pPlayer.Relaunch();
        pPlayer.pGame.Settle();
    }

    static constexpr std::int64_t UsualFrames = 5000;
    static constexpr int RoundFrames = 300;

    std::uint64_t pSeed = Settings::Seed(1);
    std::mt19937 pRandom{pSeed};
    RandomPlayer pPlayer{pSeed, Chapter::Deep};
};

TEST_F(MutatedInput, ASaveIsRefusedOrCanBePlayed) {
    Resume();
    pPlayer.Play(RoundFrames);
    Resume();
    const std::string atHome = Game::Data().ToJson();
    const Master::Point cell = Master::Chaos::GetTransPointUp(*Game::Data().GetMapInfo(55));
    pPlayer.pGame.JumpTo(55, cell.x, cell.y);
    const std::array saves{atHome, Game::Data().ToJson()};

    pPlayer.pForgives = true;
    Repeat([&] {
        // As many edits as the reader lets through.
        std::string save = saves[pRandom() % saves.size()];
        for (int edit = 0; edit < 16; ++edit) {
            const std::string edited = edit == 0 ? Mutate(save, pRandom) : mutateNumber(save, pRandom);
            if (GameData::FromJson(edited))
                save = edited;
        }
        pPlayer.pGame.WriteSave(save);
        pPlayer.Relaunch();
        pPlayer.Play(2 * RoundFrames);
    });
}

TEST_F(MutatedInput, AMapIsRefusedOrCanBePlayed) {
    const TempFolder folder;
    std::filesystem::copy(Assets::FilePath("Bundles/dungeon", ""), folder.Path());
    pPlayer.pForgives = true;
    Repeat([&] {
        Resume();
        const int floor = static_cast<int>(1 + pRandom() % Master::LastFixedFloor);
        AssetBundle bundle(folder.Path());
        std::string bytes = bundle.LoadBytes(fmt::format("floor{:03}", floor)).value();
        // A change of length is always noticed. The rows of monsters, stones and lights lie towards the end.
        for (int edit = 0; edit < 3; ++edit)
            bytes[bytes.size() - 1 - pRandom() % (bytes.size() >> pRandom() % 7)] = static_cast<char>(pRandom());
        std::ofstream(folder.Path() + "/damaged.map", std::ios::binary) << bytes;

        // While the floor is being revealed, so that it is populated from the damaged rows.
        Game::Data().pFloor = floor;
        Game::Director().JumpMap(floor, Master::GetTransPointX(floor), Master::GetTransPointY(floor), false, true);
        Game::Director().pMapLoader->LoadFrom(&bundle, "damaged", true);
        pPlayer.Play(RoundFrames);
    });
}

TEST_F(MutatedInput, RepliesAndVisitedHomesBreakNoInvariant) {
    Resume();
    for (const GameContainerPtr& bag : Game::Data().GetBagContainers()) {
        for (const GameItemPtr& item : bag->GetItems()) {
            if (pRandom() % 4 == 0 && Game::Data().MoveItem(item, Game::Data().GetHouseFloorContainer(), true))
                item->pLocation = {45 + pRandom() % 8, 58 + pRandom() % 8, 0};
        }
    }
    Game::Data().Save();
    // Requests that are under way together may be answered in any order, so each reply begins with the same draws.
    std::uint32_t draws = 0;
    pPlayer.pMarket.pTamper = [&draws](const std::string& reply) {
        std::mt19937 random(draws + reply.size());
        if (random() % 8 == 0)
            return Mutate(reply, random);
        return random() % 4 == 0 ? reply : mutateNumber(reply, random);
    };

    Dice dice(pSeed);
    Repeat([&] {
        Resume();
        draws = pRandom();
        pPlayer.pMarket.MoveNeighbour(dice);
        DirectorMain& director = Game::Director();
        if (Game::Data().pAccessToken.empty() || dice.OneIn(3)) {
            director.pCanvasShopkeeper->Show();
        } else if (dice.OneIn(3)) {
            director.pCanvasAdBoard->Show();
        } else {
            pPlayer.pGame.JumpTo(0, 50, 68);
            director.JumpOtherWorld(SlowMarket::NeighbourId, "となり", Master::Avatar::Type::HeroWitch);
        }
        pPlayer.Play(RoundFrames);
    });
    pPlayer.pMarket.Deliver();
    pPlayer.pMarket.pTamper = {};
}

} // namespace
} // namespace Deepcall::Testing
