/*
 * Reads the attributes of an element with variables that are looked up from the inside out. Enter
 * makes a scope for the element, and repeat multiplies it by the loops, then applies `default`,
 * `if` and `set` in that order before it calls the visitor. Values are kept as text; compute turns
 * them into numbers for a formula and back. Scopes hold their element and outer scope by address,
 * so one handed to a visitor must not be kept after the call.
 */
#include "bake/art/Scope.hpp"

#include "bake/art/Formula.hpp"
#include "bake/common/Text.hpp"

#include <algorithm>
#include <cmath>
#include <fmt/core.h>

namespace Bake {
namespace {

constexpr int DeepestNesting = 100;

/// "a,b,c", or the whole numbers of "1..4".
std::vector<std::string> listedValues(std::string_view list) {
    const std::size_t dots = list.find("..");
    // "1.5..3" gives 1, 2 and 3, because the start is cut to a whole number; "4..1" gives nothing,
    // and so no instance. Without a number on both sides of the dots, the text is split at commas.
    const auto first = ToNumber(list.substr(0, dots));
    const auto last = dots == list.npos ? std::nullopt : ToNumber(list.substr(dots + 2));
    if (!first || !last)
        return Split(list, ",");
    std::vector<std::string> values;
    for (auto value = static_cast<int>(*first); value <= *last; ++value)
        values.push_back(std::to_string(value));
    return values;
}

} // namespace

Scope::Scope(const Element& element, const Scope* outer)
    : mElement(element), mOuter(outer), mDepth(outer ? outer->mDepth + 1 : 0) {
    if (mDepth > DeepestNesting)
        element.Fail("a part uses itself");
}

void Scope::Enter(const Element& element, const std::function<void(const Scope&)>& visit) const {
    const Scope inner(element, this);
    // All loops are expanded here, before any has a value, so the range of one cannot use the
    // variable of another.
    inner.repeat(inner.bindings("for"), visit);
}

void Scope::repeat(std::vector<Binding> loops, const std::function<void(const Scope&)>& visit) const {
    Scope instance = *this;
    // Each call takes one loop off the list and runs the rest inside it: "x=1..2 y=1..3" makes six
    // instances, with y changing fastest.
    if (!loops.empty()) {
        const Binding loop = loops.front();
        loops.erase(loops.begin());
        instance.mVariables.push_back(loop);
        for (const std::string& value : listedValues(loop.second)) {
            instance.mVariables.back().second = value;
            instance.repeat(loops, visit);
        }
        return;
    }
    // A default yields to a loop variable and to a value from an outer scope.
    for (const Binding& binding : bindings("default"))
        if (!Variable(binding.first))
            instance.mVariables.push_back(binding);
    if (!instance.passesTest())
        return;
    // All values are worked out before the first is added, so "x={x+1}" reads the x from before
    // and then hides it.
    std::ranges::move(instance.bindings("set"), std::back_inserter(instance.mVariables));
    visit(instance);
}

std::vector<Scope::Binding> Scope::bindings(std::string_view attribute) const {
    std::vector<Binding> found;
    // Expansion comes before the split, so a formula may contain spaces, while a value that
    // expands to several words is cut up.
    for (const std::string& word : Split(Attribute(attribute).value_or(""))) {
        const std::size_t equals = word.find('=');
        if (equals == word.npos || equals == 0)
            mElement.Fail(fmt::format("\"{}\" in {} is not of the form name=value", word, attribute));
        found.emplace_back(word.substr(0, equals), word.substr(equals + 1));
    }
    return found;
}

bool Scope::passesTest() const {
    return std::ranges::all_of(bindings("if"), [&](const Binding& test) {
        // "kind!=1,2" is split at its "=", which leaves "kind!" as the name. An unset variable
        // fails a plain test and passes a negated one. Values are compared as text, so 1.0 does
        // not match 1.
        const bool negated = test.first.ends_with('!');
        const std::string* value = Variable(test.first.substr(0, test.first.size() - negated));
        return (value && std::ranges::count(listedValues(test.second), *value) > 0) != negated;
    });
}

const std::string* Scope::Variable(std::string_view name) const {
    for (auto variable = mVariables.rbegin(); variable != mVariables.rend(); ++variable)
        if (variable->first == name)
            return &variable->second;
    return mOuter ? mOuter->Variable(name) : nullptr;
}

const std::string& Scope::require(std::string_view name) const {
    const std::string* value = Variable(name);
    if (!value)
        mElement.Fail(fmt::format("the variable \"{}\" is not set", name));
    return *value;
}

std::string Scope::compute(std::string_view formula) const {
    // A value that is no number becomes NaN, which makes Evaluate answer none; an unset variable
    // fails earlier, in require.
    const auto value = Evaluate(formula, [&](std::string_view name) { return ToNumber(require(name)).value_or(NAN); });
    if (!value)
        mElement.Fail(fmt::format("{{{}}} cannot be worked out", formula));
    // Adding zero turns -0 into 0.
    return fmt::format("{:g}", std::round(*value * 1000) / 1000 + 0.0);
}

// With b = 3, "a$b-{b*2}" becomes "a3-6". Values put in are not expanded again.
std::string Scope::Expand(std::string_view text) const {
    const std::size_t start = text.find_first_of("${");
    if (start == text.npos)
        return std::string(text);
    const std::string before(text.substr(0, start));
    text.remove_prefix(start);
    if (text.starts_with('$') && !text.starts_with("${")) {
        const auto end = std::find_if_not(text.begin() + 1, text.end(), [](unsigned char c) { return isalnum(c); });
        return before + require({text.begin() + 1, end}) + Expand({end, text.end()});
    }
    const std::size_t open = text.find('{'), close = text.find('}');
    if (close == text.npos)
        mElement.Fail("a \"{\" is not closed");
    const std::string_view inner = text.substr(open + 1, close - open - 1);
    return before + (text.starts_with('$') ? require(inner) : compute(inner)) + Expand(text.substr(close + 1));
}

std::optional<std::string> Scope::Attribute(std::string_view name) const {
    const std::string* value = mElement.Find(name);
    return value ? std::optional(Expand(*value)) : std::nullopt;
}

std::vector<double> Scope::Numbers(std::string_view name, std::size_t count) const {
    const auto text = Attribute(name);
    if (!text)
        return {};
    const std::vector<std::string> words = Split(*text, " ,");
    std::vector<double> numbers;
    for (const std::string& word : words)
        if (const auto number = ToNumber(word))
            numbers.push_back(*number);
    // Both counts matter: "1 2 x" holds two numbers but three words.
    if (words.size() != count || numbers.size() != count)
        mElement.Fail(fmt::format("{}=\"{}\" must be {} number(s)", name, *text, count));
    return numbers;
}

double Scope::Number(std::string_view name, double fallback) const {
    const std::vector<double> numbers = Numbers(name, 1);
    return numbers.empty() ? fallback : numbers.front();
}

// Callers read the attribute from the scope returned, so it is expanded with the variables in
// force there.
const Scope& Scope::Holder(std::string_view name) const {
    return mElement.Find(name) || !mOuter ? *this : mOuter->Holder(name);
}

} // namespace Bake
