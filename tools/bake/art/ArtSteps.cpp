/*
 * Plans one atlas step for each art folder with sprites. PlanArt() loads the library once and
 * plans the folders in parallel; the painting and packing wait until a step is run.
 */
#include "bake/art/ArtSteps.hpp"

#include "bake/art/Atlas.hpp"
#include "bake/common/Parallel.hpp"

namespace Bake {
namespace {

using SharedLibrary = std::shared_ptr<const Library>;

Step atlasStep(const SharedLibrary& library, std::vector<SpritePlan> plans, const Path& folder, const Path& stem) {
    const Path picture = stem.string() + ".png", index = stem.string() + ".atlas";
    // The step runs after planning has returned, so it holds copies and its own share of the
    // library, and no references.
    return {.outputs = {picture, index}, .run = [=, plans = std::move(plans)] {
                const auto atlas = PackAtlas(PaintSprites(plans, library->Colours()));
                if (!atlas)
                    throw SourceError(folder, "the sprites do not fit on one sheet");
                atlas->image.WritePng(picture);
                WriteFile(index, atlas->index);
            }};
}

std::optional<Step> planFolder(const SharedLibrary& library, const std::string& folder, const Folders& folders) {
    std::vector<SpritePlan> plans = PlanSprites(*library, folder);
    if (plans.empty())
        return std::nullopt;
    // The palette is part of the inputs of every atlas, so a changed colour changes them all. The
    // plans are described here, before they are moved into the step.
    std::string inputs = ReadFile(folders.sources / "art/palette.txt");
    for (const SpritePlan& plan : plans)
        inputs += plan.Describe();
    Step step =
        atlasStep(library, std::move(plans), folders.sources / "art" / folder, folders.output / "Images" / folder);
    step.inputs = std::move(inputs);
    return step;
}

} // namespace

std::vector<Step> PlanArt(const Folders& folders) {
    const auto library = std::make_shared<const Library>(folders.sources / "art");
    std::vector<std::string> names;
    for (const auto& [name, roots] : library->Folders())
        names.push_back(name);
    // Each task writes only its own slot, so no lock is needed and the steps keep the library's
    // order whichever task ends first.
    std::vector<std::optional<Step>> byFolder(names.size());
    ParallelFor(names.size(), [&](std::size_t index) { byFolder[index] = planFolder(library, names[index], folders); });

    std::vector<Step> steps;
    for (std::optional<Step>& step : byFolder)
        if (step)
            steps.push_back(std::move(*step));
    return steps;
}

} // namespace Bake
