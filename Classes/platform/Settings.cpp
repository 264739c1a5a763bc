/*
 * Keeps the single settings object and changes its members by name through a fixed table.
 */
#include "platform/Settings.h"

#include <utility>

namespace tessaly {

Settings& Settings::GetInstance() {
    // Made on the first call, by one thread only, and never deleted, so that a thread still
    // running at exit can read it.
    static auto& instance = *new Settings;
    return instance;
}

bool Settings::Set(std::string_view name, std::string value) {
    static constexpr std::pair<std::string_view, std::string Settings::*> kMembers[] = {
        {"serverUrl", &Settings::serverUrl},
        {"supportSiteUrl", &Settings::supportSiteUrl},
        {"crossPromoServiceUrl", &Settings::crossPromoServiceUrl},
        {"storePageUrl", &Settings::storePageUrl},
        {"facebookPageId", &Settings::facebookPageId},
        {"supportAppId", &Settings::supportAppId},
        {"inHouseAnalyticsKey", &Settings::inHouseAnalyticsKey},
        {"iphoneAnalyticsKey", &Settings::iphoneAnalyticsKey},
        {"androidAnalyticsKey", &Settings::androidAnalyticsKey},
        {"amazonAnalyticsKey", &Settings::amazonAnalyticsKey},
    };
    for (const auto& [memberName, member] : kMembers) {
        // The match is exact, case included: "serverUrl" is set, while "serverurl" returns false
        // and changes nothing.
        if (memberName != name) continue;
        this->*member = std::move(value);
        return true;
    }
    return false;
}

}  // namespace tessaly
