/*
 * Flattens an XML property list into a dictionary of strings. The parser drives PropertyReader,
 * which gathers text, remembers the latest key and stores the value that follows under it.
 */
#include "engine/io/PropertyList.h"

#include "engine/io/SaxParser.h"

namespace engine {
namespace {

class PropertyReader : public SaxDelegate {
public:
    explicit PropertyReader(Dictionary& properties) : properties_(properties) {}

    void startElement(std::string_view, const XmlAttributes&) override {
        ++depth_;
        // Drops the white space between elements, which arrives as text too.
        text_.clear();
    }

    void textHandler(std::string_view text) override { text_ += text; }

    void endElement(std::string_view name) override {
        // Compares the depth before lowering it: a key directly in the top dictionary ends at 3,
        // one in a nested dictionary at 4 and is skipped.
        if (depth_-- != kMemberDepth) return;
        if (name == "key") key_ = text_;
        if (name == "string" || name == "real" || name == "integer") properties_.Set(key_, MakeRef<String>(text_));
    }

private:
    static constexpr int kMemberDepth = 3;  // within <plist> and <dict>

    Dictionary& properties_;
    std::string key_;
    std::string text_;
    int depth_ = 0;
};

}  // namespace

Ref<Dictionary> ReadPropertyList(std::string_view file) {
    auto properties = MakeRef<Dictionary>();
    PropertyReader reader(*properties);
    return ParseXmlFile(file, reader) ? properties : nullptr;
}

}  // namespace engine
