/*
 * Builds the table of placeable objects at compile time, with one slot for each number below
 * Count. AllSlots first fills every slot with a numbered spare entry and then lays the real rows
 * over those at their kind's own number. The lists by kind take one column each from the result,
 * spare slots included, while Orders names only the real rows, in the order they are written.
 */
#include "masterdata/Addon.hpp"

#include "masterdata/Resource.hpp"
#include "masterdata/Table.hpp"

#include <algorithm>
#include <array>

namespace Master::Addon {
namespace {

using enum Type;
using enum Resource::Type;
using Cat = Category;
using Layer = SettingLayer;

// The real rows fill these members by position. Swapping two of one type, such as stack and price,
// would still compile and mix up their values.
struct Row {
    Type kind;
    // Not unique: the high and the low form of a wall share one key, as WallStucco and
    // WallStuccoShort do. Only the kind tells rows apart for certain.
    std::string_view key;
    std::string_view name;
    Category category;
    std::int64_t stack;
    std::int64_t price;
    // Among the real rows this is true for exactly those on Layer::Floor, which includes Farm.
    // Spare slots are passable too.
    bool passable;
    SettingLayer layer;
    // Given separately from the ingredients and not always one of them: Bed has Yarn here but is
    // made of Log and Stringy.
    Item::Kind unlockKey;
    Size size;
    std::string_view detail;
    int gold;
    // This only refers to its elements. Copying a row into AllSlots does not copy them; they last
    // because RealRows is a constant at namespace scope.
    std::initializer_list<Ingredient> ingredients;
};

// clang-format off
constexpr Row RealRows[]{
  // kind             key            name              category        stack price passable
    {WoodenChest,     "WoodenChest", "木箱",           Cat::Container,    1,  100, false,
     Layer::FloorOver, Log, {1, 1}, "家に設置するとアイテムを保管できる", 200,
     {{Log, 4}, {Stringy, 2}}},
    {WallStucco,      "WallStucco",  "漆喰の壁：高",   Cat::Wall,        50,    8, false,
     Layer::Wall, Log, {1, 1}, "漆喰の壁", 15,
     {{Log, 2}, {Stringy, 1}}},
    {WallStuccoShort, "WallStucco",  "漆喰の壁：低",   Cat::WallShort,   50,    8, false,
     Layer::Wall, Log, {1, 1}, "漆喰の壁", 15,
     {{Log, 2}, {Stringy, 1}}},
    {FenceWood,       "FenceWood",   "木の柵",         Cat::Fence,       50,    5, false,
     Layer::Wall, Log, {1, 1}, "木の柵", 10,
     {{Log, 1}}},
    {WallStone,       "WallStone",   "石の壁：高",     Cat::Wall,        50,   10, false,
     Layer::Wall, Stone, {1, 1}, "石の壁", 20,
     {{Stone, 2}, {Log, 1}}},
    {WallStoneShort,  "WallStone",   "石の壁：低",     Cat::WallShort,   50,   10, false,
     Layer::Wall, Stone, {1, 1}, "石の壁", 20,
     {{Stone, 2}, {Log, 1}}},
    {WallBrick,       "WallBrick",   "レンガの壁：高", Cat::Wall,        50,   10, false,
     Layer::Wall, Clay, {1, 1}, "レンガの壁", 30,
     {{Clay, 2}, {Stringy, 1}}},
    {WallBrickShort,  "WallBrick",   "レンガの壁：低", Cat::WallShort,   50,   10, false,
     Layer::Wall, Clay, {1, 1}, "レンガの壁", 30,
     {{Clay, 2}, {Stringy, 1}}},
    {WallBone,        "WallBone",    "骨の壁：高",     Cat::Wall,        50,   20, false,
     Layer::Wall, DurableBone, {1, 1}, "骨の壁", 50,
     {{DurableBone, 1}, {Log, 1}, {Stringy, 1}}},
    {WallBoneShort,   "WallBone",    "骨の壁：低",     Cat::WallShort,   50,   20, false,
     Layer::Wall, DurableBone, {1, 1}, "骨の壁", 50,
     {{DurableBone, 1}, {Log, 1}, {Stringy, 1}}},
    {WallStone2,      "WallStone2",  "石の壁：高",     Cat::Wall,        50,   50, false,
     Layer::Wall, Stone, {1, 1}, "石の立派な壁", 100,
     {{Stone, 10}, {Clay, 5}}},
    {WallStone2Short, "WallStone2",  "石の壁：低",     Cat::WallShort,   50,   50, false,
     Layer::Wall, Stone, {1, 1}, "石の立派な壁", 100,
     {{Stone, 10}, {Clay, 5}}},
    {FloorTile,       "FloorTile",   "タイルの床",     Cat::Floor,       50,    5, true,
     Layer::Floor, Log, {1, 1}, "タイルの床", 10,
     {{Log, 1}, {Stringy, 1}}},
    {FloorWood,       "FloorWood",   "木の床",         Cat::Floor,       50,    6, true,
     Layer::Floor, Log, {1, 1}, "木の床", 10,
     {{Log, 2}, {Stringy, 1}}},
    {FloorStone,      "FloorStone",  "石の床",         Cat::Floor,       50,    8, true,
     Layer::Floor, Stone, {1, 1}, "石の荒い床", 15,
     {{Stone, 1}, {Stringy, 1}}},
    {FloorStone2,     "FloorStone2", "石の床",         Cat::Floor,       50,   10, true,
     Layer::Floor, Stone, {1, 1}, "石の綺麗な床", 15,
     {{Stone, 1}, {Stringy, 2}}},
    {Bed,             "Bed",         "ベッド",         Cat::Other,        1,  150, false,
     Layer::FloorOver, Yarn, {1, 1}, "寝るとHPとMPが完全回復する", 300,
     {{Log, 10}, {Stringy, 3}}},
    {Farm,            "Farm",        "畑",             Cat::Other,       10,   80, true,
     Layer::Floor, Clay, {1, 1}, "種を植えると植物が育つ", 100,
     {{Clay, 4}}},
    {Kitchen,         "Kitchen",     "調理台",         Cat::Other,        1,  300, false,
     Layer::FloorOver, Stone, {2, 2}, "料理を作れる", 500,
     {{Stone, 15}, {Log, 10}}},
    {MemoryBook,      "MemoryBook",  "冒険の書",       Cat::Other,        1,  500, false,
     Layer::FloorOver, ThinLeather, {2, 2}, "ミッションの達成状況を確認できる", 400,
     {{ThinLeather, 5}, {Yarn, 1}, {Log, 4}}},
};
// clang-format on

constexpr Type BlockStarts[]{WoodenChest, WallStucco, FloorTile, Bed};
// Numbers within a block run from 0 to 199. A longer block would index past SpareTexts, which a
// constant expression does not allow, so the build would stop.
constexpr int LargestBlock = 200;

/// A spare slot is called "d" and its number within its block, in at least two digits.
constexpr auto SpareTexts = [] {
    // Five characters hold the "d", up to three digits and a closing zero. That zero comes from
    // the empty braces, and the views made from these texts need it to find their end.
    std::array<std::array<char, 5>, LargestBlock> texts{};
    for (int number = 0; number < LargestBlock; ++number) {
        char* out = texts[number].data();
        *out++ = 'd';
        // Starting at 10 gives small numbers their leading zero: 7 becomes "d07", while 123 starts
        // at 100 and becomes "d123".
        for (int digit = number < 100 ? 10 : 100; digit > 0; digit /= 10)
            *out++ = static_cast<char>('0' + number / digit % 10);
    }
    return texts;
}();

constexpr auto AllSlots = [] {
    List<Row, Count> slots{};
    // The number is the distance from the start of the block, and real slots count as well. A
    // spare slot 12 places after Bed is "d12", however many real ones lie between. Giving a spare
    // slot a real row therefore renames none of the others.
    for (int slot = 0, number = 0; slot < Count; ++slot, ++number) {
        if (std::ranges::count(BlockStarts, Type{slot}) > 0)
            number = 0;
        const std::string_view text = SpareTexts[number].data();
        // Members not named here are value-initialised: stack, price and gold are 0 and the
        // ingredient list is empty. The three texts are views into SpareTexts, which has to
        // outlive them.
        slots.values[slot] = {.kind = Type{slot}, .key = text, .name = text, .passable = true, .detail = text};
    }
    // This has to follow the loop above, which would otherwise overwrite the real rows. Their
    // order does not matter here, but of two rows with one kind the later would win.
    for (const Row& row : RealRows)
        slots.values[static_cast<int>(row.kind)] = row;
    return slots;
}();

constexpr const auto& Rows = AllSlots.values;

} // namespace

constexpr PerKind<std::string_view> Names = Pick{Rows, &Row::key};
// Different kinds may show the same name: FloorStone and FloorStone2 are both 石の床 and differ in
// their details.
constexpr PerKind<std::string_view> LocNames = Pick{Rows, &Row::name};
constexpr PerKind<Category> Categories = Pick{Rows, &Row::category};
// A spare slot has a stack size of 0, so code that divides by this must not be given one.
constexpr PerKind<std::int64_t> Stacknum = Pick{Rows, &Row::stack};
constexpr PerKind<std::int64_t> SellPirce = Pick{Rows, &Row::price};
constexpr PerKind<bool> Passable = Pick{Rows, &Row::passable};
constexpr PerKind<SettingLayer> SettingLayers = Pick{Rows, &Row::layer};
constexpr PerKind<Item::Kind> UnlockKeys = Pick{Rows, &Row::unlockKey};
constexpr PerKind<Size> CellSizes = Pick{Rows, &Row::size};
constexpr PerKind<std::string_view> Details = Pick{Rows, &Row::detail};
// A recipe joins two members, so a function builds it where the other columns name a single
// member. Spare slots get one with no gold and no ingredients.
constexpr PerKind<Recipe> MakeRes = Pick{Rows, [](const Row& row) { return Recipe{row.gold, row.ingredients}; }};

// The length must match the number of real rows. One row more would write past the end and stop
// the build; one fewer would leave a last entry of value zero, which would pass for a real kind.
constexpr List<Type, 20> Orders = [] {
    List<Type, 20> orders{};
    std::ranges::transform(RealRows, orders.values, &Row::kind);
    return orders;
}();

} // namespace Master::Addon
