/*
 * Converts JSON text to a tree of engine containers and back. Reading lets jsoncpp build its own
 * tree first, then CheckAndCreateJSON recurses through that tree and copies it into new
 * containers. Writing appends to one string that is passed down by reference, and a false from any
 * depth unwinds to GetJsonString, which then returns an empty text. No state is kept between
 * calls.
 */
#include "TSYEngine/JSON/TSYJSONParser.h"

#include <json/json.h>

#include "TSYEngine/JSON/JsonEscape.h"
#include "engine/core/Log.h"

namespace tessaly {

using engine::MakeRef;
using engine::Ref;

namespace {

// Ends a list whose elements were each followed by a comma.
void CloseList(std::string& text, char bracket) {
    // The caller has already appended the opening bracket, so back() has a character to read. An
    // empty list ends in that bracket and becomes {} or [], while "[1,2," loses its last comma and
    // becomes "[1,2]".
    if (text.back() == ',') text.pop_back();
    text += bracket;
}

bool IsDigits(std::string_view text) {
    // Refusing an empty text is what makes IsDecimal reject "1." and ".5".
    return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

// Only such a text may stand unquoted: not "inf" or "nan", nor everything that createWithFormat can make.
bool IsDecimal(std::string_view text) {
    if (text.starts_with('-')) text.remove_prefix(1);
    // Without a point, `whole` is the entire text. "-0.50" passes as "0" and "50"; "007" fails on
    // its leading zero, and "1e5" on its letter.
    const auto whole = text.substr(0, text.find('.'));
    if (!IsDigits(whole) || (whole.size() > 1 && whole.front() == '0')) return false;
    // The comparison must come first: without a point, substr would start past the end and throw.
    return whole == text || IsDigits(text.substr(whole.size() + 1));
}

}  // namespace

Ref<engine::Object> TSYJSONParser::ParseData(std::string_view text) {
    Json::Value root;
    try {
        // The text is passed as a pointer range, so it needs no terminating zero. The last
        // argument makes jsoncpp skip comments instead of attaching them to values.
        if (!Json::Reader().parse(text.data(), text.data() + text.size(), root, false)) return nullptr;
    } catch (const Json::Exception&) {
        return nullptr;  // nested too deeply
    }
    return CheckAndCreateJSON(root);
}

Ref<engine::Object> TSYJSONParser::CheckAndCreateJSON(const Json::Value& value) {
    if (value.isObject()) return CreateDictionary(value);
    if (value.isArray()) return CreateArray(value);
    return CreateObject(value);
}

Ref<engine::Dictionary> TSYJSONParser::CreateDictionary(const Json::Value& object) {
    auto dictionary = MakeRef<engine::Dictionary>();
    for (auto member = object.begin(); member != object.end(); ++member) {
        dictionary->Set(member.name(), CheckAndCreateJSON(*member));
    }
    return dictionary;
}

Ref<engine::Array> TSYJSONParser::CreateArray(const Json::Value& array) {
    auto elements = MakeRef<engine::Array>();
    for (const auto& element : array) elements->Add(CheckAndCreateJSON(element));
    return elements;
}

Ref<TSYString> TSYJSONParser::CreateObject(const Json::Value& scalar) {
    switch (scalar.type()) {
        case Json::booleanValue: return TSYString::createWithBool(scalar.asBool());
        case Json::realValue: return TSYString::createWithDouble(scalar.asDouble());
        // The integer goes over as its digits, so a large one is not rounded through a double.
        case Json::intValue: return MakeRef<TSYString>(scalar.asString(), TSYString::Kind::Integer);
        case Json::uintValue: return TSYString::createWithUInt(scalar.asUInt64());
        // Strings and null end here. Objects and arrays do not, because CheckAndCreateJSON has
        // already taken them; asString would throw on those.
        default: return TSYString::createWithString(scalar.asString());
    }
}

std::string TSYJSONParser::GetJsonString(const engine::Object* object) {
    std::string text;
    // A failure can leave half a document in the text, so it is thrown away.
    if (!CheckAndCreateText(object, text)) text.clear();
    return text;
}

bool TSYJSONParser::CheckAndCreateText(const engine::Object* object, std::string& text) {
    if (const auto* dictionary = dynamic_cast<const engine::Dictionary*>(object)) {
        return CreateTextFromDictionary(*dictionary, text);
    }
    if (const auto* array = dynamic_cast<const engine::Array*>(object)) return CreateTextFromArray(*array, text);
    if (const auto* scalar = dynamic_cast<const TSYString*>(object)) {
        CreateTextFromTSYString(*scalar, text);
        return true;
    }
    // A null pointer lands here too, since dynamic_cast of null gives null; one empty element
    // therefore fails the whole document.
    engine::Log("Can't Convert to srting......");
    return false;
}

bool TSYJSONParser::CreateTextFromDictionary(const engine::Dictionary& dictionary, std::string& text) {
    text += '{';
    for (const auto& entry : dictionary) {
        text += TSYJson::Quote(entry.key) + ':';
        if (!CheckAndCreateText(entry.value.get(), text)) return false;
        text += ',';
    }
    CloseList(text, '}');
    return true;
}

bool TSYJSONParser::CreateTextFromArray(const engine::Array& array, std::string& text) {
    text += '[';
    for (const auto& element : array) {
        if (!CheckAndCreateText(element.get(), text)) return false;
        text += ',';
    }
    CloseList(text, ']');
    return true;
}

void TSYJSONParser::CreateTextFromTSYString(const TSYString& scalar, std::string& text) {
    // The kind decides before the look of the text does: a Text holding 12 stays quoted and reads
    // back as a string. A number whose text is not a plain decimal, such as "inf", is quoted as
    // well, which keeps the document valid JSON.
    if (scalar.GetKind() == TSYString::Kind::Boolean) {
        text += scalar.BoolValue() ? "true" : "false";
    } else if (scalar.GetKind() != TSYString::Kind::Text && IsDecimal(scalar.Text())) {
        text += scalar.Text();
    } else {
        text += TSYJson::Quote(scalar.Text());
    }
}

}  // namespace tessaly
