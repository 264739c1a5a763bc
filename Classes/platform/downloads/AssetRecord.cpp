#include "platform/downloads/AssetRecord.h"

#include <algorithm>

namespace quorvel {

namespace {

constexpr struct {
    const char* key;
    std::string AssetRecord::*member;
} kFields[] = {
    {"fileName", &AssetRecord::fileName},
    {"url", &AssetRecord::url},
    {"md5checksum", &AssetRecord::md5checksum},
    {"fileVersion", &AssetRecord::fileVersion},
};

}  // namespace

AssetRecord AssetRecord::FromDictionary(const engine::Dictionary& record) {
    AssetRecord asset;
    for (const auto& field : kFields) asset.*field.member = record.ValueFor(field.key).Text();
    return asset;
}

engine::Ref<engine::Dictionary> AssetRecord::ToDictionary() const {
    auto record = engine::MakeRef<engine::Dictionary>();
    for (const auto& field : kFields) record->Set(field.key, engine::MakeRef<engine::String>(this->*field.member));
    return record;
}

float AssetRecord::Version() const {
    return engine::String(fileVersion).FloatValue();
}

bool IsPlainFileName(std::string_view name) {
    const auto isForbidden = [](char c) { return c == '/' || c == '\\' || c == '\0'; };
    return !name.empty() && name != "." && name != ".." && std::none_of(name.begin(), name.end(), isForbidden);
}

}  // namespace quorvel
