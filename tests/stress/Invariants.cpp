/*
 * Inspects the live game between frames or moves and throws at the first rule that does not hold,
 * through one shared helper. Most checks keep nothing between calls: they read the game data, the
 * party and the scene afresh, so they need a game that has loaded its save. The census works as a
 * pair, one taken in a played game and one in a fresh game, compared root by root. Only the freeze
 * watch has a memory: it gathers the screens of the scene when it is built and then has to see
 * each frame, because it judges by how long a condition has lasted.
 */
#include "stress/Invariants.hpp"

#include "core/services/Fader.hpp"
#include "creatures/CreatureStatus.hpp"
#include "creatures/heroes/Hero.hpp"
#include "creatures/heroes/Party.hpp"
#include "creatures/overlays/Gages.hpp"
#include "engine/base/Required.hpp"
#include "engine/base/Screen.hpp"
#include "engine/render/Camera.hpp"
#include "engine/scene/Time.hpp"
#include "engine/tween/TweenPlayer.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Graphic.hpp"
#include "support/Arena.hpp"
#include "ui/dialogs/CanvasInputName.hpp"
#include "ui/hud/CanvasControl.hpp"
#include "ui/kit/MenuScreen.hpp"
#include "world/home/CanvasModeEdit.hpp"
#include "world/map/MapLoader.hpp"

#include <set>

