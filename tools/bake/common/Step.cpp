/*
 * Bakes only what changed. BakeAll reads the stamps of the last run, lets the planners list their
 * steps, and compares each step's digest with the stamps of its outputs. Steps that differ run in
 * parallel; planning and bookkeeping stay on the calling thread. Errors are collected as text, so
 * one bad source does not stop the rest, and the new stamps are written last.
 */
#include "bake/common/Step.hpp"

#include "bake/common/Parallel.hpp"
#include "bake/common/Text.hpp"

#include <algorithm>
#include <fmt/core.h>
#include <map>

namespace Bake {
namespace {

/// For each baked file, the digest of what it was made from.
using Stamps = std::map<Path, std::string>;

Stamps readStamps(const Path& file, const Path& output) {
    Stamps stamps;
    // Without a stamp file there are no stamps, so every step with outputs is due.
    if (std::filesystem::exists(file))
        for (const std::string& line : Split(ReadFile(file), "\n"))
            if (const auto fields = Split(line, "\t"); fields.size() == 2)
                stamps[output / fields[0]] = fields[1];
    return stamps;
}

void writeStamps(const Path& file, const Path& output, const Stamps& stamps) {
    std::string text;
    for (const auto& [baked, digest] : stamps)
        text += fmt::format("{}\t{}\n", baked.lexically_relative(output).string(), digest);
    WriteFile(file, text);
}

std::string digestOf(std::string_view text) {
    return fmt::format("{:016x}", std::hash<std::string_view>{}(text));
}

bool isUpToDate(const Step& step, const std::string& digest, const Stamps& stamps) {
    // One missing or differing output makes the whole step due, since `run` writes them all.
    return std::ranges::all_of(step.outputs, [&](const Path& output) {
        const auto stamp = stamps.find(output);
        return stamp != stamps.end() && stamp->second == digest && std::filesystem::exists(output);
    });
}

/// The reason why `work` failed, or nothing.
std::string attempt(const std::function<void()>& work) {
    // An empty text stands for success, which is how the callers tell the two apart.
    try {
        work();
        return {};
    } catch (const std::exception& error) {
        return error.what();
    }
}

std::vector<Step> plan(std::span<const Planner> planners, const Folders& folders, std::vector<std::string>& errors) {
    std::vector<Step> steps;
    for (const Planner planner : planners) {
        // A planner that throws adds none of its steps; the others still add theirs.
        const std::string error = attempt([&] { std::ranges::move(planner(folders), std::back_inserter(steps)); });
        if (!error.empty())
            errors.push_back(error);
    }
    return steps;
}

/// Files that no step claims are removed, unless an error may have kept their step from being planned.
void settleLeftovers(const Stamps& before, Stamps& after, bool failed) {
    for (const auto& [file, digest] : before) {
        // emplace leaves entries of this run alone and carries over the old ones, so a later run
        // without errors still knows the file and can remove it.
        if (failed)
            after.emplace(file, digest);
        else if (!after.contains(file))
            std::filesystem::remove(file);
    }
}

} // namespace

Outcome BakeAll(std::span<const Planner> planners, const Folders& folders, std::string_view toolVersion) {
    // Appending "" and taking the parent drops a trailing slash: both "out" and "out/" give
    // "out.stamps", beside the folder and not in it.
    const Path stampFile = (folders.output / "").parent_path().string() + ".stamps";
    const Stamps before = readStamps(stampFile, folders.output);
    const std::string toolDigest = digestOf(toolVersion);

    Outcome outcome;
    Stamps after;
    std::vector<Step> due;
    for (Step& step : plan(planners, folders, outcome.errors)) {
        // The digest joins tool and inputs, so a change in either makes the step due.
        const std::string digest = toolDigest + digestOf(step.inputs);
        for (const Path& output : step.outputs) {
            std::filesystem::create_directories(output.parent_path());
            // This must come before the step is moved into `due`, which empties its outputs.
            after[output] = digest;
        }
        if (isUpToDate(step, digest, before))
            ++outcome.upToDate;
        else
            due.push_back(std::move(step));
    }

    std::vector<std::string> failures(due.size());
    // Each call writes only its own slot, so the threads need no lock.
    ParallelFor(due.size(), [&](std::size_t index) { failures[index] = attempt(due[index].run); });
    for (std::size_t index = 0; index < due.size(); ++index) {
        if (failures[index].empty()) {
            ++outcome.baked;
            continue;
        }
        outcome.errors.push_back(failures[index]);
        for (const Path& output : due[index].outputs)
            after[output] = "failed";
    }

    settleLeftovers(before, after, !outcome.errors.empty());
    writeStamps(stampFile, folders.output, after);
    return outcome;
}

} // namespace Bake
