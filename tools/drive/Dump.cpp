/*
 * Gathers what a script can see and press in the running game, together with the game's state, and
 * writes it to a file as one JSON object.
 */
#include "drive/Dump.hpp"

#include "engine/storage/Json.hpp"
#include "support/Game.hpp"

#include <fstream>

namespace Drive {
namespace {

using Deepcall::Testing::Game;

struct ControlRow {
    std::string name;
    std::string caption;
    Engine::Vec2 point;
    bool enabled = false;

    void Fields(auto& field) {
        field("name", name);
        field("caption", caption);
        field("point", point);
        field("enabled", enabled);
    }
};

} // namespace

void WriteDump(const Game& game, const std::string& file) {
    std::vector<ControlRow> controls;
    for (const Game::Control& control : game.Controls())
        controls.push_back({control.object->pName, control.caption, control.point, control.enabled});

    std::ofstream out(file);
    // The inserted values are JSON already and go in unquoted; the doubled braces print as single
    // ones.
    out << fmt::format("{{\n\"pause\": {},\n\"texts\": {},\n\"controls\": {},\n\"state\": {}\n}}\n",
                       Game::Director().GetPauseCount(), Engine::Json::Write(game.VisibleTexts()),
                       Engine::Json::Write(controls), Game::Data().ToJson());
    // A stream that failed to open stays failed, so this one test covers opening as well as
    // writing.
    if (!out.flush())
        throw std::runtime_error("cannot write " + file);
}

} // namespace Drive