namespace Deepcall::Testing::Invariants {
namespace {

/// The longest scene of the story takes 16 seconds.
constexpr double LongestScene = 40;
/// The camera takes less to come back from anywhere.
constexpr double LongestGlance = 1.5;
/// By then a random player has found the way out of any screen that has one.
constexpr double LongestPause = 300;
/// More than the longest list needs.
constexpr int MostObjectsInAScreen = 8000;

// The message is formatted only on a breach, but its arguments are evaluated on each call. They
// must therefore be valid to read even when the check passes.
template <class... Args>
void require(bool holds, fmt::format_string<Args...> breach, Args&&... args) {
    if (!holds)
        throw std::runtime_error(fmt::format(breach, std::forward<Args>(args)...));
}

// `listed` is shared by the calls for all containers, so an item listed by two of them is caught
// as surely as one listed twice by the same container.
void checkContainer(const GameContainer& container, std::set<std::int64_t>& listed) {
    const GameData& data = Game::Data();
    for (const std::int64_t id : container.pItemIds) {
        const GameItemPtr item = data.GetItem(id);
        // This has to come first, since the checks below read through `item`.
        require(item != nullptr, "container {} lists item {}, which does not exist", container.id, id);
        require(item->pContainerId == container.id, "container {} lists item {}, which names container {}",
                container.id, id, item->pContainerId);
        require(listed.insert(id).second, "item {} is listed twice", id);
        require(item->pStack > 0, "item {} is a stack of {}", id, item->pStack);
    }
    // A container placed in an item belongs to that item, here a chest, and may not exist without
    // it. Other places have no such owner and pass.
    require(container.pPlace != GameContainer::Place::Item || data.GetItem(container.pItemId),
            "container {} has outlived its chest", container.id);
}

void checkWornItems() {
    std::set<std::int64_t> worn;
    for (const Hero* hero : Game::Director().pParty->GetHeroList()) {
        for (int layer = 0; layer < Defines::EquipLayerNum; ++layer) {
            // An empty slot yields no item and is skipped.
            if (const GameItemPtr item = hero->GetEquipItem(Defines::EquipLayer{layer})) {
                require(item->pContainerId == Game::Data().GetEquipContainer()->id,
                        "item {} is worn, and lies in container {}", item->id, item->pContainerId);
                // One set serves the whole party, so this catches an item in two slots of one hero
                // as well as one shared by two heroes.
                require(worn.insert(item->id).second, "item {} is worn twice", item->id);
            }
        }
    }
}

/// A resumed game shuts its cages again, also on a leader who stood there. That one can step out.
bool isCageBar(glm::ivec2 cell) {
    const auto* cage = Game::Director().pMapLoader->GetLayerWithName("cage");
    // A map without a cage layer has no bars, so the null layer gives false.
    return cage && std::ranges::any_of(cage->pTiles,
                                       [cell](const auto& bar) { return glm::ivec2(bar.pXLoc, bar.pYLoc) == cell; });
}

/// Why the player could not play although the world runs; empty when nothing is amiss.
std::string_view findHindrance() {
    // Looks at the leader without a null check, so `Check` calls it only while play is free. The
    // first reason found is the one reported.
    const DirectorMain& director = Game::Director();
    if (!director.pParty->IsRunning() || !director.pCanvasControl->IsRunning() || !director.pGages->IsRunning())
        return "the party, its gauges or the HUD stay hidden";
    // A drag with a finger down is ordinary editing; only one that has outlasted its touch counts.
    if (director.pCanvasModeEdit->IsDragging() && Input::Current().Touches().empty())
        return "a piece of furniture is dragged by no finger";
    if (!Rect{{}, Screen::Size}.Contains(director.pCamera->WorldToScreen(Game::Leader().GetFootPos())))
        return "the camera has lost the leader";
    // `Check` takes the empty text as the sign that all is well.
    return {};
}

} // namespace

void CheckPossessions() {
    const GameData& data = Game::Data();
    require(data.pGold >= 0 && data.pGems >= 0, "the purse holds {} gold and {} gems", data.pGold, data.pGems);

    std::set<std::int64_t> listed;
    for (const GameContainerPtr& container : data.pContainers)
        checkContainer(*container, listed);
    // Erasing ticks off each item against the ids the containers listed. With 5 and 7 listed and
    // items 5, 7 and 8 in the data, 8 erases nothing and is reported. A second item with id 5
    // would fail in the same way.
    for (const GameItemPtr& item : data.pItems)
        require(listed.erase(item->id) == 1, "item {} is not in container {}", item->id, item->pContainerId);
    checkWornItems();
}

void CheckHeroes() {
    std::set<std::int64_t> ids;
    const auto count = [&ids](std::int64_t id) { require(ids.insert(id).second, "hero {} exists twice", id); };
    for (const Hero* hero : Game::Director().pParty->GetHeroList()) {
        // The dead are not counted from the party, only from the lists below. If the first hero
        // has died, one of those lists must therefore name him, or the check for him fails.
        if (hero->IsAlive())
            count(hero->id);
    }
    for (const auto* records : {&Game::Data().GetGraveList(), &Game::Data().GetEmployStatusList()}) {
        for (const CreatureStatusPtr& status : *records)
            count(status->id);
    }
    require(ids.contains(GameData::FirstHeroId), "the first hero is lost");

    const glm::ivec2 cell = Game::LeaderCell();
    // A pause exempts the leader from the wall test altogether, and so does standing on a cage
    // bar.
    require(Game::Director().isPause() || isCageBar(cell) || !Arena::IsInWall(Game::Leader()),
            "the leader is in a wall at ({}, {}) of floor {}", cell.x, cell.y, Game::Data().pFloor);
}

void CheckSaveText() {
    const std::string saved = Game::Data().ToJson();
    std::optional<GameData> loaded = GameData::FromJson(saved);
    require(loaded.has_value(), "a save made now would not load");
    // Compares text with text, so a field that `ToJson` does not write goes unnoticed here.
    CheckSameSave(saved, Required(std::move(loaded)).ToJson());
}

void CheckSameSave(const std::string& saved, const std::string& loaded) {
    constexpr std::size_t Context = 60;
    // `mismatch` stops at the end of the shorter text, so `same` is a valid position in both. If
    // one text is the beginning of the other, `same` is the shorter length and the comparison
    // below still fails.
    const std::size_t same = std::ranges::mismatch(saved, loaded).in1 - saved.begin();
    // Starts up to 60 characters before the difference: at 100 the excerpt covers 40 to 159, at 20
    // it starts at 0. Without `min` the unsigned subtraction would wrap round.
    const std::size_t from = same - std::min(same, Context);
    require(saved == loaded, "the save\n{}\nloads as\n{}", saved.substr(from, 2 * Context),
            loaded.substr(from, 2 * Context));
}

Census TakeCensus() {
    Census census{{"(tweens)", PerGame<TweenPlayer>().PlayingCount()}};
    for (GameObject* root : Scene::Current().Root().Children()) {
        int count = 0;
        root->Walk([&count](const GameObject&) { ++count; });
        // Hidden screens are left out of the census, so this ceiling is their only limit.
        if (root->Get<Canvas>() && !root->IsActiveSelf())
            require(count <= MostObjectsInAScreen, "the screen {} has grown to {} objects", root->pName, count);
        else
            census[root->pName] += count;
    }
    return census;
}

void CheckNoGrowth(const Census& played, const Census& fresh) {
    // Works in one direction only: a root that has shrunk or vanished since the fresh game passes.
    // One that the fresh game lacks is measured against 0, so a single object under it is a
    // breach.
    for (const auto& [root, count] : played) {
        const int needed = fresh.contains(root) ? fresh.at(root) : 0;
        require(count <= needed, "{} has {} live objects where a fresh game has {}", root, count, needed);
    }
}

FreezeWatch::FreezeWatch() {
    for (MenuScreen* screen : Scene::Current().Root().GetAllInChildren<MenuScreen>())
        mScreens.emplace_back(screen);
}

// Until the first free frame `mLastFree` is 0, and the time is counted from the zero of the clock.
double FreezeWatch::SecondsHeldUp() const {
    return Time::Now() - mLastFree;
}

// Brings the three time stamps up to date before testing them, so a condition that is fine in this
// frame cannot fail on an old stamp.
void FreezeWatch::Check() {
    const DirectorMain& director = Game::Director();
    const auto screens = std::ranges::count_if(mScreens, &MenuScreen::IsShown) + director.pCanvasInputName->IsRunning();
    const bool covered = director.pFader->Object().Get<Graphic>()->IsRunning();
    const double now = Time::Now();
    const bool free = !director.isPause() && !covered && director.pParty->GetLeader();
    const std::string_view hindrance = free ? findHindrance() : "";
    if (free)
        mLastFree = now;
    // An open screen counts as answerable because the player can still press something on it.
    if (free || screens > 0)
        mLastAnswerable = now;
    // `hindrance` is also empty while play is not free, so a hindrance must last through 1.5
    // seconds of unbroken free play to be reported.
    if (hindrance.empty())
        mLastUnhindered = now;

    const int pauses = director.GetPauseCount();
    // Each open screen is expected to hold a pause of its own: two screens with a counter of 1 are
    // a breach. A higher counter is fine, as a pause may come without a screen.
    require(pauses >= screens, "{} screens are open, and the pause counter is {}", screens, pauses);
    require(now - mLastAnswerable < LongestScene, "no screen is open, and play does not go on (pause {})", pauses);
    require(now - mLastUnhindered < LongestGlance, "{}", hindrance);
    // Catches the screen that stays open: it keeps `mLastAnswerable` fresh, so the 40 second limit
    // above does not see it, but `mLastFree` stands still.
    require(SecondsHeldUp() < LongestPause, "there is no way out of the screen");
}

} // namespace Deepcall::Testing::Invariants
