/*
 * Checks an uploaded layout and rewrites it as a visit's list in one pass. A `Reader` serves one
 * text: `Items` takes the outer object and hands each entry to `object`, which reads its keys and
 * passes their values on to `value`, `list` and `number`. All of them move the same position `mAt`
 * forward and append to `mOut` what they have taken. The first thing that does not fit throws, so
 * a half-written answer never reaches the caller. Keys keep the order they came in, and spaces
 * between tokens are dropped.
 */
#include "server/rules/Layout.hpp"

#include "masterdata/Acc.hpp"
#include "masterdata/Addon.hpp"
#include "masterdata/Armor.hpp"
#include "masterdata/Enemy.hpp"
#include "masterdata/EquipProperty.hpp"
#include "masterdata/Helm.hpp"
#include "masterdata/Legs.hpp"
#include "masterdata/Resource.hpp"
#include "masterdata/Weapon.hpp"
#include "server/rules/Refusal.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <limits>
#include <vector>

namespace Market::Layout {
namespace {

using Category = Master::Item::Category;

/// The home map, in cells.
constexpr int HomeSide = 100;
/// Objects share a cell only on different layers, so no more than this many are saved at one cell.
constexpr int ObjectsPerCell = 5;
/// Of equipment.
constexpr int SoulSlots = 4;
/// The game keeps its stacks below it.
constexpr std::int64_t StackLimit = std::int64_t{1} << 62;
constexpr std::int64_t IntMin = std::numeric_limits<int>::min();
constexpr std::int64_t IntMax = std::numeric_limits<int>::max();

// Each value is both an index into `KeyNames` and a bit number in `seen`, so the two orders must
// agree, and Lv must stay the first of the equipment's keys.
enum Key { Tp, Id, Cn, X, Y, Lv, Blv, Sn, So, Pk, Pv, KeyCount };

/// In the order the game writes them. The first five belong to every object, the rest to equipment alone.
constexpr std::array<std::string_view, KeyCount> KeyNames{"tp",  "id", "cn", "x",  "y", "lv",
                                                          "blv", "sn", "so", "pk", "pv"};
// With Lv at 5 and KeyCount at 11, the masks are 31 (bits 0 to 4) and 2016 (bits 5 to 10).
constexpr unsigned EveryObject = (1U << Lv) - 1;
constexpr unsigned EquipmentOnly = ((1U << KeyCount) - 1) & ~EveryObject;

/// How many models the category's table has.
int modelsOf(std::int64_t category) {
    switch (Category(category)) {
    case Category::Gold: return 1;
    case Category::Soul: return Master::Enemy::Count;
    case Category::Resource: return Master::Resource::Count;
    case Category::Addon: return Master::Addon::Count;
    case Category::Weapon: return Master::Weapon::Count;
    case Category::Helm: return Master::Helm::Count;
    case Category::Armor: return Master::Armor::Count;
    case Category::Legs: return Master::Legs::Count;
    case Category::Acc: return Master::Acc::Count;
    // Leaves no id that passes, as an id must be below this count.
    default: return 0;
    }
}

// Holds only while the equipment categories are numbered in one run from Weapon to Acc.
bool isEquipment(std::int64_t category) {
    return category >= static_cast<int>(Category::Weapon) && category <= static_cast<int>(Category::Acc);
}

void require(bool condition) {
    Require(condition, Result::NotAHome);
}

/// Reads the text front to back and writes the visit's form as it goes.
class Reader {
public:
    explicit Reader(std::string_view text) : mText(text) {}

    std::string Items() {
        take('{');
        require(key() == "items");
        take('[');
        mOut += '[';
        if (!next(']')) {
            do
                object();
            while (next(','));
            take(']');
        }
        mOut += ']';
        take('}');
        skipSpace();
        // Only white space may follow the closing brace.
        require(mAt == mText.size());
        return std::move(mOut);
    }

private:
    void object() {
        // The list's opening bracket is already in `mOut`, so a size above 1 means that an object
        // came before.
        if (mOut.size() > 1)
            mOut += ',';
        take('{');
        mOut += '{';
        std::array<std::int64_t, KeyCount> values{};
        unsigned seen = 0;
        do {
            const std::string_view name = key();
            const auto found = std::ranges::find(KeyNames, name);
            require(found != KeyNames.end());
            const auto index = static_cast<std::size_t>(found - KeyNames.begin());
            // A repeated key would be copied twice, while the checks below saw only its last
            // value.
            require(!(seen & (1U << index)));
            seen |= 1U << index;
            // After the first key `seen` holds that key's bit alone; more bits mean that a comma
            // is due.
            if (seen != 1U << index)
                mOut += ',';
            mOut += '"';
            mOut += name;
            mOut += "\":";
            values[index] = value(static_cast<Key>(index));
        } while (next(','));
        take('}');
        mOut += '}';

        // These checks wait for the closing brace because the keys may come in any order: the
        // range of the id depends on the category, and the cell on both coordinates.
        require((seen & EveryObject) == EveryObject);
        require((seen & EquipmentOnly) == (isEquipment(values[Tp]) ? EquipmentOnly : 0));
        require(values[Id] >= 0 && values[Id] < modelsOf(values[Tp]));
        // `value` answers the length of a list, so this demands as many entries in one as in the
        // other. Objects that are not equipment have neither, and both are still 0.
        require(values[Pk] == values[Pv]);
        // An object at x 2, y 5 counts in cell 205. `value` has already held both coordinates to 0
        // to 99, so the index stays below 10,000.
        const auto cell = static_cast<std::size_t>(values[X] * HomeSide + values[Y]);
        require(++mPerCell[cell] <= ObjectsPerCell);
    }

