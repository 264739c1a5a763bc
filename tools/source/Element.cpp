/*
 * Loads XML into a tree of Elements, answers questions about attributes, and writes the tree out
 * again. Expat calls the Reader's handlers during Load; they keep a stack of open elements and
 * attach each one to its parent when it closes. Text is kept as children without a tag, in order
 * among the tagged ones, so that mixed content survives the round trip.
 */
#include "tools/source/Element.h"

#include <expat.h>

#include <algorithm>

#include "tools/common/Error.h"
#include "tools/common/Handle.h"
#include "tools/common/Text.h"

namespace assets {
namespace {

// Builds the tree as expat reports it.
struct Reader {
    Path file;
    Handle<XML_ParserStruct, XML_ParserFree> parser{XML_ParserCreate("UTF-8")};
    // The elements not yet closed, below one that receives the root.
    std::vector<Element> open{1};

    // The line is the one the parser has reached, so this has to be asked while an element is
    // being reported or right after a failure.
    std::string Place() const { return file.string() + ':' + std::to_string(XML_GetCurrentLineNumber(parser.get())); }

    static void Start(void* self, const char* tag, const char** attributes) {
        auto& reader = *static_cast<Reader*>(self);
        Element element{.tag = tag, .place = reader.Place()};
        // Expat gives names and values in turn, ended by a null pointer.
        for (; *attributes; attributes += 2) {
            const std::string name = attributes[0];
            // Both spellings of the link are stored as "href", so later lookups need only one
            // name.
            element.attributes.emplace_back(name == "xlink:href" ? "href" : name, attributes[1]);
        }
        reader.open.push_back(std::move(element));
    }

    static void End(void* self, const char*) {
        auto& open = static_cast<Reader*>(self)->open;
        Element element = std::move(open.back());
        open.pop_back();
        // Runs of nothing but white space are mostly indentation and are dropped, but directly
        // inside a text element they can be visible spaces.
        if (element.tag != "text") {
            std::erase_if(element.children, [](const Element& e) { return e.tag.empty() && Trim(e.text).empty(); });
        }
        // After the pop the last open element is the parent, or for the root the extra element at
        // the bottom of the stack.
        open.back().children.push_back(std::move(element));
    }

    static void Characters(void* self, const char* text, int length) {
        Element& parent = static_cast<Reader*>(self)->open.back();
        auto& children = parent.children;
        // Expat may deliver one stretch of text in several pieces. They are joined into one child,
        // and a new one starts only at the beginning or after a tagged child.
        if (children.empty() || !children.back().tag.empty()) children.push_back({.place = parent.place});
        children.back().text.append(text, length);
    }
};

// Quotes are escaped too, so the same function serves for attribute values and for text.
void AppendEscaped(const std::string& text, std::string& xml) {
    for (const char c : text) {
        switch (c) {
            case '&': xml += "&amp;"; break;
            case '<': xml += "&lt;"; break;
            case '>': xml += "&gt;"; break;
            case '"': xml += "&quot;"; break;
            default: xml += c;
        }
    }
}

void AppendXml(const Element& element, std::string& xml) {
    if (element.tag.empty()) return AppendEscaped(element.text, xml);
    xml += '<' + element.tag;
    for (const auto& [name, value] : element.attributes) {
        xml += ' ' + name + "=\"";
        AppendEscaped(value, xml);
        xml += '"';
    }
    xml += element.children.empty() ? "/>" : ">";
    for (const Element& child : element.children) AppendXml(child, xml);
    if (!element.children.empty()) xml += "</" + element.tag + '>';
}

// Takes constant and changeable attributes alike, so that Set can write through the iterator it
// returns.
auto FindAttribute(auto& attributes, const std::string& name) {
    return std::find_if(attributes.begin(), attributes.end(), [&](const auto& each) { return each.first == name; });
}

}  // namespace

Element Element::Load(const Path& file) {
    const std::string xml = ReadFile(file);
    Reader reader{file};
    XML_Parser parser = reader.parser.get();
    // The parser keeps this address, so the reader must not move while parsing goes on.
    XML_SetUserData(parser, &reader);
    XML_SetElementHandler(parser, Reader::Start, Reader::End);
    XML_SetCharacterDataHandler(parser, Reader::Characters);
    if (XML_Parse(parser, xml.data(), static_cast<int>(xml.size()), XML_TRUE) != XML_STATUS_OK) {
        throw SourceError(reader.Place(), XML_ErrorString(XML_GetErrorCode(parser)));
    }
    // A document that parses has exactly one root, which is by now the only child of the bottom
    // element.
    return std::move(reader.open.front().children.front());
}

bool Element::Has(const std::string& name) const {
    return FindAttribute(attributes, name) != attributes.end();
}

std::string Element::Get(const std::string& name, const std::string& fallback) const {
    const auto found = FindAttribute(attributes, name);
    return found == attributes.end() ? fallback : found->second;
}

double Element::Number(const std::string& name, double fallback) const {
    const std::string value = Get(name);
    // An attribute that is present but empty counts as missing and gives the fallback.
    return value.empty() ? fallback : Blaming(place, [&] { return ToNumber(value); });
}

std::pair<int, int> Element::Pair(const std::string& name, const std::string& fallback) const {
    // Spaces, commas and the letter x all part the numbers. Fractions are cut off on the way to
    // int.
    const auto numbers = Words(Get(name, fallback), " x,");
    if (numbers.size() != 2) throw SourceError(place, name + " needs two numbers");
    return Blaming(place, [&] { return std::pair<int, int>(ToNumber(numbers[0]), ToNumber(numbers[1])); });
}

void Element::Set(const std::string& name, const std::string& value) {
    const auto found = FindAttribute(attributes, name);
    if (found == attributes.end()) {
        attributes.emplace_back(name, value);
    } else {
        // Changed in place, so the attributes keep their order in the output.
        found->second = value;
    }
}

std::string Element::InnerText() const {
    std::string joined;
    // Tagged children have no text of their own, so what stands inside nested elements is left
    // out.
    for (const Element& child : children) joined += child.text;
    return Trim(joined);
}

std::string Element::Xml() const {
    std::string xml;
    AppendXml(*this, xml);
    return xml;
}

Element GroupFor(const Element& element, const std::vector<std::string>& consumed) {
    Element group{.tag = "g", .attributes = element.attributes, .place = element.place};
    // Consumed names go first, so an x or y that was consumed does not move the group.
    std::erase_if(group.attributes,
                  [&](const auto& each) { return std::count(consumed.begin(), consumed.end(), each.first) > 0; });
    if (group.Has("x") || group.Has("y")) {
        const std::string move = "translate(" + ToText(group.Number("x")) + ' ' + ToText(group.Number("y")) + ')';
        // The move comes after the element's own transform and so happens inside it: with
        // "scale(2)" and an x of 10, the group shifts by 20.
        group.Set("transform", Trim(group.Get("transform") + ' ' + move));
    }
    return group;
}

}  // namespace assets
