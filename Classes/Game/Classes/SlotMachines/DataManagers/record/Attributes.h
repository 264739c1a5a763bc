#pragma once

#include <json/value.h>

#include <array>
#include <cstdint>
#include <string>

#include "DataManagers/record/PlayerRecord.h"

// The form in which the server keeps a record: each attribute is {"N": decimal text} or {"S": text}, and a save wraps
// that in {"Value": ...}.
namespace vodezeri::attribute {

inline constexpr char kNumber[] = "N";
inline constexpr char kText[] = "S";

inline constexpr char kAchievements[] = "achievements_";
inline constexpr char kWorlds[] = "worlds";
inline constexpr char kOffersShown[] = "crossPromosShown";
inline constexpr char kTournamentID[] = "userTournamentID";
inline constexpr char kJoiningDate[] = "joiningDate";
inline constexpr char kPushTokens[] = "apns";

// One of the totals: its name in the record, and its key's suffix in the device's store.
struct Total {
    const char* name;
    const char* offlineSuffix;
    std::int64_t PlayerTotals::*member;
};
inline constexpr Total kXP{"xp", "xp", &PlayerTotals::xp};
inline constexpr Total kCoins{"coins", "totalCoins", &PlayerTotals::coins};
inline constexpr Total kMaxWin{"maxWin", "maxWins", &PlayerTotals::maxWin};
inline constexpr Total kFreeSpins{"totalFreespin", "totalFreeSpins", &PlayerTotals::freeSpins};
inline constexpr Total kSpins{"totalSpin", "totalSpin", &PlayerTotals::spins};
inline constexpr Total kBonusRounds{"totalBonus", "totalBonus", &PlayerTotals::bonusRounds};
inline constexpr Total kZelScore{"zelScore", "zelScore", &PlayerTotals::zelScore};
inline constexpr Total kDorvScore{"dorvScore", "dorvScore", &PlayerTotals::dorvScore};
inline constexpr std::array kTotals{kXP, kCoins, kMaxWin, kFreeSpins, kSpins, kBonusRounds, kZelScore, kDorvScore};

// The two attributes of one segment.
struct SegmentNames {
    const char* factor;
    const char* count;
    Segment Segmentation::*member;
};
inline constexpr std::array kSegments{
    SegmentNames{"monetization_factor", "monetization_count", &Segmentation::monetization},
    SegmentNames{"virality_factor", "virality_count", &Segmentation::virality},
    SegmentNames{"activity_factor", "activity_count", &Segmentation::activity},
};

// {"Value": {type: value}}
Json::Value CreateJsonToSetData(const Json::Value& value, const char* type);
Json::Value Number(std::int64_t number);

// Each is the attributes object of a save.
Json::Value TextUpdate(const char* name, const Json::Value& text);
Json::Value TotalsUpdate(const PlayerTotals& totals);
Json::Value SegmentationUpdate(const Segmentation& segmentation);

}  // namespace vodezeri::attribute