    /// Answers the number, or of a list its length.
    std::int64_t value(Key key) {
        switch (key) {
        case Tp: return number(static_cast<int>(Category::Gold), static_cast<int>(Category::Acc));
        case Id: return number(0, IntMax);
        case Cn: return number(0, StackLimit - 1);
        case X:
        case Y: return number(0, HomeSide - 1);
        case Lv:
        case Blv: return number(IntMin, IntMax);
        case Sn: return number(0, SoulSlots);
        case So: return list(SoulSlots, 0, Master::Enemy::Count - 1);
        case Pk: return list(Master::EquipProperty::Count, 0, Master::EquipProperty::Count - 1);
        case Pv:
            return list(Master::EquipProperty::Count, std::numeric_limits<std::int64_t>::min(),
                        std::numeric_limits<std::int64_t>::max());
        case KeyCount: break;
        }
        throw Refusal{Result::NotAHome};
    }

    std::int64_t list(std::int64_t longest, std::int64_t least, std::int64_t most) {
        take('[');
        mOut += '[';
        std::int64_t length = 0;
        if (!next(']')) {
            do {
                // Counted before the entry is read, so an overlong list is refused at its first
                // entry too many.
                require(++length <= longest);
                if (length > 1)
                    mOut += ',';
                number(least, most);
            } while (next(','));
            take(']');
        }
        mOut += ']';
        return length;
    }

    /// A whole number as the game writes it: no fraction, no exponent.
    std::int64_t number(std::int64_t least, std::int64_t most) {
        skipSpace();
        const char* first = mText.data() + mAt;
        const char* last = mText.data() + mText.size();
        std::int64_t number = 0;
        const auto [end, error] = std::from_chars(first, last, number);
        // Parsing stops at the first character that is no digit, so 1.5 would pass as 1 without
        // the look at what follows. A number too large for 64 bits sets `error` and is refused
        // too.
        require(error == std::errc() && (end == last || std::string_view(".eE").find(*end) == std::string_view::npos));
        const char* digits = first + (*first == '-' ? 1 : 0);
        // Refuses leading zeros, which `from_chars` accepts: 0 has one digit and passes, 007 has
        // three and does not.
        require(*digits != '0' || end - digits == 1);
        require(number >= least && number <= most);
        // Copies the characters as they were read, in quotes: 7 becomes "7".
        mOut += '"';
        mOut.append(first, end);
        mOut += '"';
        mAt = static_cast<std::size_t>(end - mText.data());
        return number;
    }

    /// A key as the game writes it, which needs no escaping, and its colon.
    std::string_view key() {
        take('"');
        // Stops at a backslash as well, so a key with an escape is refused rather than decoded.
        // The name returned is a view into the text, not a copy.
        const std::size_t end = mText.find_first_of("\"\\", mAt);
        require(end != std::string_view::npos && mText[end] == '"');
        const std::string_view name = mText.substr(mAt, end - mAt);
        mAt = end + 1;
        take(':');
        return name;
    }

    void take(char c) { require(next(c)); }

    /// Takes `c` when it comes next.
    bool next(char c) {
        skipSpace();
        if (mAt < mText.size() && mText[mAt] == c) {
            ++mAt;
            return true;
        }
        return false;
    }

    void skipSpace() {
        while (mAt < mText.size() && std::string_view(" \t\n\r").find(mText[mAt]) != std::string_view::npos)
            ++mAt;
    }

    std::string_view mText;
    std::size_t mAt = 0;
    std::string mOut;
    std::vector<unsigned char> mPerCell = std::vector<unsigned char>(HomeSide * HomeSide);
};

} // namespace

std::string VisitFormOf(std::string_view layout) {
    return Reader(layout).Items();
}

} // namespace Market::Layout
