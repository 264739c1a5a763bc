#pragma once

#include <string>
#include <string_view>

namespace tessaly {

// The addresses, ids and keys that differ from one publisher or deployment to the next. The host may change them
// before the renderer starts; from then on they are only read, from any thread. Read one when you need it, never into
// a constant at namespace scope, which would miss the host's value.
struct Settings {
    static Settings& GetInstance();

    // Sets the member of that name; false when there is none.
    bool Set(std::string_view name, std::string value);

    // Scheme, host and optional port, without a trailing slash.
    std::string serverUrl = "http://game.pawfall.example.com";
    std::string supportSiteUrl = "https://support.example.com";
    std::string crossPromoServiceUrl = "http://promo.example.com";

    std::string storePageUrl = "https://store.example.com/pawfall";
    std::string facebookPageId = "100000000000001";

    // Fifteen digits each.
    std::string supportAppId = "100000000000002";
    std::string inHouseAnalyticsKey = "100000000000003";

    // The outside analytics service's key for each platform, nineteen digits each.
    std::string iphoneAnalyticsKey = "1000000000000000001";
    std::string androidAnalyticsKey = "1000000000000000002";
    std::string amazonAnalyticsKey = "1000000000000000003";
};

}  // namespace tessaly
