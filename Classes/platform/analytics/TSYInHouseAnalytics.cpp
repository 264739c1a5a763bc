#include "platform/analytics/TSYInHouseAnalytics.h"

#include "TSYEngine/Files/JsonDocuments.h"
#include "TSYEngine/JSON/JsonEscape.h"
#include "TSYEngine/Notifications/TSYNotificationCenter.h"
#include "TSYEngine/Timers/TSYTimer.h"
#include "engine/core/Log.h"

namespace tessaly {

namespace {

constexpr char kQueueFile[] = "TSYInHouseAnalyticsDataQueue.json";
constexpr char kResponseNotification[] = "TSYInHouseAnalytics::Response";
constexpr double kSecondsBetweenPosts = 5;

// The file's strings hold the entries in escaped form. One that is not escaped begins with its event's first name.
std::string RestoreEntry(const std::string& stored) {
    if (stored.starts_with("{\"")) return stored;
    return engine::TextOf(TSYJSONParser::ParseData('"' + stored + '"').get());
}

std::vector<std::string> LoadQueue() {
    std::vector<std::string> queue;
    const auto stored = LoadJsonDocument<engine::Array>(kQueueFile);
    for (const auto& text : *stored) {
        // Anything but events would spoil every batch that it joined.
        std::string entry = RestoreEntry(engine::TextOf(text.get()));
        if (entry.starts_with('{')) queue.push_back(std::move(entry));
    }
    return queue;
}

}  // namespace

TSYInHouseAnalytics& TSYInHouseAnalytics::GetInStance() {
    static auto& instance = *new TSYInHouseAnalytics;
    return instance;
}

TSYInHouseAnalytics::TSYInHouseAnalytics() : queueData_(LoadQueue()), userAgent_(TSYFileSaverAdapter::GetUserAgent()) {
    TSYNotificationCenter::sharedNotificationCenter().addObserver(this, &TSYInHouseAnalytics::Response,
                                                                  kResponseNotification);
    TSYTimer::setTimerWithDurationInMainThread(kSecondsBetweenPosts, this, &TSYInHouseAnalytics::ProcessQueue, true);
}

void TSYInHouseAnalytics::Initialize(Text appID, Text userID, Text platform, Text url) {
    engine::Log("user id %s", userID.c_str());
    GetInStance().initialize(appID, userID, platform, url);
}

void TSYInHouseAnalytics::initialize(Text appID, Text userID, Text platform, Text url) {
    appID_ = appID;
    userID_ = userID;
    platform_ = platform;
    url_ = url;
}

void TSYInHouseAnalytics::SetServerUrl(Text url) {
    GetInStance().setURL(url);
}

void TSYInHouseAnalytics::TrackInhouseAnalytics(Text category, Text action, Text label, Text value1, Text value2,
                                                Text value3, Text coins, Text xp, Text other) {
    GetInStance().trackInhouseAnalytics(category, action, label, value1, value2, value3, coins, xp, other);
}

void TSYInHouseAnalytics::trackInhouseAnalytics(Text category, Text action, Text label, Text value1, Text value2,
                                                Text value3, Text coins, Text xp, Text other) {
    const std::pair<const char*, Text> members[] = {
        {"app_id", appID_},
        {"user_id", userID_},
        {"platform", platform_},
        {"category", category},
        {"action", action},
        {"opt_label", label},
        {"opt_value1", value1},
        {"opt_value2", value2},
        {"opt_value3", value3},
        {"coins", coins},
        {"xp", xp},
        {"other", other},
    };
    engine::Dictionary event;
    for (const auto& [name, value] : members) event.Set(name, TSYString::createWithString(value));
    queueData_.push_back(TSYJSONParser::GetJsonString(&event));
    SaveQueuedData();
}

void TSYInHouseAnalytics::SaveQueuedData() {
    engine::Array stored;
    for (Text entry : GetInStance().queueData_) stored.Add(TSYString::createWithString(TSYJson::Escape(entry)));
    SaveJsonDocument(kQueueFile, stored);
}

void TSYInHouseAnalytics::ProcessQueue() {
    if (queueData_.empty() || postDataConnection_) return;
    std::string& batch = queueData_.front();
    for (std::size_t i = 1; i < queueData_.size(); ++i) batch += ',' + queueData_[i];
    queueData_.resize(1);
    postDataConnection_ = TSYHTTPClient::SendDataToServer(url_, userAgent_, "QuorvelAnalyticsTracker=[" + batch + "]",
                                                          kResponseNotification);
}

void TSYInHouseAnalytics::Response(engine::Object* reply) {
    postDataConnection_ = nullptr;
    if (!engine::TextOf(reply).starts_with('1') || queueData_.empty()) return;
    queueData_.erase(queueData_.begin());
    SaveQueuedData();
}

}  // namespace tessaly
