/*
 * Starts the game on the test stage, plays it to the point where the world runs, and reads or
 * presses what is on the screen. Start builds on Launch and Settle, and Settle on ReadMessages,
 * which taps the talk window away. Where the state asked for cannot be had, the methods throw, so
 * a test stops at the cause.
 */
#include "support/Game.hpp"

#include "content/Scene.hpp"
#include "core/services/Logs.hpp"
#include "core/state/GameItem.hpp"
#include "creatures/heroes/Party.hpp"
#include "engine/base/Screen.hpp"
#include "engine/scene/Time.hpp"
#include "online/api/ServerEndpoint.hpp"
#include "ui/dialogs/CanvasTalk.hpp"
#include "ui/items/ItemGrid.hpp"

namespace Deepcall::Testing {

void Game::Launch() {
    Reset();
    // Cleared before the scene is built, so that nothing in it finds a server address at its
    // start.
    PerGame<ServerEndpoint>().address.clear();
    BuildScene();
}

void Game::Start() {
    Launch();
    Step();
    Settle();
}

void Game::WriteSave(std::string_view json) const {
    if (!SaveFile(DataFolder(), GameData::GetSaveIdentifier()).Save(json))
        throw std::runtime_error("cannot write a save into " + DataFolder());
}

Hero& Game::Leader() {
    Hero* leader = Director().pParty->GetLeader();
    if (!leader)
        throw std::runtime_error("the party has no leader");
    return *leader;
}

std::vector<std::string> Game::FeedLines() {
    return Director().pLogs->GetTexts();
}

std::int64_t Game::CountOf(Master::Resource::Type type) {
    return Data().TotalItemInBag(GameItem::Category::Resource, type);
}

bool Game::IsTalking() {
    return Director().pCanvasTalk->IsShown();
}

std::string Game::ReadMessages() {
    constexpr int MostTaps = 1000;
    std::string read;
    std::string line;
    const CanvasTalk& talk = *Director().pCanvasTalk;
    for (int tap = 0; tap < MostTaps && IsTalking(); ++tap) {
        // A line may outlast several taps, and is added only when it differs from the one before.
        // A, A, B is read as A and B, even if the talk really says A twice.
        if (const std::string now = talk.GetCurrentLine(); std::exchange(line, now) != now)
            read += now + "\n";
        // Tested after the line is added, so the question itself is read, and before the tap,
        // which might answer it.
        if (talk.IsAsking())
            break;
        Tap(Screen::Size / 2.0f);
    }
    return read;
}

std::string Game::Settle(float seconds) {
    std::string read;
    // The limit is set once for all messages together. Step passes a frame even when nobody talks,
    // so a pause of another kind can run out too.
    for (const double end = Time::Now() + seconds; Director().isPause(); Step()) {
        if (Time::Now() > end)
            throw std::runtime_error(
                fmt::format("the world stays paused ({}) after: {}", Director().GetPauseCount(), read));
        read += ReadMessages();
    }
    return read;
}

AssetButton& Game::CellOf(const GameItemPtr& item) {
    for (const ItemGrid* grid : Scene::Current().Root().GetAllInChildren<ItemGrid>()) {
        for (AssetButton* cell : grid->pList->Entries<AssetButton>()) {
            // A cell that is not running is passed over, even if it still carries the item's id.
            if (cell->IsRunning() && cell->GetLongData() == item->id)
                return *cell;
        }
    }
    throw std::runtime_error("no cell shows " + item->GetName());
}

void Game::Choose(const GameItemPtr& item) {
    Press(CellOf(item).Object());
}

} // namespace Deepcall::Testing
