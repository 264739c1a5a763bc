#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "platform/analytics/AnalyticsQueueFile.h"
#include "platform/net/TSYHTTPClient.h"

namespace tessaly {

// Keeps analytics events as JSON texts in a queue that outlives a restart, and posts its oldest events as a batch every
// five seconds, so that a long queue goes out in turns. A batch leaves the queue only on a reply that begins with "1".
// Game thread only; the file is written on a worker.
class TSYInHouseAnalytics : public engine::Object {
public:
    using Text = const std::string&;

    // Some 5,000 spins at about two events each, a long day of play offline; beyond it the oldest events go unsent.
    static constexpr std::size_t kMostQueued = 10'000;
    // A batch takes the oldest events up to both bounds, and at least one. A tracker may refuse a much larger body.
    static constexpr std::size_t kMostInABatch = 500;
    static constexpr std::size_t kLargestBatch = 1024 * 1024;  // bytes of the events and the commas between them

    static TSYInHouseAnalytics& GetInStance();

    static void Initialize(Text appID, Text userID, Text platform, Text url);
    static void SetServerUrl(Text url);
    // The event is on disk by the next tick, or when SaveQueuedData runs.
    static void TrackInhouseAnalytics(Text category, Text action, Text label, Text value1, Text value2, Text value3,
                                      Text coins, Text xp, Text other);
    // Writes the queue file before it returns. The game calls it as it goes to the background, where the process may
    // end without warning.
    static void SaveQueuedData();

    // The timer's tick: saves the queue if it has changed, and posts the oldest events unless a post is in flight.
    void ProcessQueue();

    // Oldest first, one event each.
    std::vector<std::string> getQueueData() const;
    // Each entry is one event, or several joined by commas; the oldest beyond the bound go.
    void setQueueData(const std::vector<std::string>& queue);
    TSYHTTPClient* getPostDataConnection() const { return postDataConnection_.get(); }
    void setPostDataConnection(engine::Ref<TSYHTTPClient> post) { postDataConnection_ = std::move(post); }
    Text getURL() const { return url_; }
    void setURL(Text url) { url_ = url; }
    Text getUserAgent() const { return userAgent_; }
    void setUserAgent(Text userAgent) { userAgent_ = userAgent; }
    Text getAppID() const { return appID_; }
    void setAppID(Text appID) { appID_ = appID; }
    Text getUserID() const { return userID_; }
    void setUserID(Text userID) { userID_ = userID; }
    Text getPlatform() const { return platform_; }
    void setPlatform(Text platform) { platform_ = platform; }

private:
    TSYInHouseAnalytics();

    void initialize(Text appID, Text userID, Text platform, Text url);
    void trackInhouseAnalytics(Text category, Text action, Text label, Text value1, Text value2, Text value3,
                               Text coins, Text xp, Text other);
    void Response(engine::Object* reply);
    void PostBatch();
    void SaveSoon();
    void DropBeyondTheBound();

    AnalyticsQueueFile::Events queueData_;
    std::size_t postedCount_ = 0;  // the oldest events, that the post in flight carries
    bool changed_ = false;         // since the queue was last handed to the file
    std::int64_t dropped_ = 0;
    const engine::Ref<AnalyticsQueueFile> file_ = engine::MakeRef<AnalyticsQueueFile>();
    engine::Ref<TSYHTTPClient> postDataConnection_;  // none unless a post is in flight
    std::string url_;
    std::string userAgent_;
    std::string appID_;
    std::string userID_;
    std::string platform_;
};

}  // namespace tessaly
