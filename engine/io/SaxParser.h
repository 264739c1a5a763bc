#pragma once

#include <string_view>

namespace engine {

// The attributes of one XML element, valid during the call that passes them.
class XmlAttributes {
public:
    // `pairs` alternates names and values and ends with a null name.
    explicit XmlAttributes(const char* const* pairs) : pairs_(pairs) {}

    // None when the attribute is absent.
    const char* Find(std::string_view name) const;
    // The fallback also stands in for a value that is not a finite number.
    float Number(std::string_view name, float fallback = 0) const;

private:
    const char* const* pairs_;
};

// Receives the pieces of an XML document in order.
class SaxDelegate {
public:
    virtual ~SaxDelegate() = default;

    virtual void startElement(std::string_view name, const XmlAttributes& attributes) = 0;
    virtual void endElement(std::string_view /*name*/) {}
    // One run of text may arrive in several calls.
    virtual void textHandler(std::string_view /*text*/) {}
};

// Both read UTF-8, and return false for a document that is missing or breaks off; what came before has been delivered.
bool ParseXml(std::string_view document, SaxDelegate& delegate);
bool ParseXmlFile(std::string_view name, SaxDelegate& delegate);

}  // namespace engine
