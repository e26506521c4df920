/*
 * Plans the baking of maps and tile sheets, and draws a single map for viewing. PlanMaps loads the
 * levels at once, so a faulty source fails during planning, while compiling, painting and writing
 * wait in the steps' functions. Those functions hold copies of what they need, because the loop's
 * variables are gone by the time the list is returned.
 */
#include "bake/maps/MapSteps.hpp"

#include "bake/maps/MapCompiler.hpp"
#include "bake/maps/MapPicture.hpp"
#include "bake/maps/MapWriter.hpp"
#include "bake/maps/TileSheet.hpp"

#include <set>

namespace Bake {
namespace {

constexpr auto ThemeFolder = "maps/themes";

std::string textOf(const std::vector<Path>& files) {
    std::string text;
    for (const Path& file : files)
        text += ReadFile(file);
    return text;
}

Step mapStep(const Path& file, const MapSource& source, const Path& bundle) {
    const Path output = bundle / (source.name + ".map");
    // The text beside the output is what the map is made from: the level and its theme files. The
    // drawings are left out, as they shape the sheet but not the map.
    return {{output}, ReadFile(file) + textOf(source.theme.files), [=] {
                const auto bytes = WriteMapFile(CompileMap(source));
                WriteFile(output, std::string(bytes.begin(), bytes.end()));
            }};
}

} // namespace

std::vector<Step> PlanMaps(const Folders& folders) {
    const Path art = folders.sources / "art";
    const auto library = std::make_shared<const Library>(art);
    const std::string drawings = ReadFile(art / "palette.txt") + textOf(FindFiles(art / "Tiles", ".svg"));

    std::vector<Step> steps;
    std::set<Path> sheets;
    for (const Path& file : FindFiles(folders.sources / "maps", ".level")) {
        const MapSource source = MapSource::Load(file, folders.sources / ThemeFolder);
        // For example, `maps/forest/a.level` is baked to `Bundles/forest/a.map`.
        const Path bundle = folders.output / "Bundles" / file.parent_path().filename();
        steps.push_back(mapStep(file, source, bundle));
        const Path sheet = bundle / (source.theme.name + ".png");
        // Maps of one bundle with the same theme share a sheet. The first map's copy of the theme
        // serves them all, because a legend adds symbols and rules, and PaintTileSheet reads
        // neither.
        if (!sheets.insert(sheet).second)
            continue;
        steps.push_back({{sheet}, drawings + textOf(source.theme.files), [=, theme = source.theme] {
                             PaintTileSheet(theme, *library).WritePng(sheet);
                         }});
    }
    return steps;
}

void WriteMapPicture(const Path& sources, const std::string& name, const std::string& hiddenPattern, const Path& file) {
    const auto levels = FindFiles(sources / "maps", ".level");
    const auto level = std::ranges::find(levels, Path(name), &Path::stem);
    if (level == levels.end())
        throw SourceError(sources / "maps", "there is no map \"" + name + "\"");
    const MapSource source = MapSource::Load(*level, sources / ThemeFolder);
    std::string problem;
    const auto map = Deepcall::MapFile::Read(WriteMapFile(CompileMap(source)), problem);
    if (!map)
        throw SourceError(*level, problem);
    DrawMap(*map, PaintTileSheet(source.theme, Library(sources / "art")), hiddenPattern).WritePng(file);
}

} // namespace Bake
