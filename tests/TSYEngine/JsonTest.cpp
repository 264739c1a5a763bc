/*
 * Covers two ways of handling JSON. TSYJson parses into a document of its own that can be
 * searched, edited, cloned and printed, and reports trouble by exceptions. TSYJSONParser turns
 * text into engine containers and back, and its failures show as an empty result. Most checks
 * print what was parsed and compare the text, so they exercise reader and writer together.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

#include "TSYEngine/JSON/TSYJSONParser.h"
#include "TSYEngine/JSON/TSYJson.h"
#include "TSYEngine/JSON/unused/JsonPrinter.h"

namespace {

using tessaly::TSYJSONParser;
using tessaly::TSYString;
using TSYJson::Root;
using LinkMode = TSYJson::Array::LinkMode;

// The value walks its own tree and hands each part to the printer. The two-space indent shows only
// in pretty output.
std::string Print(const TSYJson::Value& value, bool pretty = false) {
    std::ostringstream out;
    TSYJson::Printer printer(out, pretty, "  ");
    value.traverse(printer);
    return out.str();
}

// Turns the outcome into text. The "null: " prefix tells a JsonNull from any other JsonError, so
// the tests pin down the type as well as the message.
template <typename Action>
std::string ErrorOf(Action action) {
    try {
        action();
    } catch (const TSYJson::JsonNull& error) {
        return std::string("null: ") + error.what();
    } catch (const TSYJson::JsonError& error) {
        return error.what();
    }
    return "no error";
}

TEST(JsonDocument, ReadsJsonWithItsLeniencies) {
    // Duplicate keys are kept in order, and a lone minus reads as -0. An unknown escape yields its
    // letter, and a surrogate pair becomes one four-byte UTF-8 character. Reading stops after the
    // first complete value, which is why trailing text passes. An unclosed string at the top level
    // ends with the input, and exponents too large to hold run to infinity or zero.
    const std::pair<const char*, const char*> cases[] = {
        {" {\"a\" : [ true,\tfalse ,null ],\r\n\"a\":{ }} ", R"({"a":[true,false,null],"a":{}})"},
        {"[0,-12,0.25,1.5e3,25E-2,2e+1,-,9007199254740991]", "[0,-12,0.25,1500,0.25,20,-0,9007199254740991]"},
        {R"("\b\f\n\r\t\"\\\/\q\u001F")", R"("\b\f\n\r\t\"\\/q\u001f")"},
        {R"("\u0041\u00e9\u20AC\uD83D\ude00")", "\"A\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80\""},
        {"{} and more", "{}"},
        {"trueish", "true"},
        {"\"left open\\", "\"left open\""},
        {"{'a\":1}", R"({"a":1})"},
        {"[1e99999999999999999999,1e-99999999999999999999,0e999]", "[inf,0,0]"},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(Print(Root(text)), expected) << text;
}

TEST(JsonDocument, NamesEachSyntaxError) {
    // The last two rows mark the nesting limit: 512 arrays are accepted, 513 are not.
    const std::pair<std::string, const char*> cases[] = {
        {"", "unexpected character"},
        {"[1,]", "unexpected character"},
        {"[1 2]", "expected ']' or ',' after array element"},
        {R"({"a" 1})", "expected ':' before object value"},
        {R"({"a":1)", "expected '}' or ',' after object element"},
        {"-01", "leading zeros are not allowed"},
        {"1.", "expected digit after '.'"},
        {"1e+", "expected digit after 'e' or 'E'"},
        {R"("\u12g4")", "bad escaped character"},
        {R"("\u0000")", "bad unicode character"},
        {R"("\uDE00")", "bad unicode character"},
        {R"("\uD83Dx")", "expected second unicode surrogate part"},
        {std::string(512, '[') + std::string(512, ']'), "no error"},
        {std::string(513, '[') + std::string(513, ']'), "nesting is too deep"},
    };
    for (const auto& row : cases) EXPECT_EQ(ErrorOf([&] { Root root(row.first); }), row.second) << row.first;
}

TEST(JsonDocument, RefusesEveryTruncationWithoutReadingPastIt) {
    const std::string whole = R"({"k\n":["\uD83D\uDE00",-1.5e+3,true,{"n":null}]})";
    for (std::size_t length = 1; length < whole.size(); ++length) {
        // The prefix is copied into a buffer of exactly its length, so no terminator and no rest
        // of the literal follows. The outer object is unclosed in every prefix, so even a cut
        // inside a string has to fail.
        const std::vector<char> cut(whole.data(), whole.data() + length);
        EXPECT_THROW(Root({cut.data(), cut.size()}), TSYJson::JsonError) << length;
    }
}

TEST(JsonDocument, LookupsFindTheFirstMatchOrSayWhatIsWrong) {
    const Root root(R"({"a":1,"a":2,"list":["x",{},3]})");
    const auto& top = root.getObject();
    EXPECT_EQ(top.getNumber("a").getValue(), 1);
    // Negative indexes count from the end: -3 in a list of three is the first element.
    EXPECT_EQ(top.getArray("list").getValue(-3).toString().getValue(), "x");
    EXPECT_EQ(ErrorOf([&] { top.getArray("list").getValue(3); }), "null: index out of range");
    EXPECT_EQ(ErrorOf([&] { top.getString("b"); }), "null: value not found: b");
    // A wrong type found under a key gives JsonNull, whereas a wrong type at the root, as below,
    // gives a JsonError that is no JsonNull.
    EXPECT_EQ(ErrorOf([&] { top.getObject("a"); }), "null: value is not an object");
    EXPECT_EQ(ErrorOf([&] { root.getArray(); }), "value is not an array");
    EXPECT_EQ(ErrorOf([&] { Root().getObject(); }), "value is not an object");
}

TEST(JsonDocument, EditsInPlaceAndLeavesClonesAlone) {
    Root root(R"({"a":1,"b":2,"c":3})");
    const auto before = root.clone();
    auto& top = root.getObject();
    // The new array takes the place of the old value, so "a" stays the first key.
    auto& list = top.createArray("a");
    // Appending ignores the index, here 9 on an empty list. The list then grows to [null,1], and
    // the replacement makes it [null,"s"].
    list.linkValueSafe(new TSYJson::Number(1), 9, LinkMode::Append);
    list.linkValueSafe(new TSYJson::Null, 0, LinkMode::InsertBefore);
    list.linkValueSafe(new TSYJson::String("s"), 1, LinkMode::Replace);
    // Stores a copy: the removal on the next line changes "a" but not "d".
    top.setValue("d", list);
    list.removeValue(0);
    top.removeValue("b");

    EXPECT_EQ(ErrorOf([&] { list.linkValueSafe(new TSYJson::Null, 5, LinkMode::Replace); }),
              "null: index out of range");
    // The list already hangs under "a", and a value can have only one place in a document. The
    // refusal leaves the tree as it was, which the print below confirms.
    EXPECT_EQ(ErrorOf([&] { top.linkValueSafe("e", &list); }), "value is already linked to JSON object");
    EXPECT_EQ(Print(root), R"({"a":["s"],"c":3,"d":[null,"s"]})");
    EXPECT_EQ(Print(*before, true), "{\n  \"a\" : 1,\n  \"b\" : 2,\n  \"c\" : 3\n}");
}

TEST(JsonContainers, WriteBackWhatWasRead) {
    // Keys come out sorted, and comments are skipped. Whole numbers keep their digits up to the
    // largest unsigned 64-bit value, while other numbers get six decimals: 0.1234567 becomes
    // 0.123457. A null turns into an empty string. Broken, empty or far too deep input gives no
    // text at all.
    const std::pair<std::string, const char*> cases[] = {
        {R"({"b":[], /* note */ "a":{}})", R"({"a":{},"b":[]})"},
        {"[true,false,-7,4000000000,18446744073709551615,0.1234567,1e2,null]",
         R"([true,false,-7,4000000000,18446744073709551615,0.123457,100.000000,""])"},
        {R"(["a\"b\né"])", R"(["a\"b\né"])"},
        {R"({"a":)", ""},
        {"", ""},
        {std::string(5000, '['), ""},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(TSYJSONParser::GetJsonString(TSYJSONParser::ParseData(text).get()), expected) << text.substr(0, 80);
    }
}

TEST(JsonContainers, AnyKeyAndTextReadBackTheSame) {
    // The eight bytes include a quote, a backslash, a line break, a zero and a two-byte letter.
    // The explicit length keeps the zero from ending the string.
    const std::string awkward = std::string("\"\\n\n\x01\0é", 8) + std::string(200'000, 'x');
    engine::Dictionary written;
    written.Set(awkward, TSYString::createWithString(awkward));
    written.Set("formatted", TSYString::createWithFormat("%s", "no number"));
    // JSON has no way to write NaN, so this entry checks that the output can still be parsed as a
    // whole.
    written.Set("not finite", TSYString::createWithDouble(NAN));

    const auto read = TSYJSONParser::ParseData<engine::Dictionary>(TSYJSONParser::GetJsonString(&written));
    ASSERT_TRUE(read);
    // Compared as a plain condition, so that a failure does not print 200,000 characters twice.
    EXPECT_TRUE(read->ValueFor(awkward).Text() == awkward);
    EXPECT_EQ(read->ValueFor("formatted").Text(), "no number");
}

}  // namespace
