/*
 * Turns each event into JSON text at the back of a queue and sends the queue from the front. A
 * timer tick hands a changed queue to the file, then posts a batch if no post is in flight; the
 * reply comes back through the notification center to Response, which removes the batch if it was
 * accepted. postedCount_ ties the post to the front of the queue, so code that removes events
 * there must correct it too.
 */
#include "platform/analytics/TSYInHouseAnalytics.h"

#include <algorithm>
#include <memory>

#include "TSYEngine/Files/TSYFileSaverAdapter.h"
#include "TSYEngine/JSON/TSYJSONParser.h"
#include "TSYEngine/Notifications/TSYNotificationCenter.h"
#include "TSYEngine/Timers/TSYTimer.h"
#include "engine/core/Log.h"

namespace tessaly {

namespace {

// The constructor listens for this name and PostBatch passes it on with the post; they must agree,
// or no reply would free the connection for the next batch.
constexpr char kResponseNotification[] = "TSYInHouseAnalytics::Response";
constexpr double kSecondsBetweenPosts = 5;
constexpr std::int64_t kDropsBetweenLogLines = 1000;

}  // namespace

TSYInHouseAnalytics& TSYInHouseAnalytics::GetInStance() {
    // Never deleted, so the timer and the observer can go on holding its address.
    static auto& instance = *new TSYInHouseAnalytics;
    return instance;
}

TSYInHouseAnalytics::TSYInHouseAnalytics()
    : queueData_(AnalyticsQueueFile::Load()), userAgent_(TSYFileSaverAdapter::GetUserAgent()) {
    // Joined entries are taken apart on loading, so the file can yield more events than the bound.
    DropBeyondTheBound();
    TSYNotificationCenter::sharedNotificationCenter().addObserver(this, &TSYInHouseAnalytics::Response,
                                                                  kResponseNotification);
    TSYTimer::setTimerWithDurationInMainThread(kSecondsBetweenPosts, this, &TSYInHouseAnalytics::ProcessQueue, true);
}

void TSYInHouseAnalytics::Initialize(Text appID, Text userID, Text platform, Text url) {
    engine::Log("user id %s", userID.c_str());
    GetInStance().initialize(appID, userID, platform, url);
}

void TSYInHouseAnalytics::initialize(Text appID, Text userID, Text platform, Text url) {
    // Only events tracked from now on carry the new ids; those in the queue keep the text they
    // were built with. The address applies to the next post, whatever it carries.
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
    // All twelve names are written for every event, with empty text where there is no value.
    // QuorvelAnalyticsManager passes the total spins as "other".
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
    // Added at the back, so a post in flight still matches the front of the queue.
    queueData_.push_back(std::make_shared<const std::string>(TSYJSONParser::GetJsonString(&event)));
    changed_ = true;
    DropBeyondTheBound();
}

std::vector<std::string> TSYInHouseAnalytics::getQueueData() const {
    std::vector<std::string> texts;
    for (const AnalyticsQueueFile::Event& event : queueData_) texts.push_back(*event);
    return texts;
}

void TSYInHouseAnalytics::setQueueData(const std::vector<std::string>& queue) {
    queueData_ = AnalyticsQueueFile::EventsOf(queue);
    postedCount_ = 0;  // the reply to a post in flight takes nothing away
    changed_ = true;
    DropBeyondTheBound();
}

void TSYInHouseAnalytics::DropBeyondTheBound() {
    if (queueData_.size() <= kMostQueued) return;
    const std::size_t excess = queueData_.size() - kMostQueued;
    queueData_.erase(queueData_.begin(), queueData_.begin() + static_cast<std::ptrdiff_t>(excess));
    // The dropped events are the very ones being posted. With 10,003 queued and 500 in flight, 3
    // go and 497 remain for the reply to remove. The minimum keeps the unsigned count from
    // wrapping below zero.
    postedCount_ -= std::min(postedCount_, excess);
    changed_ = true;
    const std::int64_t before = std::exchange(dropped_, dropped_ + static_cast<std::int64_t>(excess));
    // Logs the first drop and then each time the total passes a multiple of 1,000: going from 999
    // to 1,000 logs, from 1,000 to 1,001 does not.
    if (before == 0 || before / kDropsBetweenLogLines != dropped_ / kDropsBetweenLogLines) {
        engine::Log("Analytics queue full at %zu events: dropped the oldest, %lld in all", kMostQueued,
                    static_cast<long long>(dropped_));
    }
}

void TSYInHouseAnalytics::SaveQueuedData() {
    TSYInHouseAnalytics& tracker = GetInStance();
    tracker.file_->SaveNow(tracker.queueData_);
    tracker.changed_ = false;
}

void TSYInHouseAnalytics::SaveSoon() {
    file_->SaveSoon(queueData_);
    changed_ = false;
}

void TSYInHouseAnalytics::ProcessQueue() {
    // Comes before the post, so that new events are on their way to the file before they are sent.
    if (changed_) SaveSoon();
    if (!queueData_.empty() && !postDataConnection_) PostBatch();
}

void TSYInHouseAnalytics::PostBatch() {
    std::string batch;
    std::size_t count = 0;
    for (const AnalyticsQueueFile::Event& event : queueData_) {
        // The 1 is the comma. With 1,048,000 bytes in the batch, an event of 600 would make
        // 1,048,601, over the 1,048,576 allowed, and waits. The first event skips the size test,
        // or one too large would block the queue for good.
        if (count == kMostInABatch || (count > 0 && batch.size() + 1 + event->size() > kLargestBatch)) break;
        if (count++ > 0) batch += ',';
        batch += *event;
    }
    postedCount_ = count;
    postDataConnection_ = TSYHTTPClient::SendDataToServer(url_, userAgent_, "QuorvelAnalyticsTracker=[" + batch + "]",
                                                          kResponseNotification);
}

void TSYInHouseAnalytics::Response(engine::Object* reply) {
    // Done for every reply, so after a refusal the next tick posts the oldest events again.
    postDataConnection_ = nullptr;
    const std::size_t posted = std::exchange(postedCount_, 0);
    // The count is zero when setQueueData replaced the queue or the bound pushed out the whole
    // batch; then there is nothing left to remove.
    if (!engine::TextOf(reply).starts_with('1') || posted == 0) return;
    queueData_.erase(queueData_.begin(), queueData_.begin() + static_cast<std::ptrdiff_t>(posted));
    // Saved at once and not at the next tick, to shorten the time in which a restart would load
    // and send these events again.
    SaveSoon();
}

}  // namespace tessaly
