/*
 * Plays a text script against a running game, one command to a line. `RunScript` cuts the script
 * into lines and wraps each command in an `Arguments`, whose first word picks a branch of `run`.
 * That branch takes its arguments off the same stream, left to right, and calls the game. The
 * first error ends the script, with the effects of earlier commands left in place.
 */
#include "drive/Script.hpp"

#include "drive/Dump.hpp"
#include "support/Showcase.hpp"

#include <sstream>

namespace Drive {
namespace {

using Deepcall::Testing::Game;
using Engine::Key;
using Engine::Vec2;

/// The words after a command's name.
class Arguments {
public:
    explicit Arguments(const std::string& line) : mWords(line) {}

    template <class T>
    T Take() {
        T value{};
        // Reading stops at the first character that does not fit: "wait 12x" takes 12 and leaves
        // "x", which `ExpectEnd` then reports.
        if (!(mWords >> value))
            throw std::runtime_error("an argument is missing or malformed");
        return value;
    }

    int Frames() {
        const int frames = Take<int>();
        if (frames < 1)
            throw std::runtime_error("a number of frames is at least 1");
        return frames;
    }

    // Braces evaluate left to right, so x is read before y; the parentheses of a call would not
    // promise that order.
    Vec2 Point() { return {Take<float>(), Take<float>()}; }

    /// Everything up to the end of the line, blanks included.
    std::string Rest() {
        std::string rest;
        // With nothing but blanks left, `std::ws` reaches the end and `getline` fails, so an empty
        // rest throws.
        if (!std::getline(mWords >> std::ws, rest))
            throw std::runtime_error("an argument is missing");
        return rest;
    }

    void ExpectEnd() {
        if (std::string extra; mWords >> extra)
            throw std::runtime_error("one argument too many: " + extra);
    }

private:
    std::istringstream mWords;
};

Key keyNamed(const std::string& name) {
    static const std::map<std::string, Key> keys{
        {"up", Key::Up},       {"down", Key::Down},           {"left", Key::Left},   {"right", Key::Right},
        {"space", Key::Space}, {"backspace", Key::Backspace}, {"enter", Key::Enter},
    };
    const auto found = keys.find(name);
    if (found == keys.end())
        throw std::runtime_error("there is no key " + name);
    return found->second;
}

void walk(Game& game, glm::ivec2 cell) {
    // Stairs and messages end a walk early, but not one that could never begin.
    if (Game::Director().isPause())
        throw std::runtime_error("nobody walks while the world is paused");
    if (game.WalkTo(cell) == Game::Walked::Unreachable)
        throw std::runtime_error(fmt::format("the cell ({}, {}) cannot be reached", cell.x, cell.y));
}

void run(const std::string& command, Arguments& arguments, Game& game) {
    if (command == "wait") {
        game.Step(arguments.Frames());
    } else if (command == "tap") {
        game.Tap(arguments.Point());
    } else if (command == "drag") {
        // Both points are named first because the order in which a call's arguments are evaluated
        // is unspecified.
        const Vec2 from = arguments.Point();
        const Vec2 to = arguments.Point();
        game.Drag(from, to, arguments.Frames());
    } else if (command == "key") {
        const Key key = keyNamed(arguments.Take<std::string>());
        game.HoldKey(key, arguments.Frames());
    } else if (command == "text") {
        game.Type(arguments.Rest());
    } else if (command == "press") {
        game.Press(arguments.Rest());
    } else if (command == "walk") {
        walk(game, {arguments.Take<int>(), arguments.Take<int>()});
    } else if (command == "floor") {
        const int number = arguments.Take<int>();
        const int x = arguments.Take<int>();
        game.JumpTo(number, x, arguments.Take<int>());
    } else if (command == "clock") {
        game.AdvanceClock(arguments.Take<std::int64_t>());
    } else if (command == "read") {
        game.Settle();
    } else if (command == "crowd") {
        Deepcall::Testing::Showcase::Crowd();
    } else if (command == "open") {
        Deepcall::Testing::Showcase::Open(arguments.Rest());
    } else if (command == "shot") {
        game.Shot(arguments.Rest());
    } else if (command == "dump") {
        WriteDump(game, arguments.Rest());
    } else {
        throw std::runtime_error("there is no command " + command);
    }
    // Runs after the command, so a surplus word throws once the command has taken effect. Commands
    // that took `Rest` have nothing left here.
    arguments.ExpectEnd();
}

} // namespace

void RunScript(std::istream& script, Game& game) {
    int number = 0;
    for (std::string line; std::getline(script, line);) {
        // Counted before blank lines and comments are skipped, so that the number matches the
        // script's own lines.
        ++number;
        const std::size_t start = line.find_first_not_of(" \t\r");
        // Only a "#" that comes first makes a comment: "text a # b" types "a # b".
        if (start == std::string::npos || line[start] == '#')
            continue;
        try {
            // Trailing blanks and the "\r" of a Windows line ending would otherwise become part of
            // what `Rest` returns.
            Arguments arguments(line.substr(0, line.find_last_not_of(" \t\r") + 1));
            run(arguments.Take<std::string>(), arguments, game);
        } catch (const std::runtime_error& error) {
            throw std::runtime_error(fmt::format("line {}: {}", number, error.what()));
        }
    }
}

} // namespace Drive
