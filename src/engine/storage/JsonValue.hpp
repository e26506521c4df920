#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine::Json {

/// A parsed JSON text. Numbers keep their digits, so each is converted once, straight to the type that wants it.
struct Value {
    enum class Kind { Null, Bool, Number, Text, Array, Object };

    static constexpr std::size_t MaxDepth = 32;

    Kind kind = Kind::Null;
    std::string key;             ///< The name under which the enclosing object holds this value.
    std::string text;            ///< Of a scalar.
    std::vector<Value> children; ///< Of an array or an object, in the order of the text.

    /// None for a text that is not JSON or nests deeper than `MaxDepth`.
    static std::optional<Value> Parse(std::string_view json);

    const Value* Find(std::string_view name) const;

    /// False, with `out` unchanged, unless the whole of `text` spells a finite value of that type.
    bool Convert(bool& out) const;
    bool Convert(std::int64_t& out) const;
    bool Convert(float& out) const;
    bool Convert(double& out) const;
};

} // namespace Engine::Json
