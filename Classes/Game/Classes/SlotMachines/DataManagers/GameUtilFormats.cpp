/*
 * Turns amounts, durations, dates and world ids into what the screens show, without touching the
 * object's state. The two short number formats share one abbreviation and differ in where it
 * starts and how many decimals it keeps.
 */
#include "DataManagers/GameUtil.h"
#include "TSYEngine/Utilities/TSYDate.h"
#include "engine/core/Clock.h"
#include "engine/core/String.h"

namespace vodezeri {
namespace {

constexpr Coins kThousand = 1'000;
constexpr Coins kMillion = 1'000'000;
constexpr Coins kBillion = 1'000'000'000;

// In thousands, millions or billions, cut off after that many decimals.
std::string Abbreviate(Coins number, std::size_t decimals) {
    // Digits are cut, not rounded: 1,999,999 with one decimal gives 1.9M. For 1,050,000 the
    // remainder 50,000 becomes 1050000, whose second digit gives 1.0M rather than 1.5M.
    const auto [unit, suffix] = number >= kBillion   ? std::pair(kBillion, 'B')
                                : number >= kMillion ? std::pair(kMillion, 'M')
                                                     : std::pair(kThousand, 'K');
    // The unit's leading 1 keeps the remainder's leading zeros.
    const std::string fraction = std::to_string(unit + number % unit).substr(1, decimals);
    return std::to_string(number / unit) + '.' + fraction + suffix;
}

}  // namespace

std::string GameUtil::AddCommasInNumber(Coins number) {
    if (number < 0) return {};
    std::string text = std::to_string(number);
    // Works from the right, so a comma never shifts the places still to come: 1234567 becomes
    // 1234,567 and then 1,234,567.
    for (std::size_t digits = text.size(); digits > 3; digits -= 3) text.insert(digits - 3, 1, ',');
    return text;
}

std::string GameUtil::NumberFormatter(Coins number) {
    // Negative numbers take the first branch too, and come back empty.
    return number < 100 * kThousand ? AddCommasInNumber(number) : Abbreviate(number, 1);
}

std::string GameUtil::CoinFormatterForHUD(Coins number) {
    return number < kMillion ? AddCommasInNumber(number) : Abbreviate(number, 4);
}

DurationParts GameUtil::MillisecondsToTime(std::int64_t seconds) {
    // 93,784 seconds give 1 day, 2 hours, 3 minutes and 4 seconds.
    return {static_cast<int>(seconds / 86400), static_cast<int>(seconds / 3600 % 24),
            static_cast<int>(seconds / 60 % 60), static_cast<int>(seconds % 60)};
}

std::string GameUtil::GetToday() {
    const tessaly::TSYDate today(engine::clock::Seconds());
    return engine::Format("%d-%d-%d", today.getYear(), today.getMonth(), today.getDay());
}

std::string GameUtil::getWorldNameForWorlID(std::string_view worldID) {
    for (std::size_t index = 0; index < worldNames.size(); ++index) {
        // Ids count from 1 and the array from 0, so "slots_2" finds "canada".
        if (worldID == "slots_" + std::to_string(index + 1)) return std::string(worldNames[index]);
    }
    return {};
}

}  // namespace vodezeri
