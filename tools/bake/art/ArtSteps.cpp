#include "bake/art/ArtSteps.hpp"

#include "bake/art/Atlas.hpp"
#include "bake/common/Parallel.hpp"

namespace Bake {
namespace {

using SharedLibrary = std::shared_ptr<const Library>;

Step atlasStep(const SharedLibrary& library, std::vector<SpritePlan> plans, const Path& folder, const Path& stem) {
    const Path picture = stem.string() + ".png", index = stem.string() + ".atlas";
    return {.outputs = {picture, index}, .run = [=, plans = std::move(plans)] {
                const auto atlas = PackAtlas(PaintSprites(plans, library->Colours()));
                if (!atlas)
                    throw SourceError(folder, "the sprites do not fit on one sheet");
                atlas->image.WritePng(picture);
                WriteFile(index, atlas->index);
            }};
}

Step tileStep(const SharedLibrary& library, std::vector<SpritePlan> plans, const Path& picture) {
    return {.outputs = {picture},
            .run = [=, plans = std::move(plans)] { LayOutTiles(plans, library->Colours()).WritePng(picture); }};
}

std::vector<Step> planFolder(const SharedLibrary& library, const std::string& folder, const Folders& folders) {
    std::vector<Step> steps;
    for (auto& [sheet, plans] : GroupBySheet(PlanSprites(*library, folder))) {
        std::string inputs = ReadFile(folders.sources / "art/palette.txt");
        for (const SpritePlan& plan : plans)
            inputs += plan.Describe();
        if (sheet.empty())
            steps.push_back(atlasStep(library, std::move(plans), folders.sources / "art" / folder,
                                      folders.output / "Images" / folder));
        else
            steps.push_back(tileStep(library, std::move(plans), folders.output / "Bundles" / (sheet + ".png")));
        steps.back().inputs = std::move(inputs);
    }
    return steps;
}

} // namespace

std::map<std::string, std::vector<SpritePlan>> GroupBySheet(std::vector<SpritePlan> plans) {
    std::map<std::string, std::vector<SpritePlan>> groups;
    for (SpritePlan& plan : plans)
        groups[plan.sheet].push_back(std::move(plan));
    return groups;
}

std::vector<Step> PlanArt(const Folders& folders) {
    const auto library = std::make_shared<const Library>(folders.sources / "art");
    std::vector<std::string> names;
    for (const auto& [name, roots] : library->Folders())
        names.push_back(name);
    std::vector<std::vector<Step>> byFolder(names.size());
    ParallelFor(names.size(), [&](std::size_t index) { byFolder[index] = planFolder(library, names[index], folders); });

    std::vector<Step> steps;
    for (std::vector<Step>& some : byFolder)
        std::ranges::move(some, std::back_inserter(steps));
    return steps;
}

} // namespace Bake
