#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "DataManagers/Coins.h"
#include "DataManagers/record/NameSet.h"
#include "TSYEngine/Objects/TSYBasicObject.h"

namespace vodezeri {

// One entry of the friends leaderboard: a Facebook friend, or the player.
class FriendsData : public engine::Object {
public:
    const std::string& GetFirstName() const { return firstName_; }
    void SetFirstName(std::string name);
    // At most six characters and "..".
    const std::string& GetCroppedName() const { return croppedName_; }
    const std::string& GetFacebookID() const { return facebookID_; }
    void SetFacebookID(std::string id) { facebookID_ = std::move(id); }
    const std::string& GetGameID() const { return gameID_; }
    void SetGameID(std::string id) { gameID_ = std::move(id); }
    Coins GetCoins() const { return coins_; }
    void SetCoins(Coins coins) { coins_ = coins; }
    int GetLevel() const { return level_; }
    void SetLevel(int level) { level_ = level; }
    const std::string& GetLevelName() const { return levelName_; }
    void SetLevelName(std::string name) { levelName_ = std::move(name); }
    // The joining date.
    const std::string& GetPirateSince() const { return pirateSince_; }
    void SetPirateSince(std::string date) { pirateSince_ = std::move(date); }

    // The statistics, as the texts that a screen shows.
    std::string GetTotalSpins() const { return std::to_string(totalSpins_); }
    void SetTotalSpins(std::int64_t spins) { totalSpins_ = spins; }
    std::string GetBonusRounds() const { return std::to_string(bonusRounds_); }
    void SetBonusRounds(std::int64_t rounds) { bonusRounds_ = rounds; }
    std::string GetFreeSpins() const { return std::to_string(freeSpins_); }
    void SetFreeSpins(std::int64_t spins) { freeSpins_ = spins; }
    std::string GetHighestPayout() const;
    void SetHighestPayout(Coins payout) { highestPayout_ = payout; }

    bool IsAchieved(std::string_view id) const { return achievements_.Contains(id); }
    void SetAchievement(std::string_view id, bool achieved);

    // The placeholder is drawn until the picture has come. It needs the sheet "hud".
    void SetPlaceHolder();
    // None, or an empty texture, changes nothing.
    void SetImage(engine::Ref<engine::Texture> texture);
    bool IsImageLoaded() const { return imageLoaded_; }
    void SetImageLoaded(bool loaded) { imageLoaded_ = loaded; }
    // Centred on the point.
    void DrawImage(float x, float y);

private:
    void SetCroppedName();

    std::string firstName_;
    std::string croppedName_;
    std::string facebookID_;
    std::string gameID_;
    std::string levelName_;
    std::string pirateSince_;
    Coins coins_ = 0;
    int level_ = 0;
    std::int64_t totalSpins_ = 0;
    std::int64_t bonusRounds_ = 0;
    std::int64_t freeSpins_ = 0;
    Coins highestPayout_ = 0;
    NameSet achievements_;
    tessaly::TSYBasicObject picture_;
    tessaly::TSYBasicObject placeholder_;
    bool imageLoaded_ = false;
};

}  // namespace vodezeri
