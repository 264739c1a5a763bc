/*
 * Converts between text and JsonCpp values. A parse failure carries only the parser's message, so
 * a caller that knows the source has to add its name.
 */
#include "tools/common/Json.h"

#include <json/reader.h>
#include <json/writer.h>

#include <sstream>
#include <stdexcept>

namespace assets {

Json::Value ParseJson(const std::string& text) {
    Json::CharReaderBuilder reader;
    Json::CharReaderBuilder::strictMode(&reader.settings_);
    std::istringstream stream(text);
    Json::Value value;
    std::string errors;
    if (!Json::parseFromStream(reader, stream, &value, &errors)) throw std::runtime_error(errors);
    return value;
}

std::string JsonText(const Json::Value& value, const std::string& indentation) {
    Json::StreamWriterBuilder writer;
    writer["indentation"] = indentation;
    // The text ends in a line break even when an empty indentation puts everything on one line.
    return Json::writeString(writer, value) + '\n';
}

}  // namespace assets
