#pragma once

#include "bake/common/Files.hpp"

#include <functional>
#include <span>

namespace Bake {

struct Folders {
    Path sources;
    Path output;
};

/// One piece of work. Steps run side by side, and only when `inputs` changed or an output is missing.
struct Step {
    /// The files that `run` writes, under Folders::output. Their folders exist by then.
    std::vector<Path> outputs;
    /// Everything that the outputs depend on: usually the text of the sources.
    std::string inputs;
    std::function<void()> run;
};

/// Lists the steps for one kind of asset. Like a step, it reports a bad source by throwing SourceError.
using Planner = std::vector<Step> (*)(const Folders&);

struct Outcome {
    int baked = 0;
    int upToDate = 0;
    std::vector<std::string> errors;
};

/// Brings the output folder up to date and removes what no source makes any more. What was made from what is kept
/// in "<output>.stamps"; another `toolVersion` makes everything anew.
Outcome BakeAll(std::span<const Planner> planners, const Folders& folders, std::string_view toolVersion);

} // namespace Bake
