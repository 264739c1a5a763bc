#pragma once

#include <string_view>

namespace vodezeri {

// Posts the story to the player's Facebook feed and records the share. For a player who is signed in to Facebook.
void PublishFeed(std::string_view feedID);

// The same, but a guest is invited to sign in instead. Returns whether the story was posted.
bool PublishFeedOrOfferLogin(std::string_view feedID);

}  // namespace vodezeri
