#include "server/rules/Homes.hpp"

#include "engine/storage/JsonValue.hpp"
#include "server/rules/Accounts.hpp"

#include <algorithm>
#include <array>

namespace Market::Homes {
namespace {

using Engine::Json::Value;

enum class Shape { Number, OptionalNumber, OptionalList };

struct Field {
    std::string_view key;
    Shape shape;
};

/// Of a placed object. The optional ones describe equipment.
constexpr std::array Fields{
    Field{"tp", Shape::Number},          Field{"id", Shape::Number},         Field{"cn", Shape::Number},
    Field{"x", Shape::Number},           Field{"y", Shape::Number},          Field{"lv", Shape::OptionalNumber},
    Field{"blv", Shape::OptionalNumber}, Field{"sn", Shape::OptionalNumber}, Field{"so", Shape::OptionalList},
    Field{"pk", Shape::OptionalList},    Field{"pv", Shape::OptionalList},
};

bool isWholeNumber(const Value& value) {
    std::int64_t number = 0;
    return value.kind == Value::Kind::Number && value.Convert(number);
}

bool isListOf(const Value& value, bool (*isElement)(const Value&)) {
    return value.kind == Value::Kind::Array && std::ranges::all_of(value.children, isElement);
}

bool isPlacedObject(const Value& object) {
    std::size_t known = 0;
    for (const auto& [key, shape] : Fields) {
        const Value* value = object.Find(key);
        if (!value && shape != Shape::Number)
            continue;
        if (!value || !(shape == Shape::OptionalList ? isListOf(*value, isWholeNumber) : isWholeNumber(*value)))
            return false;
        ++known;
    }
    return known == object.children.size();
}

Value placedObjectsOf(std::string_view layout) {
    Value root = Value::Parse(layout).value_or(Value{});
    Require(root.children.size() == 1 && root.Find("items") && isListOf(root.children[0], isPlacedObject));
    return std::move(root.children[0]);
}

void writeAsText(Engine::Json::Writer& out, const Value& value) {
    if (value.kind == Value::Kind::Number)
        return out.Text(value.text);
    const bool isObject = value.kind == Value::Kind::Object;
    out.Open(isObject ? '{' : '[');
    for (const Value& child : value.children) {
        if (isObject)
            out.Key(child.key);
        writeAsText(out, child);
    }
    out.Close(isObject ? '}' : ']');
}

} // namespace

void Upload(const Call& call) {
    // Progress and wealth must be well formed, but no reply tells them, so they are not kept.
    for (const auto key : {"mf", "fl", "gd", "gm"})
        call.query.Number(key);
    const std::int64_t portrait = call.query.Number("avt");
    const std::string& layout = call.query.Text("ld");
    placedObjectsOf(layout);
    Accounts::KeepHomeBytes(call, std::ssize(layout));
    call.database.Run("UPDATE users SET portrait = ? WHERE id = ?", portrait, call.caller);
    call.database.Run("INSERT OR REPLACE INTO homes VALUES (?, ?)", call.caller, layout);
}

void Visit(const Call& call) {
    Rows home = call.database.Select(
        R"(SELECT IFNULL(layout, '{"items":[]}') FROM users LEFT JOIN homes ON owner = id WHERE id = ?)",
        call.query.Number("si"));
    Require(home.Next());
    call.reply.Key("items");
    writeAsText(call.reply, placedObjectsOf(home.Text(0)));
}

} // namespace Market::Homes
