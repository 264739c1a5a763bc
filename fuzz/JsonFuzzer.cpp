// The two JSON readers: the document model, and text to engine containers and back.
#include <cstddef>
#include <cstdint>
#include <string>

#include "TSYEngine/JSON/TSYJSONParser.h"
#include "TSYEngine/JSON/TSYJson.h"
#include "fuzz/FuzzSupport.h"

namespace {

int CountNodes(const TSYJson::Value& value) {
    int count = 1;
    for (const auto& child : value) count += CountNodes(*child);
    return count;
}

void ReadDocument(std::string_view text) {
    try {
        const TSYJson::Root document(text);
        const auto copy = document.clone();
        if (CountNodes(document) != CountNodes(*copy)) fuzz::Finding("a clone differs from its document");
    } catch (const TSYJson::JsonError&) {
        // Broken text is refused; that is all it may do.
    }
}

// What is written must read back as the same thing.
void RoundTrip(std::string_view text) {
    const auto object = tessaly::TSYJSONParser::ParseData(text);
    if (!object) return;
    const std::string written = tessaly::TSYJSONParser::GetJsonString(object.get());
    const auto again = tessaly::TSYJSONParser::ParseData(written);
    if (!again) fuzz::Finding("written JSON does not read back");
    if (tessaly::TSYJSONParser::GetJsonString(again.get()) != written) fuzz::Finding("written JSON reads back changed");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Quiet();
    const std::string_view text = fuzz::AsText(data, size);
    ReadDocument(text);
    RoundTrip(text);
    return 0;
}
