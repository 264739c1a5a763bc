#pragma once

#include <string_view>

#include "engine/core/Dictionary.h"

namespace tessaly {

// The framework's own persistent store: dictionaries, arrays and TSYStrings by key, in one JSON file of the documents
// folder. It saves itself at every twentieth change. Game thread only.
class TSYUserDefaults : public engine::Object {
public:
    static TSYUserDefaults& standardUserDefaults();
    static void resetStandardUserDefaults();

    // Reads the file; a missing or damaged one gives an empty store.
    TSYUserDefaults();

    engine::Object* getObject(std::string_view key, engine::Object* fallback = nullptr) const;
    void setObject(engine::Ref<engine::Object> object, std::string_view key);
    void resetDefaults();
    // False, leaving the file as it was, when a value cannot be written as JSON.
    bool synchronize();

private:
    void checkAndSynchronize();

    int changesLeft_;
    engine::Ref<engine::Dictionary> values_;
};

}  // namespace tessaly
