#pragma once

#include <cstdint>
#include <string>

// The values that several parts of the game keep in the device's key/value store: `store::kSound.Get()`.
namespace vodezeri::store {

// One key, with its type and the value that it has until something is saved. Made for bool, int and text.
template <typename Value, typename Fallback = Value>
struct Key {
    const char* name;
    Fallback fallback;

    Value Get() const;
    void Set(const Value& value) const;
};
using BoolKey = Key<bool>;
using IntKey = Key<int>;
using TextKey = Key<std::string, const char*>;

// A time kept for each player apart, under the player's id, '_' and the suffix. 0 until something is saved.
struct PlayerTimeKey {
    const char* suffix;

    std::int64_t Get(const std::string& userID) const;
    void Set(const std::string& userID, std::int64_t seconds) const;
};

// What an identifier reads as before it is known.
inline constexpr char kEmpty[] = "EMPTY";

inline constexpr BoolKey kSound{"sound", true};
inline constexpr BoolKey kNotificationEnabled{"notificationEnabled", true};
inline constexpr BoolKey kFBLogin{"FBLogin", false};
// The login bonus has been granted and not yet collected.
inline constexpr BoolKey kFirstTimeUserExpBonus{"firstTimeUserExpBonus", false};
inline constexpr BoolKey kPlayerHasRatedGame{"playerHasRatedGame", false};

inline constexpr IntKey kAppRunCount{"appRunCount", 0};
inline constexpr IntKey kLogSessionCount{"logSessionCount", 0};
inline constexpr IntKey kLobbySessionCount{"lobbySessionCount", 0};
inline constexpr IntKey kRateSessionCount{"rateSessionCount", 0};
inline constexpr IntKey kShareBigWinInBackground{"shareBigWinInBackground", -1};
// The card game's pot after its last guess, or what that guess lost.
inline constexpr IntKey kDoNLastCoinBalance{"DoNLastCoinBalance", 0};

inline constexpr TextKey kUniqueGameID{"uniqueGameID", kEmpty};
inline constexpr TextKey kOldGuestID{"oldGuestID", kEmpty};
inline constexpr TextKey kVendorID{"vendorID", kEmpty};
inline constexpr TextKey kAdvertiserID{"advertiserID", kEmpty};
inline constexpr TextKey kKontagentKey{"Kontagent_live_api_key", "NOT_SET"};
inline constexpr TextKey kBigWinLastSharedDate{"BigWinLastSharedDate", "nil"};
inline constexpr TextKey kLastIncentiveDate{"LastIncentiveDate", "nil"};

// When the player took the bonus, in seconds of the device's clock, for as long as the server has not confirmed its
// reset; 0 when none waits.
inline constexpr PlayerTimeKey kHourlyBonusTaken{"hourlyBonusTaken"};
inline constexpr PlayerTimeKey kDailyBonusTaken{"dailyBonusTaken"};

}  // namespace vodezeri::store
