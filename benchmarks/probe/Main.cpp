// What only a fresh process can measure. It resumes the game saved in a folder, and then either
//   probe start FOLDER    exits as soon as the first frame of the map has been drawn, or
//   probe memory FOLDER   changes the map 200 times, and prints resident MiB: after 50, at the end, and the peak.

#include "engine/assets/Assets.hpp"
#include "engine/platform/MainLoop.hpp"
#include "engine/platform/Window.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "masterdata/Master.hpp"
#include "support/Game.hpp"
#include "world/map/MapLoader.hpp"

#include <fstream>

namespace Deepcall::Testing {
namespace {

constexpr int MapChanges = 200;
constexpr int FloorsVisited = 50;

class ExitOnceMapIsDrawn : public Component {
public:
    void Update() override {
        if (mWasLoadedBefore && Game::OffscreenWindow().LastFrame().World().Batches().size() > 1) {
            GlDevice::Finish();
            std::_Exit(EXIT_SUCCESS);
        }
        mWasLoadedBefore = Game::Director().pMapLoader->GetMapYnum() > 0;
    }

private:
    bool mWasLoadedBefore = false;
};

double mebibytes(std::string_view field) {
    std::ifstream status("/proc/self/status");
    for (std::string word; status >> word && word != field;) {
    }
    double kibibytes = 0;
    status >> kibibytes;
    return kibibytes / 1024;
}

void start(Game& game) {
    Window& window = Game::OffscreenWindow();
    game.Launch();
    GameObject::Create("Probe").Add<ExitOnceMapIsDrawn>();
    RunMainLoop(Runtime::Current(), window);
}

/// As after a long evening of play, when every atlas has been on screen.
void drawEveryAtlas() {
    GameObject& shelf = Game::Director().pCamera->Object().AddChild("Shelf");
    for (const char* atlas :
         {"Avatar", "Common", "Effect", "Enemy", "Field", "Hero", "Item", "Npc", "Plant", "Skill", "UI", "Weapon"})
        shelf.Add<SpriteRenderer>(&Assets::LoadAtlas(fmt::format("Images/{}", atlas))->Sprites().begin()->second);
    Game::OffscreenWindow().Present();
    shelf.Destroy();
}

void measureMemory(Game& game) {
    game.Start();
    drawEveryAtlas();
    for (int change = 1; change <= MapChanges; ++change) {
        const int floor = change % FloorsVisited;
        game.JumpTo(floor, Master::TransPoint[floor].x, Master::TransPoint[floor].y);
        game.Settle();
        Game::OffscreenWindow().Present();
        if (change == FloorsVisited)
            fmt::print("{} ", mebibytes("VmRSS:"));
    }
    fmt::print("{} {}\n", mebibytes("VmRSS:"), mebibytes("VmHWM:"));
}

} // namespace
} // namespace Deepcall::Testing

int main(int count, char** words) {
    using namespace Deepcall::Testing;
    if (count != 3)
        return EXIT_FAILURE;
    Game game({.dataFolder = words[2]});
    if (std::string_view(words[1]) == "start")
        start(game);
    else
        measureMemory(game);
    return EXIT_SUCCESS;
}
