/*
 * Writes a small tree of structs to JSON and reads it back, checking the exact text and which
 * inputs are refused. Record and Inner each list their members in one Fields template that serves
 * both writing and reading, so keys and their order are stated once. Reading may yield nothing:
 * Required unwraps the result where success is expected, and EXPECT_FALSE checks the refusals.
 */
#include "engine/base/Math.hpp"
#include "engine/base/Required.hpp"
#include "engine/storage/Json.hpp"

#include <gtest/gtest.h>

#include <array>
#include <limits>

namespace Engine {
namespace {

// The underlying type limits what can be read: 32767 is the largest std::int16_t, so 32768 is
// refused below.
enum class Colour : std::int16_t { Red, Green };

struct Inner {
    int count = 7;

    void Fields(auto& field) { field("count", count); }
};

struct Record {
    std::int64_t big = 0;
    float small = 0;
    double wide = 0;
    bool flag = false;
    Colour colour = Colour::Red;
    std::string text;
    Vec2 point;
    std::array<int, 2> pair{1, 2};
    std::vector<std::shared_ptr<Inner>> list;

    void Fields(auto& field) {
        field("big", big);
        field("small", small);
        field("wide", wide);
        field("flag", flag);
        field("colour", colour);
        field("text", text);
        field("point", point);
        field("pair", pair);
        field("list", list);
    }
};

TEST(Json, WritesFieldsInOrderAndReadsEveryValueBackExactly) {
    const Record record{.big = std::numeric_limits<std::int64_t>::max(),
                        .small = 0.1f,
                        .wide = 1.0 / 3,
                        .flag = true,
                        .colour = Colour::Green,
                        .text = "魂\"\\\n",
                        .point = {-1.5f, 1e-30f},
                        .list = {std::make_shared<Inner>()}};
    const std::string json = Json::Write(record);
    EXPECT_EQ(json, R"({"big":9223372036854775807,"small":0.1,"wide":0.3333333333333333,"flag":true,"colour":1,)"
                    R"("text":"魂\"\\\n","point":{"x":-1.5,"y":1e-30},"pair":[1,2],"list":[{"count":7}]})");
    // Record has no equality operator, so the record read back is written once more and the two
    // texts are compared.
    EXPECT_EQ(Json::Write(Required(Json::Read<Record>(json))), json);
}

TEST(Json, MissingKeysKeepTheirDefaultsAndUnknownOnesAreIgnored) {
    const Record record = Required(Json::Read<Record>(R"({"other":[{}],"text":null,"pair":[5],"list":[{}]})"));
    // The input gives only the first element, so the second keeps the 2 from Record's initialiser.
    EXPECT_EQ(record.pair, (std::array{5, 2}));
    EXPECT_EQ(record.list.at(0)->count, 7);
}

TEST(Json, RefusesWhatDoesNotFit) {
    // The nesting sits under a key that Record lacks, so depth has to be refused even in a value
    // that is otherwise ignored.
    const std::string tooDeep = R"({"other":)" + std::string(100'000, '[') + std::string(100'000, ']') + "}";
    for (const std::string json :
         {"", "[]", "{} x", R"({"big":1)", R"({"big":"1"})", R"({"big":1.5})", R"({"big":9223372036854775808})",
          R"({"colour":32768})", R"({"small":1e39})", R"({"flag":1})", R"({"text":1})", R"({"list":[null]})",
          R"({"list":{}})", tooDeep.c_str()})
        EXPECT_FALSE(Json::Read<Record>(json)) << json.substr(0, 40);
}

TEST(Json, ScalarsCanTravelAsText) {
    EXPECT_EQ(Json::Write(Inner{}, Json::Scalars::AsText), R"({"count":"7"})");
    const Record record = Required(Json::Read<Record>(R"({"big":"-12","text":34.5})", Json::Scalars::AsText));
    EXPECT_EQ(record.big, -12);
    EXPECT_EQ(record.text, "34.5");
    EXPECT_FALSE(Json::Read<Record>(R"({"big":"12x"})", Json::Scalars::AsText));
    EXPECT_FALSE(Json::Read<Record>(R"({"small":"nan"})", Json::Scalars::AsText));
}

TEST(Json, WhateverIsWrittenCanBeReadAgain) {
    // JSON has no NaN, and the byte 0xFF never occurs in valid UTF-8. Both still have to be
    // written as something readable, and come back as 0 and U+FFFD.
    const Record broken{.small = std::numeric_limits<float>::quiet_NaN(), .text = "a\xff"};
    const Record record = Required(Json::Read<Record>(Json::Write(broken)));
    EXPECT_EQ(record.small, 0);
    EXPECT_EQ(record.text, "a\uFFFD");
}

} // namespace
} // namespace Engine
