/*
 * Appends JSON piece by piece, with one flag that tells whether the next piece needs a comma
 * before it. Keys and opening brackets clear the flag; values and closing brackets set it.
 */
#include "engine/storage/JsonWriter.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace Engine::Json {
namespace {

// Characters that can stand between quotes without escaping.
bool isPlainAscii(char c) {
    return c >= ' ' && c <= '~' && c != '"' && c != '\\';
}

} // namespace

void Writer::Open(char bracket) {
    separate();
    mText += bracket;
    mNeedsComma = false;
}

void Writer::Close(char bracket) {
    mText += bracket;
    mNeedsComma = true;
}

void Writer::Key(std::string_view name) {
    separate();
    mText += '"';
    mText += name;
    mText += "\":";
    mNeedsComma = false;
}

void Writer::Bool(bool value) {
    scalar(value ? "true" : "false");
}

void Writer::Number(std::int64_t value) {
    number(value);
}

void Writer::Number(float value) {
    number(std::isfinite(value) ? value : 0.0f);
}

void Writer::Number(double value) {
    number(std::isfinite(value) ? value : 0.0);
}

void Writer::Text(std::string_view value) {
    separate();
    if (std::ranges::all_of(value, isPlainAscii)) {
        mText += '"';
        mText += value;
        mText += '"';
    } else {
        // Escapes and quotes the text; the replace handler keeps `dump` from throwing on invalid
        // UTF-8.
        mText += nlohmann::json(value).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    }
}

void Writer::Raw(std::string_view json) {
    separate();
    mText += json;
    mNeedsComma = true;
}

void Writer::separate() {
    if (mNeedsComma)
        mText += ',';
    mNeedsComma = true;
}

void Writer::scalar(std::string_view token) {
    // `Text` places the comma itself, so this comes before `separate`, or there would be two. The
    // token 5 becomes "5".
    if (mScalars == Scalars::AsText)
        return Text(token);
    separate();
    mText += token;
}

template <class T>
void Writer::number(T value) {
    // The shortest digits that read back as the same value, whatever the locale.
    char digits[32];
    // The longest doubles, such as -1.7976931348623157e+308, take 24 characters, so 32 suffice. No
    // terminator is written; the end pointer bounds the token.
    scalar({digits, std::to_chars(std::begin(digits), std::end(digits), value).ptr});
}

} // namespace Engine::Json
