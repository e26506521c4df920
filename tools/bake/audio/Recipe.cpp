/*
 * Reads recipes line by line. In readLine a "sound" line begins a recipe and any other line adds a
 * layer to the latest one. Settings are name=value words, whose names are looked up in tables of
 * member pointers, so a further plain number needs just a field and a table entry. The helpers
 * throw a plain error that quotes the offending word, and ParseRecipes adds the file and line
 * number.
 */
#include "bake/audio/Recipe.hpp"

#include "bake/common/Text.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <sstream>
#include <stdexcept>

namespace Bake {
namespace {

template <class T>
using Table = std::map<std::string, T>;

const Table<Wave> Waves{{"sine", Wave::Sine},   {"triangle", Wave::Triangle}, {"square", Wave::Square},
                        {"saw", Wave::Saw},     {"bell", Wave::Bell},         {"metal", Wave::Metal},
                        {"noise", Wave::Noise}, {"crackle", Wave::Crackle}};
const Table<double Recipe::*> RecipeNumbers{{"level", &Recipe::level}, {"reverb", &Recipe::reverb}};
const Table<double Layer::*> LayerNumbers{{"at", &Layer::at},         {"length", &Layer::length},
                                          {"attack", &Layer::attack}, {"decay", &Layer::decay},
                                          {"gain", &Layer::gain},     {"repeat", &Layer::repeat},
                                          {"step", &Layer::step},     {"fade", &Layer::fade},
                                          {"drive", &Layer::drive},   {"q", &Layer::q}};
const Table<Glide Layer::*> Glides{
    {"pitch", &Layer::pitch}, {"low", &Layer::low}, {"band", &Layer::band}, {"high", &Layer::high}};
const Table<Wobble Layer::*> Wobbles{{"vibrato", &Layer::vibrato}, {"tremolo", &Layer::tremolo}};

void require(bool holds, std::string_view what, std::string_view word) {
    if (!holds) {
        throw std::runtime_error(fmt::format("{} \"{}\"", what, word));
    }
}

template <class T>
T lookUp(const Table<T>& table, const std::string& word) {
    require(table.contains(word), "unknown word", word);
    return table.at(word);
}

double number(std::string_view word) {
    // A word that is no number becomes NaN, so one test refuses it along with infinities.
    const double value = ToNumber(word).value_or(NAN);
    require(std::isfinite(value), "bad number", word);
    return value;
}

double amount(std::string_view word) {
    const double value = number(word);
    require(value >= 0, "negative amount", word);
    return value;
}

/// Hertz, or a note such as "A4", "F#6" or "Bb3".
double frequency(std::string_view word) {
    // A letter's place in this string is its distance from C in semitones: C is 0, E is 4, F is 5
    // and A is 9.
    constexpr std::string_view Octave = "C.D.EF.G.A.B";
    constexpr double ConcertA = 440;
    // A4 counted from C0: 4 * 12 + 9.
    constexpr double ConcertASemitone = 57;
    if (word.size() < 2 || word[0] < 'A' || word[0] > 'G') {
        // Zero is refused because valueAt in the synthesiser divides neighbouring frequencies of a
        // glide by one another.
        require(number(word) > 0, "bad frequency", word);
        return number(word);
    }
    // 1 for a sharp, -1 for a flat, otherwise 0; the octave starts one character later when there
    // is one. "Bb3" gives 3 * 12 + 11 - 1 = 46, eleven semitones below A4, or about 233 Hz.
    const int accidental = (word[1] == '#') - (word[1] == 'b');
    const double octave = number(word.substr(accidental == 0 ? 1 : 2));
    const double semitone = octave * 12 + static_cast<double>(Octave.find(word[0])) + accidental;
    return ConcertA * std::exp2((semitone - ConcertASemitone) / 12);
}

// `read` turns each item into a number and throws on those it does not allow, so frequencies and
// plain amounts can share this function.
std::vector<double> list(const std::string& text, std::string_view separator, double (*read)(std::string_view)) {
    std::vector<double> values;
    for (const std::string& item : Split(text, separator)) {
        values.push_back(read(item));
    }
    return values;
}

std::pair<std::string, std::string> splitSetting(const std::string& word) {
    // Cuts at the first equals sign; any later one stays in the value.
    const auto equals = word.find('=');
    require(equals != std::string::npos, "expected name=value, not", word);
    return {word.substr(0, equals), word.substr(equals + 1)};
}

void applySetting(Layer& layer, const std::string& word) {
    const auto [key, value] = splitSetting(word);
    if (key == "notes") {
        layer.notes = list(value, ",", frequency);
    } else if (Glides.contains(key)) {
        // "pitch=880>440" stores 880 and 440, to be glided through in that order.
        layer.*Glides.at(key) = list(value, ">", frequency);
    } else if (Wobbles.contains(key)) {
        const auto pair = list(value, ",", amount);
        // A depth below 1 keeps the factor 1 + swing above zero, so vibrato cannot stop or reverse
        // the wave and tremolo cannot flip its sign.
        require(pair.size() == 2 && pair[1] < 1, "expected a rate and a depth below 1 in", word);
        layer.*Wobbles.at(key) = {pair[0], pair[1]};
    } else {
        // The last table tried, so a name found in none of them ends here as an unknown word.
        layer.*lookUp(LayerNumbers, key) = amount(value);
    }
}

Layer readLayer(const std::string& wave, std::istream& words) {
    Layer layer{.wave = lookUp(Waves, wave)};
    for (std::string word; words >> word;) {
        applySetting(layer, word);
    }
    // The length defaults to 0, so this also catches a layer that gives none. The envelope divides
    // by the difference of the two.
    require(layer.length > layer.attack, "no length beyond the attack of", wave);
    require(layer.q > 0, "no q for", wave);
    // Comparing the two tests with != demands exactly one of pitch and notes. Noise is exempt
    // because its wave ignores the frequency.
    require(layer.wave == Wave::Noise || layer.pitch.empty() != layer.notes.empty(), "give pitch or notes to", wave);
    return layer;
}

Recipe readHeading(std::istream& words) {
    Recipe recipe;
    words >> recipe.name;
    // Digits pass as well as letters. The parameter is unsigned because isalnum is undefined for
    // negative values. The name becomes part of an output file's name, so separators and dots must
    // not get in.
    const auto isLetter = [](unsigned char c) { return std::isalnum(c) != 0; };
    require(!recipe.name.empty() && std::ranges::all_of(recipe.name, isLetter), "bad name", recipe.name);
    for (std::string word; words >> word;) {
        const auto [key, value] = splitSetting(word);
        // Uses number and not amount, because a level in decibels is usually negative.
        recipe.*lookUp(RecipeNumbers, key) = number(value);
    }
    return recipe;
}

void readLine(const std::string& line, std::vector<Recipe>& recipes) {
    std::istringstream words(line);
    std::string first;
    // Returns before the line is added to the text, so blank lines and comments leave a recipe's
    // text unchanged.
    if (!(words >> first) || first.starts_with('#')) {
        return;
    }
    if (first == "sound") {
        Recipe recipe = readHeading(words);
        // A repeated name would make two steps write the same file.
        require(std::ranges::count(recipes, recipe.name, &Recipe::name) == 0, "a second sound", recipe.name);
        recipes.push_back(std::move(recipe));
    } else {
        require(!recipes.empty(), "no sound begun before", first);
        recipes.back().layers.push_back(readLayer(first, words));
    }
    // Reached by heading and layer lines alike, once they have been read without error. By now the
    // back of the list is the recipe the line belongs to.
    recipes.back().text += line;
}

} // namespace

std::vector<Recipe> ParseRecipes(const std::string& text, const Path& file) {
    std::vector<Recipe> recipes;
    std::istringstream lines(text);
    int lineNumber = 1;
    for (std::string line; std::getline(lines, line); ++lineNumber) {
        try {
            readLine(line, recipes);
        } catch (const std::runtime_error& error) {
            throw SourceError(file, lineNumber, error.what());
        }
    }
    return recipes;
}

} // namespace Bake
