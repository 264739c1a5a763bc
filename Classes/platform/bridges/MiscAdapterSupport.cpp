// The two ways to the support desk, which need the player's record.

#include <algorithm>

#include "DataManagers/UserData.h"
#include "TSYEngine/Notifications/TSYNotificationCenter.h"
#include "engine/core/String.h"
#include "platform/Settings.h"
#include "platform/bridges/MiscAdapter.h"
#include "platform/bridges/MiscManagerJni.h"
#include "platform/net/PercentEncode.h"

namespace tessaly {
namespace {

// The support site takes only this much of the end of a user id.
constexpr std::size_t kTicketIdLength = 10;

}  // namespace

// Builds the ticket page's address from the settings, the end of the user id and the version name.
void MiscAdapter::ShowSupportWebView() {
    const Settings& settings = Settings::GetInstance();
    const std::string& userId = vodezeri::UserData::GetInstance().GetUserID();
    // Keeps the last 10 characters: an id of 14 starts at 14 - 10 = 4. One of 6 starts at 6 - 6 =
    // 0 and stays whole, and min also keeps the subtraction from wrapping below zero. The cut
    // comes before PercentEncode, so it cannot split an escape.
    const std::string ticketId = userId.substr(userId.size() - std::min(userId.size(), kTicketIdLength));
    ShowSupportTicketJni(settings.supportSiteUrl + "/open.php?appid=" + settings.supportAppId +
                         "_android&uid=" + PercentEncode(ticketId) + "&ver=" + PercentEncode(GetGameVersionName()));
}

void MiscAdapter::ShowNativeCustFeedbackAlert() {
    // Registered before the dialog opens, so that a quick answer already finds its observer.
    TSYNotificationCenter::sharedNotificationCenter().addObserver(this, &MiscAdapter::CustFeedbackResponse,
                                                                  kSendUserSupportMailNotification);
    showNativeCustFeedbackAlertJni("Feedback", "Tell us what we could do better.", "Send", "Cancel");
}

void MiscAdapter::CustFeedbackResponse(engine::Object* text) {
    vodezeri::UserData::GetInstance().SetUserSupportDetails(engine::TextOf(text));
    // Ends the registration made for this dialog, so each new dialog has to add its own.
    TSYNotificationCenter::sharedNotificationCenter().removeObserver(this, kSendUserSupportMailNotification);
}

}  // namespace tessaly
