/*
 * Holds the store in memory as one dictionary, read once on construction, and writes it out whole.
 * Between the automatic saves, changes live only in memory until synchronize is called.
 */
#include "TSYEngine/Files/TSYUserDefaults.h"

#include <utility>

#include "TSYEngine/Files/JsonDocuments.h"
#include "engine/core/Log.h"

namespace tessaly {

namespace {

constexpr char kFileName[] = "standardUserDefaults.json";
constexpr int kChangesPerSave = 20;

}  // namespace

TSYUserDefaults& TSYUserDefaults::standardUserDefaults() {
    static auto& instance = *new TSYUserDefaults;
    return instance;
}

void TSYUserDefaults::resetStandardUserDefaults() {
    standardUserDefaults().resetDefaults();
}

TSYUserDefaults::TSYUserDefaults()
    : changesLeft_(kChangesPerSave), values_(LoadJsonDocument<engine::Dictionary>(kFileName)) {}

engine::Object* TSYUserDefaults::getObject(std::string_view key, engine::Object* fallback) const {
    engine::Object* found = values_->Find(key);
    return found ? found : fallback;
}

void TSYUserDefaults::setObject(engine::Ref<engine::Object> object, std::string_view key) {
    checkAndSynchronize();
    values_->Set(key, std::move(object));
}

void TSYUserDefaults::resetDefaults() {
    values_->Clear();
    // Saves at once, so that the old values do not come back at the next start.
    synchronize();
}

bool TSYUserDefaults::synchronize() {
    if (SaveJsonDocument(kFileName, *values_)) return true;
    engine::Log("error NotSuported types added.");
    return false;
}

void TSYUserDefaults::checkAndSynchronize() {
    // The twentieth call brings the count from 1 to 0 and saves. The count restarts even if the
    // save fails, so the next try comes twenty changes later.
    if (--changesLeft_ > 0) return;
    changesLeft_ = kChangesPerSave;
    synchronize();
}

}  // namespace tessaly
