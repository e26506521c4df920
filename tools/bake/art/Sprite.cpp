/*
 * Makes sprites in two stages. PlanSprites walks a folder's elements in order and records a
 * SpritePlan for each instance and frame, with its drawing already built. PaintSprites then paints
 * the plans in parallel, from the plans and the palette alone. A plan points at its source element
 * in the Library, which must therefore outlive it.
 */
#include "bake/art/Sprite.hpp"

#include "bake/art/Colour.hpp"
#include "bake/art/Drawing.hpp"
#include "bake/common/Parallel.hpp"
#include "bake/common/Text.hpp"

#include <algorithm>
#include <fmt/format.h>
#include <set>

namespace Bake {
namespace {

constexpr int CellSize = 32;

/// A setting of a sprite, which it may inherit from the elements around it.
std::vector<double> setting(const Scope& scope, std::string_view name, std::vector<double> fallback) {
    // The fallback also fixes how many numbers the attribute must hold.
    std::vector<double> numbers = scope.Holder(name).Numbers(name, fallback.size());
    return numbers.empty() ? fallback : numbers;
}

class Collector {
public:
    explicit Collector(const Library& library) : mLibrary(library) {}

    // A group with an id is passed over with all it contains, so a sprite inside one is not
    // planned.
    void Visit(const Element& element, const Scope& outer) {
        if (element.tag == "sprite")
            outer.Enter(element, [&](const Scope& scope) { addFrames(scope); });
        else if (element.tag == "svg" || (element.tag == "g" && !element.Find("id")))
            outer.Enter(element, [&](const Scope& scope) {
                for (const Element& child : element.children)
                    Visit(child, scope);
            });
    }

    std::vector<SpritePlan> pPlans;

private:
    static std::string nameOf(const Scope& scope) {
        std::string name = scope.Attribute("name").value_or("");
        if (Split(name).size() != 1)
            scope.Source().Fail(fmt::format("<{}> needs a name of one word", scope.Source().tag));
        return name;
    }

    // Each reference in `frames` leads to an element whose children are the frames, and each
    // instance of a child yields one plan. Without `frames`, the sprite yields a single plan.
    void addFrames(const Scope& sprite) {
        const auto lists = Split(sprite.Holder("frames").Attribute("frames").value_or(""));
        if (lists.empty())
            add(sprite, "");
        for (const std::string& list : lists)
            for (const Element& frame : mLibrary.Resolve(list, sprite).children)
                sprite.Enter(frame, [&](const Scope& pose) {
                    // The sprite's element is wrapped again, with the frame's scope around it: its
                    // attributes are expanded with the frame's variables, yet still come before
                    // the frame's own. A frame named "walk" turns "Hero" into "Hero_walk".
                    add(Scope(sprite.Source(), &pose), frame.Find("name") ? '_' + nameOf(pose) : "");
                });
    }

    void add(const Scope& scope, const std::string& suffix) {
        const auto whole = [](double number) { return static_cast<int>(number); };
        SpritePlan plan{.source = &scope.Source()};
        const auto box = setting(scope, "box", {0, 0, CellSize, CellSize});
        plan.box = {whole(box[0]), whole(box[1]), whole(box[2]), whole(box[3])};
        // Fractions are cut off before this test, so a width of 0.5 counts as empty.
        if (plan.box.width <= 0 || plan.box.height <= 0)
            scope.Source().Fail("the box is empty");
        // The usual pivot is the middle: a box of -8 -8 16 24 gives (0, 4).
        const auto pivot = setting(scope, "pivot", {box[0] + box[2] / 2, box[1] + box[3] / 2});
        plan.pivotX = pivot[0];
        plan.pivotY = pivot[1];
        std::ranges::transform(setting(scope, "border", {0, 0, 0, 0}), plan.border.begin(), whole);
        plan.trim = setting(scope, "trim", {0})[0] != 0;
        plan.tight = setting(scope, "tight", {0})[0] != 0;

        const bool isSoft = setting(scope, "soft", {0})[0] != 0;
        const auto outline = scope.Holder("outline").Attribute("outline");
        plan.drawing = BuildDrawing(scope, isSoft, mLibrary);
        const char* usualOutline = isSoft ? "none" : "ink";
        // This has to follow BuildDrawing, whose result replaces the whole drawing.
        plan.drawing.outline = ResolveColour(outline.value_or(usualOutline), 0, scope, mLibrary.Colours()).pixel;

        plan.name = nameOf(scope) + suffix;
        // Names are unique across the folder, so a looped sprite needs a variable in its name.
        if (!mNames.insert(plan.name).second)
            scope.Source().Fail(fmt::format("the sprite \"{}\" is declared twice", plan.name));
        pPlans.push_back(std::move(plan));
    }

    const Library& mLibrary;
    std::set<std::string> mNames;
};

Sprite paint(const SpritePlan& plan, const Palette& palette) {
    const Image whole = Paint(plan.drawing, plan.box, palette);
    const Area visible = whole.Bounds();
    // An image with nothing visible is kept whole.
    const bool isCut = (plan.trim || plan.tight) && visible.width > 0;
    const Area kept = isCut ? visible : Area{0, 0, whole.Width(), whole.Height()};
    // The second pivot coordinate is measured up from the lower edge. With a box of 0 0 32 32, a
    // pivot of (16, 16) and a kept area of 8 4 16 20, the pivot becomes (16 - 8, 4 + 20 - 16) =
    // (8, 8). The rim, set only without `trim`, is then {8, 4, 8, 8}, the margins cut away.
    Sprite sprite{plan.name, whole.Cropped(kept), plan.pivotX - plan.box.x - kept.x,
                  plan.box.y + kept.y + kept.height - plan.pivotY, plan.border};
    if (isCut && !plan.trim)
        sprite.rim = {kept.x, kept.y, whole.Width() - kept.x - kept.width, whole.Height() - kept.y - kept.height};
    return sprite;
}

} // namespace

// The fields that shape the result are listed; `source` serves error messages and is left out.
std::string SpritePlan::Describe() const {
    return fmt::format("{} {} {} {} {} {} {} {} {} {} {}\n", name, box.x, box.y, box.width, box.height, pivotX, pivotY,
                       fmt::join(border, " "), trim, tight, drawing.Describe());
}

std::vector<SpritePlan> PlanSprites(const Library& library, const std::string& folder) {
    Collector collector(library);
    const Element outside;
    if (const auto roots = library.Folders().find(folder); roots != library.Folders().end())
        for (const Element& root : roots->second)
            collector.Visit(root, Scope(outside));
    return std::move(collector.pPlans);
}

std::vector<Sprite> PaintSprites(const std::vector<SpritePlan>& plans, const Palette& palette) {
    std::vector<Sprite> sprites(plans.size());
    // Each call writes only its own element of a vector that already has its full size, so the
    // calls need no lock and the order of the plans is kept.
    ParallelFor(plans.size(), [&](std::size_t index) {
        try {
            sprites[index] = paint(plans[index], palette);
        } catch (const std::runtime_error& error) {
            plans[index].source->Fail(error.what());
        }
    });
    return sprites;
}

} // namespace Bake
