#pragma once

#include "engine/storage/JsonValue.hpp"
#include "engine/storage/JsonWriter.hpp"

#include <concepts>
#include <memory>
#include <type_traits>
#include <utility>

/// JSON for plain records. A record lists its fields once, for reading and for writing:
///
///     void Fields(auto& field) {
///         field("id", id);
///         field("items", items);
///     }
///
/// A field is a bool, an integer, an enumeration (as its number), a float, a double, a `std::string`, a 2D or 3D
/// vector, a record, a `std::shared_ptr` to a record (never null), or a `std::vector` or `std::array` of these.
namespace Engine::Json {
namespace Detail {

template <class T>
concept Whole = (std::integral<T> && !std::same_as<T, bool>) || std::is_enum_v<T>;
template <class T>
concept Shared = std::same_as<T, std::shared_ptr<typename T::element_type>>;
template <class T>
concept Sequence = requires(T& list) {
    list.begin();
};

template <class T>
void visitFields(T& record, auto field) {
    if constexpr (requires { record.Fields(field); }) {
        record.Fields(field);
    } else {
        field("x", record.x);
        field("y", record.y);
        if constexpr (requires { record.z; })
            field("z", record.z);
    }
}

template <class T>
void write(Writer& out, const T& value);
template <class T>
bool read(const Value& in, T& value, Scalars scalars);

struct FieldWriter {
    Writer& out;

    void operator()(std::string_view name, const auto& value) const {
        out.Key(name);
        write(out, value);
    }
};

struct FieldReader {
    const Value& object;
    Scalars scalars;
    bool& ok;

    void operator()(std::string_view name, auto& value) const {
        const Value* member = object.Find(name);
        if (member && member->kind != Value::Kind::Null)
            ok = ok && read(*member, value, scalars);
    }
};

template <class T>
void write(Writer& out, const T& value) {
    if constexpr (std::same_as<T, bool>) {
        out.Bool(value);
    } else if constexpr (Whole<T>) {
        out.Number(static_cast<std::int64_t>(value));
    } else if constexpr (std::floating_point<T>) {
        out.Number(value);
    } else if constexpr (std::same_as<T, std::string>) {
        out.Text(value);
    } else if constexpr (Shared<T>) {
        write(out, *value);
    } else if constexpr (Sequence<T>) {
        out.Open('[');
        for (const auto& element : value)
            write(out, element);
        out.Close(']');
    } else {
        out.Open('{');
        // `Fields` also serves reading and so is not const; this visitor changes nothing.
        visitFields(const_cast<T&>(value), FieldWriter{out});
        out.Close('}');
    }
}

inline bool holds(const Value& in, Value::Kind kind, Scalars scalars) {
    using enum Value::Kind;
    return in.kind == kind || (scalars == Scalars::AsText && (in.kind == Bool || in.kind == Number || in.kind == Text));
}

template <Whole T>
bool readWhole(const Value& in, T& value) {
    using Stored = typename std::conditional_t<std::is_enum_v<T>, std::underlying_type<T>, std::type_identity<T>>::type;
    std::int64_t number = 0;
    if (!in.Convert(number) || !std::in_range<Stored>(number))
        return false;
    value = static_cast<T>(number);
    return true;
}

/// A fixed array takes as many elements as both sides have.
template <Sequence T>
bool readSequence(const Value& in, T& list, Scalars scalars) {
    if constexpr (requires { list.resize(0); }) {
        list.clear();
        list.resize(in.children.size());
    }
    for (std::size_t i = 0; i < list.size() && i < in.children.size(); ++i) {
        if (!read(in.children[i], list[i], scalars))
            return false;
    }
    return true;
}

template <class T>
bool read(const Value& in, T& value, Scalars scalars) {
    using enum Value::Kind;
    if constexpr (std::same_as<T, bool>) {
        return holds(in, Bool, scalars) && in.Convert(value);
    } else if constexpr (Whole<T>) {
        return holds(in, Number, scalars) && readWhole(in, value);
    } else if constexpr (std::floating_point<T>) {
        return holds(in, Number, scalars) && in.Convert(value);
    } else if constexpr (std::same_as<T, std::string>) {
        value = in.text;
        return holds(in, Text, scalars);
    } else if constexpr (Shared<T>) {
        value = std::make_shared<typename T::element_type>();
        return read(in, *value, scalars);
    } else if constexpr (Sequence<T>) {
        return in.kind == Array && readSequence(in, value, scalars);
    } else {
        bool ok = in.kind == Object;
        visitFields(value, FieldReader{in, scalars, ok});
        return ok;
    }
}

} // namespace Detail

template <class T>
std::string Write(const T& record, Scalars scalars = Scalars::Typed) {
    Writer out(scalars);
    Detail::write(out, record);
    return out.Take();
}

/// A new record, overwritten with the fields that the text holds: a missing or null key keeps the constructor's value
/// and an unknown key is ignored. None when the text is not JSON or a value does not fit its field.
template <class T>
std::optional<T> Read(std::string_view json, Scalars scalars = Scalars::Typed) {
    const std::optional<Value> root = Value::Parse(json);
    T record{};
    if (!root || !Detail::read(*root, record, scalars))
        return std::nullopt;
    return record;
}

} // namespace Engine::Json
