#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "DataManagers/Coins.h"
#include "DataManagers/CrossPromoGame.h"
#include "TSYEngine/Utilities/Callback.h"
#include "engine/core/Ref.h"

class CRandomMersenne;

namespace tessaly {
class TSYGameScreen;
}

namespace vodezeri {

class Ad;

// The pet ids of the two rival teams.
inline constexpr char kZel[] = "zel";
inline constexpr char kDorv[] = "dorv";

inline constexpr int kHourlyBonusSeconds = 3600;
inline constexpr int kDailyBonusSeconds = 86400;

// Of the worlds "slots_1", "slots_2" and "slots_3".
inline constexpr std::array<std::string_view, 3> worldNames{"hollywood", "canada", "italy"};

// How far the start of the game has come.
enum class ScreenStage { Splash, Loading, Lobby };

// What the screens hold for the player that the record has not been given yet, as a reset would pay it: a win behind
// its popup, the free spins' total, a spin that is still turning, a pot, a pick game's total, a card's win, the weekly
// tally's reward.
struct Winnings {
    Coins coins = 0;
    std::int64_t xp = 0;
};

// How the machine, the HUD, the bonus games and the popups tell each other where a spin's aftermath stands.
struct MachineFlowFlags {
    bool freeSpinsRunning = false;
    bool doubleOrNothingSettled = false;  // the offer has just ended: the machine may run a pending bonus game
    bool bigWinPending = false;           // level popups wait
    bool bonusGameSettled = false;        // no bonus game is pending: the machine may show an achievement
    bool reloadCoins = false;             // the balance changed outside the machine, which reads it again
};

struct DurationParts {
    int days = 0;
    int hours = 0;
    int minutes = 0;
    int seconds = 0;
};

// The state of one run that belongs to no screen, and the game's number formats. Game thread only.
// Times are seconds on the device's clock.
class GameUtil {
public:
    static GameUtil& GetInstance();

    // Number texts. All three are empty for a negative number.
    static std::string AddCommasInNumber(Coins number);    // 1,234,567
    static std::string NumberFormatter(Coins number);      // 99,999 then 123.4K, 1.2M, 1.5B
    static std::string CoinFormatterForHUD(Coins number);  // 999,999 then 1.2345M, 2.1474B
    // In spite of its name, it takes seconds.
    static DurationParts MillisecondsToTime(std::int64_t seconds);
    // The local date, as in 2014-3-7.
    static std::string GetToday();
    // Empty for an unknown world.
    static std::string getWorldNameForWorlID(std::string_view worldID);

    // The machine's pick game, for the caller to push.
    static engine::Ref<tessaly::TSYGameScreen> LoadMiniGame(std::string_view machineID, int betPerLine);
    // The rectangle is in layout units.
    static void EnableClippingInRect(float x, float y, float width, float height);
    static void DisableClipping();
    // Marks the event as seen by this player.
    static void LogGUIEvents(const std::string& event);

    // Brings the player's record, the game data, the HUD and this object back to where a sign-in starts.
    void ResetAllGameData();
    void ResetInstance();
    // The same player signs in again, with Facebook: what this record is owed is paid and sent before the reset.
    void SetRelogin();
    bool IsReLogin() const { return reLogin_; }
    bool IsFBLogin() const { return fbLogin_; }
    void SetFBLogin(bool login) { fbLogin_ = login; }
    bool IsFBDataLoaded() const { return fbDataLoaded_; }
    void SetFBDataLoaded() { fbDataLoaded_ = true; }
    bool IsMachineAttributesLoaded() const { return machineAttributesLoaded_; }
    void SetMachineAttributesLoaded() { machineAttributesLoaded_ = true; }

    // What is being played.
    const std::string& GetMachineID() const { return machineID_; }
    void SetMachineID(std::string id) { machineID_ = std::move(id); }
    const std::string& GetPetID() const { return petID_; }
    void SetPetID(std::string id) { petID_ = std::move(id); }
    int LoadWinAnim() const;
    // Writes a log line, so it is not for every frame.
    const std::string& GetAssetFolderPath() const;
    void SetAssetFolderPath(std::string path) { assetFolderPath_ = std::move(path); }
    const std::string& GetLastUnlockedWorld() const { return lastUnlockedWorld_; }
    void SetLastUnlockedWorld(std::string world) { lastUnlockedWorld_ = std::move(world); }
    int GetBigWinCount() const { return bigWinCount_; }
    void SetBigWinCount(int count) { bigWinCount_ = count; }

    // The device.
    const std::string& GetDeviceID() const { return deviceID_; }
    void SetDeviceID(std::string id) { deviceID_ = std::move(id); }
    const std::string& GetDeviceType() const { return deviceType_; }
    void SetDeviceType(std::string type) { deviceType_ = std::move(type); }
    const std::string& GetDeviceResolution() const { return deviceResolution_; }
    void SetDeviceResolution(std::string resolution) { deviceResolution_ = std::move(resolution); }
    const std::string& GetAPNSDeviceKey() const { return apnsDeviceKey_; }
    void SetAPNSDeviceKey(std::string key);
    bool IsUsingiPhone5Resource() const { return usingiPhone5Resource_; }
    void UsingiPhone5Resource(bool wideArt) { usingiPhone5Resource_ = wideArt; }
    bool GetShouldForceReloadShader() const { return shouldForceReloadShader_; }
    void SetShouldForceReloadShader(bool reload) { shouldForceReloadShader_ = reload; }

