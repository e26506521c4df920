/*
 * Command line of the asset baker: run() picks one of three jobs by the first word and the number
 * of arguments, and main() turns exceptions into a message. The exit code is 0 on success, 1 when
 * baking fails and 2 when the arguments fit no job.
 */
#include "bake/art/ArtSteps.hpp"
#include "bake/art/ContactSheet.hpp"
#include "bake/audio/AudioSteps.hpp"
#include "bake/common/Step.hpp"
#include "bake/maps/MapSteps.hpp"

#include <fmt/core.h>

namespace {

using namespace Bake;

constexpr auto Usage = "usage: bake all <output folder>\n"
                       "       bake sheet <atlas> [name pattern] <picture.png>\n"
                       "       bake map <name> [pattern of hidden layers] <picture.png>\n";

/// Each kind of asset contributes its steps here.
constexpr Planner Planners[] = {
    PlanAudio,
    PlanArt,
    PlanMaps,
};

int bakeAll(const Folders& folders) {
    // On Linux this path is the running program, so BakeAll also receives the tool's own bytes.
    const Outcome outcome = BakeAll(Planners, folders, ReadFile("/proc/self/exe"));
    for (const std::string& error : outcome.errors)
        fmt::print(stderr, "bake: {}\n", error);
    fmt::print("{} baked, {} up to date\n", outcome.baked, outcome.upToDate);
    return outcome.errors.empty() ? 0 : 1;
}

// Each branch checks the count before it reads an argument, so an empty list falls through to the
// usage text.
int run(const std::vector<std::string>& arguments) {
    const Path sources = DEEPCALL_ASSET_SOURCES;
    if (arguments.size() == 2 && arguments[0] == "all")
        return bakeAll({sources, arguments[1]});
    if ((arguments.size() == 3 || arguments.size() == 4) && arguments[0] == "sheet") {
        // Without a pattern the empty expression is used, which is found in every name. The
        // picture is the last argument either way.
        WriteContactSheet(sources / "art", arguments[1], arguments.size() == 4 ? arguments[2] : "", arguments.back());
        return 0;
    }
    if ((arguments.size() == 3 || arguments.size() == 4) && arguments[0] == "map") {
        WriteMapPicture(sources, arguments[1], arguments.size() == 4 ? arguments[2] : "_construct", arguments.back());
        return 0;
    }
    fmt::print(stderr, "{}", Usage);
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    try {
        // Starts at argv + 1 to leave out the program's name.
        return run({argv + 1, argv + argc});
    } catch (const std::exception& error) {
        fmt::print(stderr, "bake: {}\n", error.what());
        return 1;
    }
}
