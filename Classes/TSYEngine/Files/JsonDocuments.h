#pragma once

#include <string>

#include "TSYEngine/Files/TSYFileSaverAdapter.h"
#include "TSYEngine/JSON/TSYJSONParser.h"

namespace tessaly {

// The Dictionary or Array in a JSON file of the documents folder; an empty one when the file is missing, is damaged or
// holds something else.
template <typename Container>
engine::Ref<Container> LoadJsonDocument(const std::string& name) {
    const auto text = TSYFileSaverAdapter::GetFileFileContent(TSYFileSaverAdapter::GetFilePathInDocuments(name));
    auto container = TSYJSONParser::ParseData<Container>(text);
    return container ? container : engine::MakeRef<Container>();
}

// False, leaving the file as it was, when the container cannot be written as JSON.
inline bool SaveJsonDocument(const std::string& name, const engine::Object& container) {
    const std::string text = TSYJSONParser::GetJsonString(&container);
    if (!text.empty()) TSYFileSaverAdapter::SaveFileContentToDocuments(name, text);
    return !text.empty();
}

}  // namespace tessaly
