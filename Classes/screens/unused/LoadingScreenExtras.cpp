// The loading screen's replies that no step of the sign-in waits for: its own steps set these flags at once.

#include "DataManagers/Notifications.h"
#include "screens/LoadingScreen.h"

namespace vodezeri {

void LoadingScreen::AwaitAdData() {
    AwaitReply(notification::kGotAdData, Step::GotAdData);
}

void LoadingScreen::AwaitFriendsData() {
    AwaitReply(notification::kGotFriendsData, Step::GotFriendsData);
}

}  // namespace vodezeri
