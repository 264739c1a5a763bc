#include "engine/io/SettingsStore.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/core/String.h"
#include "engine/io/FileUtils.h"
#include "engine/io/SaxParser.h"

namespace engine {
namespace {

struct SettingsReader : SaxDelegate {
    void startElement(std::string_view name, const XmlAttributes& attributes) override {
        const char* key = attributes.Find("key");
        const char* value = attributes.Find("value");
        if (name == "setting" && key && value) values[key] = value;
    }

    std::map<std::string, std::string, std::less<>> values;
};

std::string EscapeAttribute(std::string_view text) {
    constexpr std::string_view kSpecial = "<&\"\t\n\r";
    std::string escaped;
    for (const char letter : text) {
        if (kSpecial.find(letter) != std::string_view::npos) {
            escaped += Format("&#%d;", letter);
        } else if (static_cast<unsigned char>(letter) >= ' ') {  // XML has no way to write the other control codes
            escaped += letter;
        }
    }
    return escaped;
}

}  // namespace

SettingsStore& SettingsStore::GetInstance() {
    static auto& instance = *new SettingsStore(files::WritableFolder() + "/EngineSettings.xml");
    return instance;
}

SettingsStore::SettingsStore(std::string path) : path_(std::move(path)) {
    if (!files::Exists(path_)) return;
    if (SettingsReader reader; ParseXmlFile(path_, reader)) {
        values_ = std::move(reader.values);
    } else {
        Log("The settings in %s are damaged; starting without them", path_.c_str());
    }
}

std::string SettingsStore::Get(std::string_view key, std::string_view fallback) const {
    const auto found = values_.find(key);
    return found == values_.end() ? std::string(fallback) : found->second;
}

void SettingsStore::Set(const std::string& key, std::string value) {
    values_[key] = std::move(value);
    changed_ = true;
}

bool SettingsStore::Flush() {
    if (!changed_) return true;

    std::string document = "<settings>\n";
    for (const auto& [key, value] : values_) {
        document += "  <setting key=\"" + EscapeAttribute(key) + "\" value=\"" + EscapeAttribute(value) + "\"/>\n";
    }
    changed_ = !files::Replace(path_, document + "</settings>\n");
    return !changed_;
}

}  // namespace engine
