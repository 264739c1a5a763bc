#pragma once

#include <functional>

#include "tests/player/Player.h"

namespace support {

// In the lobby: answers the popups that come first, by the buttons that lead nowhere else, until the condition holds.
void GreetUntil(Player& player, const std::string& what, const std::function<bool()>& condition);
// Until the overlay is the top screen, answering the lobby's popups on the way.
template <typename Overlay>
Overlay& GreetUntilOverlay(Player& player) {
    GreetUntil(player, typeid(Overlay).name(), [] { return Player::TopScreen<Overlay>() != nullptr; });
    return *Player::TopScreen<Overlay>();
}

// The places of the overlays' buttons, for a guest.
namespace place {
inline constexpr engine::Point kOptionsClose{455, 285};
inline constexpr engine::Point kNotificationsToggle{390, 218};
inline constexpr engine::Point kSoundToggle{390, 177};
inline constexpr engine::Point kTextButton{330, 136};
inline constexpr engine::Point kMailButton{397, 136};
inline constexpr engine::Point kRateButton{397, 94};
inline constexpr engine::Point kFacebookButton{380, 53};
inline constexpr engine::Point kRateNow{235, 45};
inline constexpr engine::Point kRateClose{433, 270};
inline constexpr engine::Point kTallyClose{395, 297};
// Collect, or OK.
inline constexpr engine::Point kTallyResultButton{240, 54};
}  // namespace place

// From a screen with the HUD, by its settings button.
void OpenOptions(Player& player);
// Until the weekly tally has counted up to its totals.
void RunUntilTallyCounted(Player& player);

}  // namespace support
