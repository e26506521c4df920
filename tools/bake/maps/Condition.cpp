/*
 * Turns one word of a rule into a function that judges a Spot. ParseCondition tries the forms in
 * turn, with the tag test as the last resort, and reports bad words while parsing, through the
 * directive. The functions capture their parsed values and keep no state; chance and patches come
 * from Spot::Draw, a hash of seed, cell and salt, so the same map always gets the same answers.
 */
#include "bake/maps/Condition.hpp"

#include <cmath>

namespace Bake {
namespace {

/// How far the camera sees from the party, in cells.
constexpr int SightColumns = 6;
constexpr int SightRows = 10;
constexpr int PatchSize = 4;

// MapCompiler.cpp draws with salt 0, so these start at 1; a shared number would tie the draws to
// each other.
enum Salt : std::uint32_t { ChanceSalt = 1, PatchSalt };

/// The cells that a condition looks at, relative to the spot.
struct Reach {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

Reach parseReach(const Directive& directive, const std::string& where) {
    // The square takes in the diagonals and the cell itself.
    if (where == "beside")
        return {-1, -1, 1, 1};
    if (where == "sees")
        return {-SightColumns, -SightRows, SightColumns, SightRows};
    if (where.find_first_not_of("NESW") != std::string::npos)
        directive.Fail("unknown direction \"" + where + "\"");
    // Letters add up and opposites cancel: "NNE" looks at x + 1, y - 2. An empty text gives the
    // cell itself.
    const auto steps = [&](char way) { return static_cast<int>(std::ranges::count(where, way)); };
    const int x = steps('E') - steps('W');
    const int y = steps('S') - steps('N');
    return {x, y, x, y};
}

bool anyHas(const Spot& spot, Reach reach, Tags wanted) {
    for (int y = reach.top; y <= reach.bottom; ++y) {
        for (int x = reach.left; x <= reach.right; ++x) {
            if (spot.tags.Nearest(spot.x + x, spot.y + y) & wanted)
                return true;
        }
    }
    return false;
}

/// Smooth noise from 0 to 100, so that what it selects grows in clumps.
float patchNoise(const Spot& spot) {
    // The corners of a coarse lattice get random values and the cells between are blended. At x =
    // 6 the lattice column is 1 and `across` is 0.5, halfway between columns 1 and 2.
    const auto corner = [&](int x, int y) {
        const Spot lattice{spot.tags, spot.x / PatchSize + x, spot.y / PatchSize + y, spot.seed};
        return static_cast<float>(lattice.Draw(PatchSalt) % 100);
    };
    const float across = static_cast<float>(spot.x % PatchSize) / PatchSize;
    const float down = static_cast<float>(spot.y % PatchSize) / PatchSize;
    return std::lerp(std::lerp(corner(0, 0), corner(1, 0), across), std::lerp(corner(0, 1), corner(1, 1), across),
                     down);
}

Condition parseTagTest(const Directive& directive, const std::vector<std::string>& tagNames, std::string word) {
    const bool negated = word.starts_with('!');
    word.erase(0, negated);
    // A word without a colon gets one in front, so that Cut yields an empty direction and the
    // whole word as names.
    const auto [where, names] = Cut(word.find(':') == std::string::npos ? ":" + word : word, ':');
    Tags wanted = 0;
    for (const auto& name : Split(names, "|"))
        wanted |= TagOf(directive, tagNames, name);
    const Reach reach = parseReach(directive, where);
    // Several tags mean any of them; negated, the test holds only if none is found in the reach.
    return [=](const Spot& spot) { return anyHas(spot, reach, wanted) != negated; };
}

} // namespace

std::uint32_t Spot::Draw(std::uint32_t salt) const {
    std::uint32_t hash = seed;
    // The parts are mixed in one after another, so swapping x and y gives another number. Any
    // change here redraws every random choice on every map.
    for (const std::uint32_t part : {static_cast<std::uint32_t>(x), static_cast<std::uint32_t>(y), salt}) {
        hash = (hash ^ part) * 0x9E3779B1u;
        hash ^= hash >> 15;
        hash *= 0x85EBCA6Bu;
        hash ^= hash >> 13;
    }
    return hash;
}

Tags TagOf(const Directive& directive, const std::vector<std::string>& names, const std::string& name) {
    const auto found = std::ranges::find(names, name);
    if (found == names.end())
        directive.Fail("unknown tag \"" + name + "\"");
    // The position in the list is the bit: the third name gives 1 << 2 = 4.
    return Tags{1} << (found - names.begin());
}

Condition ParseCondition(const Directive& directive, const std::vector<std::string>& tagNames,
                         const std::string& word) {
    if (word.ends_with('%')) {
        const std::uint32_t chance = directive.Integer(Cut(word, '%').first);
        // For "30%" the draws 0 to 29 of 0 to 99 pass.
        return [=](const Spot& spot) { return spot.Draw(ChanceSalt) % 100 < chance; };
    }
    const auto [key, value] = Cut(word, '=');
    if (key == "patch") {
        return [level = directive.Integer(value)](const Spot& spot) { return patchNoise(spot) < level; };
    }
    if (key == "every") {
        // every=3 holds in columns 0, 3, 6 and so on; Integer refuses 0, which would divide by
        // zero here.
        return [step = directive.Integer(value)](const Spot& spot) { return spot.x % step == 0; };
    }
    if (key == "columns" || key == "rows") {
        const auto [from, to] = Cut(value, '-');
        return [first = directive.Integer(from), last = directive.Integer(to),
                place = key == "rows" ? &Spot::y : &Spot::x](const Spot& spot) {
            // Both ends belong to the range, and cells count from 0.
            return spot.*place >= first && spot.*place <= last;
        };
    }
    return parseTagTest(directive, tagNames, word);
}

} // namespace Bake
