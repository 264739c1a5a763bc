/*
 * Fetches the list of ads and the test reels, and answers questions from configuration texts,
 * settings and content tables. The ad list comes by a plain HTTP request whose outcome is observed
 * here, and its entries go to GameUtil, which then loads their pictures. The test reels come by a
 * ServerRequest and are kept in testReels_. The placement methods decide from content rows whether
 * something may be shown.
 */
#include "DataManagers/GameData.h"
#include "DataManagers/GameUtil.h"
#include "DataManagers/Notifications.h"
#include "DataManagers/StoreKeys.h"
#include "DataManagers/UserData.h"
#include "DataManagers/content/GameContent.h"
#include "DataManagers/requests/GameRequests.h"
#include "TSYEngine/JSON/TSYJSONParser.h"
#include "TSYEngine/Notifications/TSYNotificationCenter.h"
#include "engine/core/Log.h"
#include "platform/Settings.h"
#include "platform/bridges/MiscAdapter.h"

namespace vodezeri {
namespace {

constexpr char kAdListReply[] = "kGetAdDataNotification";
constexpr store::TextKey kGoogleAnalyticsKey{"gaKey", ""};
constexpr int kReelCount = 5;

void AddAd(JsonView entry) {
    const auto imageURL = entry["imgUrl"].Text();
    const auto name = entry["name"].Text();
    const auto link = entry["link"].Text();
    // An entry that lacks one of the three texts is left out, so GameUtil can hold fewer ads than
    // the list has entries.
    if (imageURL && name && link) GameUtil::GetInstance().AddAds(*imageURL, *name, *link);
}

// A row is its pay-outs and then a mark, not 0 on the jackpot's row.
void ReadTestPayTable(JsonView payTable, GameData::TestReels& reels) {
    const auto rows = payTable.Elements();
    // Surplus rows are ignored, and rows that the reply lacks keep their earlier pay-outs.
    for (std::size_t row = 0; row < std::min(rows.size(), reels.payTable.size()); ++row) {
        auto& payouts = reels.payTable[row];
        auto values = rows[row].Elements();
        // One place more than the pay-outs makes room for the mark. Short rows are filled up with
        // empty views that read as 0, and long ones are cut. If a row had five pay-outs, [0, 0,
        // 10, 50, 200, 1] would fill them with the first five values and make this the jackpot's
        // row by the sixth.
        values.resize(payouts.size() + 1);
        for (std::size_t column = 0; column < values.size(); ++column) {
            const int value = Narrow(values[column].Decimal().value_or(0));
            engine::Log("%d", value);
            if (column < payouts.size()) {
                payouts[column] = value;
            } else if (value != 0) {
                // With several marked rows the last one wins; with none, jackpotRow keeps its
                // value.
                reels.jackpotRow = static_cast<int>(row);
            }
        }
    }
}

}  // namespace

void GameData::GetAdsData() {
    tessaly::TSYNotificationCenter::sharedNotificationCenter().addObserver(this, &GameData::GetAdsDataResponse,
                                                                           kAdListReply);
    const std::string& host = tessaly::Settings::GetInstance().crossPromoServiceUrl;
    tessaly::MiscAdapter::GetInstance().HttpRequest(host + "/android-ads.php?ref=pawfall_android", kAdListReply);
}

void GameData::GetAdsDataResponse(engine::Object* outcome) {
    // The observer is added anew by each GetAdsData, so it is removed as soon as an outcome has
    // come.
    tessaly::TSYNotificationCenter::sharedNotificationCenter().removeObserver(this, kAdListReply);
    GameUtil& run = GameUtil::GetInstance();
    run.adsDataReceived = engine::TextOf(outcome) != kErrorOutcome;
    if (run.adsDataReceived) {
        const Json::Value list = ParseJson(engine::TextOf(outcome));
        if (!list.isArray()) return;
        // The count must be set before LoadAdImage, which uses it for the number of pictures to
        // expect and of ads to ask for.
        run.SetNumberOfAds(static_cast<int>(list.size()));
        for (const JsonView entry : JsonView(list).Elements()) AddAd(entry);
        run.LoadAdImage();
    } else {
        run.SetNumberOfAds(0);
    }
    Announce(notification::kGotAdData);
}

void GameData::GetTestReelStripData() {
    // The null value is passed as a parameter, so the text holds "params":[null]; without an
    // argument "params" would be missing.
    requests_->testReels.Ask(this, &GameData::GetTestReelStripDataResponse, Json::Value());
}

void GameData::GetTestReelStripDataResponse(const ServerReply& reply) {
    // The body is parsed a second time because the strips are kept as an engine object, while the
    // pay table is read through the JsonView.
    const auto body = tessaly::TSYJSONParser::ParseData<engine::Dictionary>(reply.Body());
    const auto* result = body ? body->Find<engine::Dictionary>("result") : nullptr;
    if (!result) return;
    Announce(requests_->testReels.ReplyName());
    testReels_.strips = result->Find("ReelStrip");
    testReels_.fileName = result->ValueFor("FileName").Text();
    ReadTestPayTable(reply.Result()["paytable"], testReels_);

    const JsonView strips = reply.Result()["ReelStrip"];
    // The strips may come as an array or as an object with a member for each, and the count serves
    // only the log.
    const auto count = static_cast<int>(strips.IsArray() ? strips.Elements().size() : strips.MemberNames().size());
    engine::Log("%d, %s", count, testReels_.fileName.c_str());
}

std::map<std::string, std::vector<int>> GameData::GetReelStripValues() const {
    std::map<std::string, std::vector<int>> strips;
    const ContentTable& table = (*content_)["reelstrip"];
    for (int reel = 0; reel < std::min(table.size(), kReelCount); ++reel) {
        const ContentEntry& entry = table.At(reel);
        std::vector<int> strip;
        // Stops are keyed "1", "2" and so on, and reading ends at the first gap: an entry with
        // "1", "2" and "4" gives two stops.
        for (int stop = 1; entry.Has(std::to_string(stop)); ++stop) strip.push_back(entry.Int(std::to_string(stop)));
        strips[entry.Text("id")] = std::move(strip);
    }
    return strips;
}

std::string GameData::GetPlaynomicsKey() const {
    // A configured key takes precedence over the platform's own from the settings. An unknown
    // platform gives an empty text.
    if (std::string key = ConfigText("playnomicsKey"); !key.empty()) return key;
    const auto& settings = tessaly::Settings::GetInstance();
    const std::string platform = tessaly::MiscAdapter::GetInstance().GetPlatform();
    if (platform == "iphone") return settings.iphoneAnalyticsKey;
    if (platform == "android") return settings.androidAnalyticsKey;
    return platform == "amazon" ? settings.amazonAnalyticsKey : "";
}

std::string GameData::GetGoogleAnalyticsKey() const {
    std::string key = ConfigText("gaKey");
    // Each call also writes the text to the store, even when it is empty.
    kGoogleAnalyticsKey.Set(key);
    return key;
}

std::vector<std::string> GameData::parseCustomerMailData() const {
    const ContentEntry& form = (*content_)["customerFeedbackForm"].At(0);
    // Callers get the texts by position, so this order must stay.
    return {form.Text("title"), form.Text("body"), form.Text("button1"), form.Text("button2")};
}

void GameData::initLikePlacements() {
    // The table is read once and then kept, so later changes of the content go unseen. While the
    // map is empty, each call reads again.
    if (!likePlacements_.empty()) return;
    for (const auto& entry : (*content_)["likePlacements"])
        likePlacements_[entry.Text("source")] = entry.Text("visible");
}

bool GameData::showLikeAfterBigWin() {
    initLikePlacements();
    const auto found = likePlacements_.find("bigWin");
    // The map holds texts, hence the conversion: "1" shows the offer, while "0" or a missing
    // "bigWin" does not.
    return found != likePlacements_.end() && ToInteger(found->second) != 0;
}

bool GameData::AppLovinPlacement(bool& oncePerSession, std::string_view placement) const {
    engine::Log("applovin : 3");
    for (const auto& entry : (*content_)["SDKPlacements"]) {
        // The first row that matches both names decides, and later ones are not consulted.
        if (!entry.Holds("SDK", "applovin") || !entry.Holds("placement", placement)) continue;
        const float playerFactor = UserData::GetInstance().GetSegmentation().monetization.factor;
        // The row's factor is an upper limit for the player: with 2.5 in the row, a player at 2.5
        // passes and one at 3 does not. On a refusal oncePerSession is left untouched.
        if (ToFloat(entry.Text("monetizing factor")) < playerFactor || entry.Int("android") == 0) return false;
        oncePerSession = entry.Int("oncePerSession") != 0;
        return true;
    }
    return false;
}

}  // namespace vodezeri
