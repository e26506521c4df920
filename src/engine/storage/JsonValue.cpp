/*
 * Turns JSON text into a tree of values and converts their stored digits on demand. The parser
 * reports events to a builder, which hangs each value under the innermost open container; a
 * refused event ends the parse without a result. Scalars are kept as text, so the conversions look
 * at the spelling and not at the kind.
 */
#include "engine/storage/JsonValue.hpp"

#include "engine/base/Number.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <utility>

namespace Engine::Json {
namespace {

using Kind = Value::Kind;

/// Builds the tree from the parser's events; answering false ends the parse.
class TreeBuilder final : public nlohmann::json::json_sax_t {
public:
    Value pRoot;

    bool null() override { return scalar(Kind::Null, {}); }
    bool boolean(bool value) override { return scalar(Kind::Bool, value ? "true" : "false"); }
    bool number_integer(std::int64_t value) override { return scalar(Kind::Number, std::to_string(value)); }
    bool number_unsigned(std::uint64_t value) override { return scalar(Kind::Number, std::to_string(value)); }
    bool string(std::string& value) override { return scalar(Kind::Text, std::move(value)); }
    bool binary(binary_t&) override { return false; }
    bool start_object(std::size_t) override { return open(Kind::Object); }
    bool start_array(std::size_t) override { return open(Kind::Array); }
    bool end_object() override { return close(); }
    bool end_array() override { return close(); }
    bool parse_error(std::size_t, const std::string&, const nlohmann::json::exception&) override { return false; }

    bool number_float(double, const std::string& token) override {
        // The parser hands over the token with the decimal point of the C locale.
        std::string digits = token;
        // Under a locale with a decimal comma, "1,5" becomes "1.5".
        std::ranges::replace(digits, ',', '.');
        return scalar(Kind::Number, std::move(digits));
    }

    bool key(std::string& name) override {
        mKey = std::move(name);
        return true;
    }

private:
    Value& add(Kind kind) {
        Value& value = mOpen.empty() ? pRoot : mOpen.back()->children.emplace_back();
        value.kind = kind;
        // Taking the key also clears it, so array elements have none: in {"a":[1]} the array gets
        // "a" and the 1 an empty key.
        value.key = std::exchange(mKey, {});
        return value;
    }

    bool scalar(Kind kind, std::string text) {
        add(kind).text = std::move(text);
        return true;
    }

    bool open(Kind kind) {
        mOpen.push_back(&add(kind));
        // Counts the container just opened: 32 levels pass and the 33rd ends the parse.
        return mOpen.size() <= Value::MaxDepth;
    }

    bool close() {
        mOpen.pop_back();
        return true;
    }

    // The path from the root to the innermost open container. The pointers into `children` stay
    // valid because a list grows only while its own container is innermost, when none of its
    // elements is open.
    std::vector<Value*> mOpen;
    std::string mKey;
};

template <class T>
bool convertNumber(std::string_view text, T& out) {
    const std::optional<T> value = ParseNumber<T>(text);
    // `out` is written only after both checks, so a failed conversion leaves it alone.
    if (!value || !std::isfinite(*value))
        return false;
    out = *value;
    return true;
}

} // namespace

std::optional<Value> Value::Parse(std::string_view json) {
    TreeBuilder builder;
    if (!nlohmann::json::sax_parse(json, &builder))
        return std::nullopt;
    // A member of a local is not moved by itself; without the move the whole tree would be copied.
    return std::move(builder.pRoot);
}

const Value* Value::Find(std::string_view name) const {
    // A linear search in which the first of duplicate keys wins: {"a":1,"a":2} gives 1.
    const auto found = std::ranges::find(children, name, &Value::key);
    return found == children.end() ? nullptr : &*found;
}

bool Value::Convert(bool& out) const {
    if (text != "true" && text != "false")
        return false;
    out = text == "true";
    return true;
}

bool Value::Convert(std::int64_t& out) const {
    return convertNumber(text, out);
}

bool Value::Convert(float& out) const {
    return convertNumber(text, out);
}

bool Value::Convert(double& out) const {
    return convertNumber(text, out);
}

} // namespace Engine::Json
