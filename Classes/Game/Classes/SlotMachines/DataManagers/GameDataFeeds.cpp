/*
 * Builds Facebook stories from the content's feeds and fills their placeholders with the player's
 * details, a machine name and a coin amount. The last two are shared state, so SetSlotNameForFeed
 * and SetCoinForFeed must be called before GetFeed, which fills in the description at once.
 */
#include "DataManagers/GameData.h"
#include "DataManagers/UserData.h"
#include "DataManagers/content/GameContent.h"
#include "TSYEngine/Utilities/TSYString.h"
#include "platform/net/DataConnection.h"

namespace vodezeri {
namespace {

void ReplaceFirst(std::string& text, std::string_view placeholder, std::string_view value) {
    const auto position = text.find(placeholder);
    if (position != std::string::npos) text.replace(position, placeholder.size(), value);
}

}  // namespace

engine::Ref<engine::Dictionary> GameData::GetFeed(std::string_view feedID) const {
    auto story = engine::MakeRef<engine::Dictionary>();
    const ContentEntry& feed = (*content_)["feeds"].First("id", feedID);
    // An unknown id gives an empty dictionary rather than none.
    if (!feed) return story;

    const auto set = [&story](const char* key, std::string text) {
        story->Set(key, engine::MakeRef<engine::String>(std::move(text)));
    };
    // These go in unchanged. The picture is joined to "/assets" without a slash, so its path must
    // bring one.
    for (const char* key : {"name", "link", "caption"}) set(key, feed.Text(key));
    set("picture", DataConnection::GetServerURL() + "/assets" + feed.Text("picture"));
    set("description", MakeReplacements(feed.Text("description")));
    return story;
}

std::string GameData::GetFeedTitle(std::string_view feedID) const {
    return (*content_)["feeds"].Last("id", feedID).Text("name");
}

// The table's first entry has no story.
std::string GameData::GetFeedIdForAchievement(std::string_view achievementID) const {
    return (*content_)["achievements"].First("id", achievementID, 1).Text("feedId");
}

std::string GameData::GetFacebookLink() const {
    return (*content_)["appLink"].At(0).Text("link");
}

std::string GameData::MakeReplacements(std::string text) const {
    const UserData& player = UserData::GetInstance();
    // Any other gender, an empty one included, takes the female pronouns.
    const bool male = player.GetGender() == "male";
    text = tessaly::TSYString::replaceString(text, "{player}", player.GetFirstName());
    ReplaceFirst(text, "{hisORher}", male ? "his" : "her");
    ReplaceFirst(text, "{himORher}", male ? "him" : "her");
    ReplaceFirst(text, "{heORshe}", male ? "he" : "she");
    // The same {0} stands for two values, so the word next to it decides: "Level {0}" takes the
    // level and "{0} coins" the amount.
    ReplaceFirst(text, "Level {0}", "Level " + std::to_string(player.GetLevel()));
    ReplaceFirst(text, "{0} coins", std::to_string(feedCoins_) + " coins");
    ReplaceFirst(text, "{machine}", feedMachineName_);
    return text;
}

}  // namespace vodezeri
