/*
 * Runs a script against the game from the command line. parse turns the words into a Command, or
 * into nothing if they do not fit the usage. play then checks the inputs, puts a given state in
 * place as the save, launches the game and hands over to RunScript. main maps the outcome to an
 * exit status: 0 for success, 1 for an error while playing and 2 for wrong usage.
 */
#include "drive/Script.hpp"
#include "engine/base/Number.hpp"
#include "engine/platform/Machine.hpp"
#include "engine/storage/DurableFile.hpp"
#include "support/Game.hpp"

#include <fstream>
#include <span>

namespace {

using Deepcall::Testing::Game;

constexpr int UsageError = 2;
constexpr std::string_view Usage = R"(Usage: drive [--seed N] [--state FILE.json] [--data DIR] SCRIPT
Plays the game without a display, as fast as it can.

  --seed N           the seed of the random draws (1)
  --state FILE.json  start from this game state, in the save's JSON form
  --data DIR         keep the save here, not in a temporary folder

A script has one command a line. Points are screen pixels (640 x 1136, y from the bottom).

  wait FRAMES            tap X Y             drag X1 Y1 X2 Y2 FRAMES
  key NAME FRAMES        text STRING         press NAME-OR-CAPTION
  walk CELL-X CELL-Y     clock SECONDS       shot FILE.png        dump FILE.json

  read         reads whatever is said until the world runs again
  crowd        gives the game the most of everything, to look at full screens
  open SCREEN  opens a screen that a townsperson would, such as CanvasHeroEmploy
  floor N X Y  goes straight to that cell of a fixed floor

The keys are up, down, left, right, space, backspace and enter.
)";

struct Command {
    Game::Options options;
    std::string stateFile;
    std::string scriptFile;
};

std::optional<Command> parse(std::span<char*> words) {
    Command command;
    // Takes options in pairs while more than two words are left, so the script name remains for
    // the end. `--seed 7 a.txt` is three words: one pair goes and one word stays.
    for (; words.size() > 2; words = words.subspan(2)) {
        const std::string_view option = words[0];
        const std::string_view value = words[1];
        if (option == "--state")
            command.stateFile = value;
        else if (option == "--data")
            command.options.dataFolder = value;
        else if (const auto seed = Engine::ParseNumber<std::uint64_t>(value); option == "--seed" && seed)
            command.options.seed = *seed;
        else
            return std::nullopt;
    }
    // Two words left mean an option without its script, and a leading dash means an option where
    // the script should be.
    if (words.size() != 1 || words[0][0] == '-')
        return std::nullopt;
    command.scriptFile = words[0];
    return command;
}

void prepareDataFolder(const std::string& folder) {
    // The folder is made first, because equivalent compares what is on disk. That way another
    // spelling of the path, or a link to the player's folder, is recognised too.
    std::filesystem::create_directories(folder);
    if (std::filesystem::equivalent(folder, Engine::Machine::DataFolder("Deepcall")))
        throw std::runtime_error(folder + " holds the player's own save");
}

void play(const Command& command, Game& game) {
    std::ifstream script(command.scriptFile);
    if (!script)
        throw std::runtime_error("cannot read " + command.scriptFile);
    if (!command.options.dataFolder.empty())
        prepareDataFolder(command.options.dataFolder);
    if (!command.stateFile.empty()) {
        const std::optional<std::string> state = Engine::DurableFile::Read(command.stateFile);
        // Parsing serves as a check here and its result is dropped; the text itself becomes the
        // save, which is written before the launch.
        if (!state || !Deepcall::GameData::FromJson(*state))
            throw std::runtime_error(command.stateFile + " is no game state");
        game.WriteSave(*state);
    }
    game.Launch();
    Drive::RunScript(script, game);
}

} // namespace

int main(int count, char** words) {
    if (count == 2 && std::string_view(words[1]) == "--help") {
        fmt::print("{}", Usage);
        return EXIT_SUCCESS;
    }
    const std::optional<Command> command = parse(std::span(words, static_cast<std::size_t>(count)).subspan(1));
    if (!command) {
        fmt::print(stderr, "{}", Usage);
        return UsageError;
    }

    // Lives outside the try block, so that its logged errors can still be printed after a script
    // has failed.
    Game game(command->options);
    int status = EXIT_SUCCESS;
    try {
        play(*command, game);
    } catch (const std::exception& error) {
        fmt::print(stderr, "drive: {}\n", error.what());
        status = EXIT_FAILURE;
    }
    // Logged errors are reported but leave the exit status as it is.
    for (const std::string& error : game.TakeErrors())
        fmt::print(stderr, "drive: the game logged: {}\n", error);
    return status;
}
