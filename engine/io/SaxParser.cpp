/*
 * Runs expat over a whole document in one call and passes its events on to a SaxDelegate. The
 * delegate travels through expat as user data, and the handlers turn it back into a reference.
 */
#include "engine/io/SaxParser.h"

#include <expat.h>

#include <cmath>
#include <cstdlib>
#include <memory>

#include "engine/io/FileUtils.h"

namespace engine {
namespace {

SaxDelegate& DelegateOf(void* userData) {
    return *static_cast<SaxDelegate*>(userData);
}

}  // namespace

const char* XmlAttributes::Find(std::string_view name) const {
    // Steps over name and value together, so a value is never taken for a name.
    for (const char* const* pair = pairs_; *pair; pair += 2) {
        if (name == pair[0]) return pair[1];
    }
    return nullptr;
}

float XmlAttributes::Number(std::string_view name, float fallback) const {
    const char* text = Find(name);
    if (!text) return fallback;
    char* end = nullptr;
    const float number = std::strtof(text, &end);
    // "12px" gives 12, as strtof stops at the first character it cannot use; "px" leaves end at
    // text and gives the fallback.
    return end != text && std::isfinite(number) ? number : fallback;
}

bool ParseXml(std::string_view document, SaxDelegate& delegate) {
    // The encoding named here overrides the one that the document declares.
    const std::unique_ptr<XML_ParserStruct, void (*)(XML_Parser)> parser(XML_ParserCreate("UTF-8"), XML_ParserFree);
    if (!parser) return false;

    XML_SetUserData(parser.get(), &delegate);
    XML_SetStartElementHandler(parser.get(), [](void* data, const char* name, const char** pairs) {
        DelegateOf(data).startElement(name, XmlAttributes(pairs));
    });
    XML_SetEndElementHandler(parser.get(), [](void* data, const char* name) { DelegateOf(data).endElement(name); });
    XML_SetCharacterDataHandler(parser.get(), [](void* data, const char* text, int length) {
        DelegateOf(data).textHandler(std::string_view(text, length));
    });
    // XML_TRUE marks the last piece, so elements still open at the end are an error.
    return XML_Parse(parser.get(), document.data(), static_cast<int>(document.size()), XML_TRUE) == XML_STATUS_OK;
}

bool ParseXmlFile(std::string_view name, SaxDelegate& delegate) {
    const auto document = files::Read(name);
    return document && ParseXml(*document, delegate);
}

}  // namespace engine
