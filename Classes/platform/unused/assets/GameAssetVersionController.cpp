/*
 * Decides which sheets to download by comparing a server's list with the version list in the
 * documents folder. The constructor prepares that stored list, copying it from the package if it
 * is missing or older, before CheckVersion can use it. CheckVersion then hands the newer sheets to
 * AssetLoader, which records the versions it has fetched.
 */
#include "platform/unused/assets/GameAssetVersionController.h"

#include <filesystem>

#include "TSYEngine/Files/JsonDocuments.h"
#include "TSYEngine/Notifications/TSYNotificationCenter.h"
#include "TSYEngine/Textures/TSYSpriteFrameCache.h"
#include "engine/core/Log.h"
#include "platform/downloads/AssetRecord.h"
#include "platform/unused/assets/AssetLoader.h"

namespace tessaly {
namespace {

using engine::Dictionary;
using Files = TSYFileSaverAdapter;

AssetWrapper ReadAsset(const Dictionary& entry) {
    return {entry.ValueFor("textureName").Text(),
            entry.ValueFor("texturePath").Text(),
            entry.ValueFor("textureVersion").DoubleValue(),
            entry.ValueFor("jsonName").Text(),
            entry.ValueFor("jsonPath").Text(),
            entry.ValueFor("jsonVersion").DoubleValue()};
}

bool IsUpdate(const AssetWrapper& asset, const Dictionary& storedList) {
    const auto* stored = storedList.Find<Dictionary>(TSYString::getStringByDeletingPathExtension(asset.textureName));
    return stored && asset.textureVersion > stored->ValueFor("textureVersion").DoubleValue();
}

}  // namespace

GameAssetVersionController& GameAssetVersionController::sharedGameAssetVersionController() {
    static auto& instance = *new GameAssetVersionController;
    return instance;
}

GameAssetVersionController::GameAssetVersionController() {
    if (Files::FileExistAtPath(Files::GetFilePathInDocuments(kResourceVersionList))) {
        DropDownloadsOlderThanBundle();
    } else {
        LoadAssetVersionListFromBundle();
    }
    TSYNotificationCenter::sharedNotificationCenter().addObserver(
        this, [](engine::Object* name) { engine::Log("Asset download completed: %s", engine::TextOf(name).c_str()); },
        kAssetDownloadCompleted);
}

void GameAssetVersionController::LoadAssetVersionListFromBundle() {
    const std::string list = Files::GetFileFileContent(kResourceVersionList);
    // Without a packaged list, version 0.0 is stored, so a later package with any positive version
    // replaces it.
    Files::SaveFileContentToDocuments(kResourceVersionList, list.empty() ? "{\"Version\":0.0}" : list);
}

void GameAssetVersionController::DropDownloadsOlderThanBundle() {
    const auto stored = LoadJsonDocument<Dictionary>(kResourceVersionList);
    const auto bundled = TSYJSONParser::ParseData<Dictionary>(Files::GetFileFileContent(kResourceVersionList));
    // If the packaged list does not parse or the stored one has no version, there is nothing to
    // compare, and the downloads stay.
    if (!bundled || !stored->Find("Version")) return engine::Log("[Json] Invalied In GameAssetVersionController");
    // Equal versions keep the downloads; only a newer package, such as 1.3 over 1.2, discards
    // them.
    if (bundled->ValueFor("Version").DoubleValue() <= stored->ValueFor("Version").DoubleValue()) return;

    std::error_code ignored;
    // With an error_code, a folder that cannot be removed does not throw.
    std::filesystem::remove_all(Files::GetFilePathInDocuments("Assets"), ignored);
    Files::RemoveFileInDocuments(kResourceVersionList);
    LoadAssetVersionListFromBundle();
}

bool GameAssetVersionController::CheckVersion(const std::string& serverList) {
    const auto reply = TSYJSONParser::ParseData<Dictionary>(serverList);
    const auto* entries = reply ? reply->Find<engine::Array>("result") : nullptr;
    if (!entries) {
        engine::Log("ERROR IN JSON ");
        return false;
    }

    const auto storedList = LoadJsonDocument<Dictionary>(kResourceVersionList);
    std::vector<AssetWrapper> updates;
    for (std::size_t i = 0; i < entries->size(); ++i) {
        const AssetWrapper asset = entries->At<Dictionary>(i) ? ReadAsset(*entries->At<Dictionary>(i)) : AssetWrapper{};
        // These names come from the server and become file names in the documents folder, so an
        // entry is skipped unless both pass.
        if (!quorvel::IsPlainFileName(asset.textureName) || !quorvel::IsPlainFileName(asset.jsonName)) continue;
        const bool isUpdate = IsUpdate(asset, *storedList);
        engine::Log("%s", isUpdate ? "File Update" : "File already Updated");
        if (isUpdate) updates.push_back(asset);
    }
    // No worker is started for an empty list; true means that one was started.
    return !updates.empty() && AssetLoader::Start(std::move(updates));
}

bool GameAssetVersionController::LoadAssetFromDownloadToAssets(const std::string& fileName) {
    if (!quorvel::IsPlainFileName(fileName) || !Files::SaveFileToDocumentsFromDownloads(fileName)) return false;
    const std::string sheet = TSYString::getStringByDeletingPathExtension(fileName);
    // Comes after the texture is in place, so a failed move keeps the old frames. For "lobby.png"
    // the sheet file moved next is "lobby.json".
    TSYSpriteFrameCache::GetInstance().RemoveSpriteAnimationByName(sheet);
    return Files::SaveFileToDocumentsFromDownloads(sheet + ".json");
}

}  // namespace tessaly
