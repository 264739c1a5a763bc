/*
 * Announces what a new level unlocked, led by two flags. The constructor fetches a name or an
 * amount just for the flags that are set, LoadContent adds the matching lines, and Share posts the
 * news to the feed.
 */
#include "popups/rewards/MultipleUnlockedPopUp.h"

#include "DataManagers/GameData.h"
#include "DataManagers/GameUtil.h"
#include "DataManagers/UserData.h"
#include "popups/Sharing.h"

namespace vodezeri {

MultipleUnlockedPopUp::MultipleUnlockedPopUp(bool machine, bool bet)
    : PopUp(PopUpId::MultipleUnlocked, Backdrop::Dimmed), machine_(machine), bet_(bet) {
    const auto& data = GameData::GetInstance();
    // Both values are fixed here, so build the popup while the last unlocked world and the level
    // are the ones to announce.
    if (machine_) machineName_ = data.PetNameForWorld(GameUtil::GetInstance().GetLastUnlockedWorld());
    if (bet_) betAmount_ = data.BetAmountUnlockedForLevel(UserData::GetInstance().GetLevel());
}

void MultipleUnlockedPopUp::LoadContent() {
    UseSheet("popups");
    const auto centre = AddSprite("popups/bigFrame").GetCenter();
    AddButton(ButtonLook{"popups/closeBtn", "popups/closeBtnGlow"}.Silent(), centre + Offset{150, 85},
              Answer::CloseUnlock);
    AddText("level up!", centre + Offset{0, 60});
    // Share moves left to -60 when Lobby takes +60, and is centred when there is no machine.
    AddButton(kStandardButton.Silent(), centre + Offset{machine_ ? -60.0f : 0.0f, -65}, "Share", Answer::ShareUnlock)
        .Does([this] { Share(); });
    if (machine_) {
        AddButton(kStandardButton.Silent(), centre + Offset{60, -65}, "Lobby", Answer::GoToLobby);
        AddText("Unlocked a new Slot Machine!", centre + Offset{0, 30});
        AddText(machineName_, centre + Offset{0, 10});
    }
    if (bet_) {
        AddText("New bet amount unlocked!", centre + Offset{0, -15});
        AddText(std::to_string(betAmount_), centre + Offset{0, -35});
    }
    AddSprite("popups/zeldorv/zeldorv1").MovePosition(15, 10);
}

void MultipleUnlockedPopUp::Share() const {
    auto& data = GameData::GetInstance();
    // The machine wins when both flags are set. The feed data goes in before publishing, and each
    // feed id goes with its own kind of data.
    if (machine_) {
        data.SetSlotNameForFeed(machineName_);
    } else {
        data.SetCoinForFeed(betAmount_);
    }
    PublishFeedOrOfferLogin(machine_ ? "f_18" : "f_19");
}

}  // namespace vodezeri