    // Positions that outlive their screens.
    int GetLobbyCameraX() const { return lobbyCameraX_; }
    void SetLobbyCameraX(int x) { lobbyCameraX_ = x; }
    int GetWorldCameraX() const { return worldCameraX_; }
    void SetWorldCameraX(int x) { worldCameraX_ = x; }
    void SetWinPopUpTouch(int x, int y);
    int GetWinPopUpTouchX() const { return winPopUpTouchX_; }
    int GetWinPopUpTouchY() const { return winPopUpTouchY_; }

    // The lobby's prompts. Each counter goes round, and its prompt is due at certain counts.
    bool ShouldShowFTL() const { return showFTL_; }
    void UnsetShouldShowFTL() { showFTL_ = false; }
    void IncrimentRateScreenSessionCount();
    bool ShouldShowRateScreen() const;
    void IncrimentFBScreensSessionCount();
    bool ShouldShowFBScreens() const;
    void IncrimentEarnCoinsSessionCount();
    bool ShouldShowEarnCoinsScreen() const;

    // Bonus and tournament times.
    std::int64_t getLastBonusTime() const { return lastBonusTime_; }
    void setLastBonusTime(std::int64_t time) { lastBonusTime_ = time; }
    bool getSaveHourlyBonus() const { return saveHourlyBonus_; }
    void setSaveHourlyBonus(bool save) { saveHourlyBonus_ = save; }
    // Tells the Java side when the next hourly bonus is due, unless the player has turned reminders off.
    void ScheduleHourlyBonusReminder() const;
    // Starts the daily bonus's countdown from now.
    void SetDailyBonusRemaining(int seconds);
    int getTimeRemainingForDailyBonus() const;
    bool IsDailyPlunderActive() const;
    std::int64_t GetTimeTillNextTournament() const { return timeTillNextTournament_; }
    void SetTimeTillNextTournament(std::int64_t seconds) { timeTillNextTournament_ = seconds; }

    // House ads, which no flow starts (unused/GameUtilAds.cpp).
    void AddAds(const std::string& imageURL, const std::string& name, const std::string& link);
    const std::vector<engine::Ref<Ad>>& GetAds() const;
    void LoadAdImage();
    // On the Java thread that reports a downloaded ad picture.
    void LoadNewAdImage(const std::string& path);
    void LoadSingleAdImage(int index);
    int GetNumberOfAds() const { return numberOfAds_; }
    void SetNumberOfAds(int count) { numberOfAds_ = count; }
    int getLoadedAdsCount() const;
    void setLoadedAdsCount(int count);

    // Seeded with the time at creation.
    CRandomMersenne& GetRandomGenerator() { return *randomGenerator_; }

    // Marks and counts that the screens, machines and popups keep here for each other.
    MachineFlowFlags flow;
    // Runs first in ResetAllGameData, and in SetRelogin before the hand-over, so that a machine can put what it still
    // owes into the outgoing record. A reset runs it once and lets it go.
    tessaly::Callback<> beforeReset;
    // Runs as the game goes to the background, where the process may end without warning: each holder adds what its
    // beforeReset would pay, without paying it, and then calls the hook that it replaced.
    tessaly::Callback<Winnings&> countWinnings;
    ScreenStage screenStage = ScreenStage::Splash;
    bool lobbyLoaded = false;
    bool doubleOrNothingOpen = false;
    bool dailyBonusDataReceived = false;
    bool adsDataReceived = false;
    bool crossPromoShownThisRun = false;
    bool testReelStripsEnabled = false;
    int appRunCount = 0;
    int logSessionCount = 0;
    int lobbyVisitCount = 0;
    int spinCountForOffer = 0;
    int friendSelectorPage = 0;
    std::vector<CrossPromoGame> crossPromoGames;
    std::vector<std::string> APNSDeviceKeys;  // the device's own push key first

private:
    GameUtil();
    ~GameUtil();

    // Runs beforeReset, once.
    void SettleBeforeReset();

    std::string machineID_;
    std::string petID_;
    std::string assetFolderPath_;
    std::string lastUnlockedWorld_ = "nil";
    std::string deviceID_;
    std::string deviceType_;
    std::string deviceResolution_;
    std::string apnsDeviceKey_;
    bool fbLogin_ = false;
    bool reLogin_ = false;
    bool fbDataLoaded_ = false;
    bool machineAttributesLoaded_ = false;
    bool usingiPhone5Resource_ = false;
    bool shouldForceReloadShader_ = false;
    bool showFTL_ = true;
    bool saveHourlyBonus_ = false;
    int bigWinCount_ = 0;
    int lobbyCameraX_ = 0;
    int worldCameraX_ = 0;
    int winPopUpTouchX_ = 0;
    int winPopUpTouchY_ = 0;
    int rateScreenSessionCount_ = 0;
    int fbScreensSessionCount_ = 0;
    int earnCoinsSessionCount_ = 0;
    int numberOfAds_ = 0;
    std::int64_t lastBonusTime_ = 0;
    std::int64_t dailyBonusDueTime_ = 0;
    std::int64_t timeTillNextTournament_ = 0;
    std::unique_ptr<CRandomMersenne> randomGenerator_;
};

}  // namespace vodezeri
