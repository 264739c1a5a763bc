#pragma once

#include <string>

#include "engine/core/Dictionary.h"

namespace tessaly {

// The texts that characters speak, from a JSON file of the package.
class TSYSpeechManager : public engine::Object {
public:
    static TSYSpeechManager& GetInstance();

    // A file that is missing or is not a JSON object leaves the texts as they were.
    bool LoadSpeechDataFromJSON(const std::string& name);
    const engine::Dictionary& GetSpeechData() const { return *speechData_; }

private:
    TSYSpeechManager() = default;

    engine::Ref<engine::Dictionary> speechData_ = engine::MakeRef<engine::Dictionary>();
};

}  // namespace tessaly
