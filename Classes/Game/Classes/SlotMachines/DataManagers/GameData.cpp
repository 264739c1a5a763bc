/*
 * Holds the single GameData and gives it its request, configuration and content objects, then
 * resets or cancels parts of it around a sign-in.
 */
#include "DataManagers/GameData.h"

#include "DataManagers/content/GameContent.h"
#include "DataManagers/requests/GameRequests.h"

namespace vodezeri {

GameData& GameData::GetInstance() {
    // Allocated and never deleted, so code that runs during exit can still reach it.
    static auto& instance = *new GameData;
    return instance;
}

GameData::GameData()
    : requests_(std::make_unique<GameRequests>()),
      config_(std::make_unique<ServerReply>()),
      content_(std::make_unique<GameContent>()) {}

GameData::~GameData() = default;

void GameData::ResetInstance() {
    ResetBonuses();
    freeSpinValues_.clear();
}

void GameData::PurgeGameDataDataConnections() {
    GameRequests& all = *requests_;
    for (auto* request : {&all.config, &all.testReels, &all.content, &all.machines, &all.bonusSpin}) request->Purge();
}

}  // namespace vodezeri
