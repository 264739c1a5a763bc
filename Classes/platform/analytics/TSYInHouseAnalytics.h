#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/net/TSYHTTPClient.h"

namespace tessaly {

// Keeps analytics events as JSON texts in a queue that outlives a restart, and posts them as one batch every five
// seconds. A batch leaves the queue only on a reply that begins with "1". Game thread only.
class TSYInHouseAnalytics : public engine::Object {
public:
    using Text = const std::string&;

    static TSYInHouseAnalytics& GetInStance();

    static void Initialize(Text appID, Text userID, Text platform, Text url);
    static void SetServerUrl(Text url);
    // The event is on disk when this returns.
    static void TrackInhouseAnalytics(Text category, Text action, Text label, Text value1, Text value2, Text value3,
                                      Text coins, Text xp, Text other);
    static void SaveQueuedData();

    // The timer's tick: posts what is queued, unless a post is in flight.
    void ProcessQueue();

    // Oldest first. An entry is one event, or a batch of them joined by commas.
    const std::vector<std::string>& getQueueData() const { return queueData_; }
    void setQueueData(std::vector<std::string> queue) { queueData_ = std::move(queue); }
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

    std::vector<std::string> queueData_;
    engine::Ref<TSYHTTPClient> postDataConnection_;  // none unless a post is in flight
    std::string url_;
    std::string userAgent_;
    std::string appID_;
    std::string userID_;
    std::string platform_;
};

}  // namespace tessaly
