#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Engine::Json {

/// How numbers and truth values travel.
enum class Scalars {
    Typed,  ///< As JSON numbers and booleans, and only so.
    AsText, ///< Written as strings. Read from either form, and a number is accepted where a text is expected.
};

/// Appends compact JSON to a text. Whatever it is given, the result can be parsed again: bytes that are not UTF-8
/// become U+FFFD and numbers that are not finite become 0.
class Writer {
public:
    explicit Writer(Scalars scalars) : mScalars(scalars) {}

    /// `bracket` is one of `{` `[`, and of `}` `]`.
    void Open(char bracket);
    void Close(char bracket);
    /// `name` must need no escaping.
    void Key(std::string_view name);

    void Bool(bool value);
    void Number(std::int64_t value);
    void Number(float value);
    void Number(double value);
    void Text(std::string_view value);
    /// A value written elsewhere, as it stands. It must be JSON, or the result cannot be parsed again.
    void Raw(std::string_view json);

    std::string Take() { return std::move(mText); }

private:
    void separate();
    void scalar(std::string_view token);
    template <class T>
    void number(T value);

    Scalars mScalars;
    std::string mText;
    bool mNeedsComma = false;
};

} // namespace Engine::Json
