/*
 * Shows the chosen team's machines as icons on pages of three and opens the one the player picks.
 * A tap starts the icon's download, and the kMachineReady notification leads through
 * OnDownloadComplete to LoadGameScreen. That method only stores the machine and sets
 * openingMachine_; Update changes the screen once the icons are back at normal scale. Icons of the
 * other team are kept too, undrawn, so that a download already open can be followed.
 */
#include "screens/WorldSelectionScreen.h"

#include <algorithm>
#include <array>

#include "DataManagers/GameData.h"
#include "DataManagers/GameUtil.h"
#include "DataManagers/Notifications.h"
#include "TSYEngine/Graphics/GLUtils.h"
#include "TSYEngine/Notifications/TSYNotificationCenter.h"
#include "platform/bridges/MiscAdapter.h"
#include "popups/prompts/ConnectionLostPopUp.h"
#include "screens/GamePlayScreen.h"
#include "screens/LobbyScreen.h"
#include "screens/ScreenActions.h"
#include "screens/hud/HUD.h"

namespace vodezeri {

using namespace tessaly;

namespace {

constexpr std::array<float, 3> kIconXs{112, 238, 364};
constexpr float kIconY = 145;
// Follows the array, so adding a position above also changes the paging.
constexpr std::size_t kIconsPerPage = kIconXs.size();

// The answers of a world-unlock popup that sells the world.
constexpr int kWorldBought = 1;
// These codes are compared as plain numbers beside Answer::Close, before any cast to Answer.
constexpr int kPurchaseOffline = 3;

// Only x is converted, since the pages lie side by side; y passes through unchanged.
engine::Point ToWorld(int x, int y) {
    return {TSYGameScreen::ScreenToWorldX(static_cast<float>(x)), static_cast<float>(y)};
}

}  // namespace

WorldSelectionScreen::WorldSelectionScreen() = default;

std::vector<std::string> WorldSelectionScreen::GetTextureNames() {
    return PrepareSheets({"world", "lobby"});
}

void WorldSelectionScreen::LoadContent() {
    HUD::GetInstance().ChangeHomeButton(HOME_STATE::WorldSelection);
    const MachineIcon* first = GameData::GetInstance().GetMachineIconAtIndex(0);
    // Icon 0 is taken to belong to the zel team: if its pet is the chosen one, the zel background
    // is used. An empty list gives the dorv background.
    const bool firstTeam = first && first->GetPetType() == GameUtil::GetInstance().GetPetID();
    teamBackground_ = TSYBasicObject(firstTeam ? "world/bg_zel" : "world/bg_dorv", kLayoutCentre);
    lobbyBackground_ = TSYBasicObject("lobby/bg", kLayoutCentre);

    LayOutIcons();
    GameUtil::GetInstance().SetLastUnlockedWorld("");
    // Needs the icons laid out above. The division rounds up: 7 icons give (7 + 2) / 3 = 3 pages,
    // 3 give one, and none give 0.
    pages_.emplace(static_cast<int>((teamIcons_.size() + kIconsPerPage - 1) / kIconsPerPage));

    PopUpManager::GetInstance().setDelegator(this);
    // Listening starts with the screen, so a machine that becomes ready before any tap here is
    // heard as well.
    AwaitReadyMachine();
    RevealScreen();
}

void WorldSelectionScreen::LayOutIcons() {
    // The null icon past the last index ends the loop.
    for (int index = 0; MachineIcon* icon = GameData::GetInstance().GetMachineIconAtIndex(index); ++index) {
        (icon->GetPetType() == GameUtil::GetInstance().GetPetID() ? teamIcons_ : otherIcons_).emplace_back(icon);
    }
    for (const auto& icon : otherIcons_) icon->FollowOpenDownload();
    for (std::size_t index = 0; index < teamIcons_.size(); ++index) {
        // Icon 4, the fifth, falls on page 1 in slot 1, so its x is 238 plus one page width.
        const std::size_t page = index / kIconsPerPage;
        const float x = kIconXs[index % kIconsPerPage] + static_cast<float>(page * PageTurner::kPageWidth);
        teamIcons_[index]->SetDisplayImages(x, kIconY);
    }
}

// Clears the failed and ready marks of both teams' icons, so this visit's results do not carry
// over. Once pages_ is reset, Update, Draw and the touch handlers must not run, as they
// dereference it.
void WorldSelectionScreen::UnloadContent() {
    for (const Icons* icons : {&teamIcons_, &otherIcons_}) {
        for (const auto& icon : *icons) {
            icon->setFailed(false);
            icon->setReady(false);
            icon->UnloadContent();
        }
    }
    pages_.reset();
    TSYNotificationCenter::sharedNotificationCenter().removeObserver(this, notification::kMachineReady);
}

void WorldSelectionScreen::Update(std::int64_t /*time*/) {
    HUD::GetInstance().Update();
    const auto isAtRest = [](const auto& icon) { return icon->IsIconScaleNormal(); };
    // Waits for each icon's press animation to settle before leaving. With no team icons the test
    // is true at once.
    if (openingMachine_ && std::all_of(teamIcons_.begin(), teamIcons_.end(), isAtRest)) ChangeScreen<GamePlayScreen>();
    pages_->Update();
    for (const auto& icon : teamIcons_) icon->Update();
    for (const auto& icon : otherIcons_) {
        // The other team's icons are never drawn here, so they are updated just while a download
        // needs it.
        if (icon->getDownloading()) icon->Update();
    }
}

void WorldSelectionScreen::Draw() {
    lobbyBackground_.Draw();
    GLUtils::DrawDimmingLayer();
    teamBackground_.Draw();
    for (const auto& icon : teamIcons_) icon->Draw();
    pages_->Draw();
    HUD::GetInstance().Draw();
}

void WorldSelectionScreen::HandleTouchAtX(int x, int y) {
    HUD::GetInstance().HandleTouchAtX(x, y);
    pages_->HandleTouchAt(x, y);
    // While a machine opens, another icon's tap would start a download that nothing follows on the machine's screen.
    if (openingMachine_) return;
    // Icons are placed in world coordinates, so on a later page the raw screen x would miss them.
    const engine::Point point = ToWorld(x, y);
    for (const auto& icon : teamIcons_) {
        if (icon->HandleTouchAtX(point.x, point.y)) break;
    }
}

void WorldSelectionScreen::HandleTouchMoveAtX(int x, int y) {
    HUD::GetInstance().HandleTouchMoveAtX(x, y);
    pages_->HandleMoveAt(x, y);
    const engine::Point point = ToWorld(x, y);
    // Calling front() on an empty list is undefined, hence the check.
    if (!teamIcons_.empty()) teamIcons_.front()->HandleTouchMoveAtX(point.x, point.y);
}

void WorldSelectionScreen::HandleTouchEndAtX(int x, int y) {
    HUD::GetInstance().HandleTouchEndAtX(x, y);
    pages_->HandleEndAt(x, y);
    if (openingMachine_) return;
    const engine::Point point = ToWorld(x, y);
    for (const auto& icon : teamIcons_) {
        // The first icon that accepts the release starts its download and ends the method, so one
        // release starts at most one.
        if (!icon->HandleTouchEndAtX(point.x, point.y)) continue;
        AwaitReadyMachine();
        return icon->InitiateDownload();
    }
}

void WorldSelectionScreen::AwaitReadyMachine() {
    TSYNotificationCenter::sharedNotificationCenter().addObserver(this, &WorldSelectionScreen::CallBackFromButton,
                                                                  notification::kMachineReady);
}

void WorldSelectionScreen::CallBackFromButton(engine::Object* machineName) {
    // A download popup that was waiting behind another one when its download failed offers to play all the same.
    const std::string& name = engine::TextOf(machineName);
    const auto hasFailed = [&name](const auto& icon) { return icon->GetName() == name && icon->getFailed(); };
    // A ready notice for an icon marked as failed is ignored, and the observer stays for a later
    // one. A name that matches no team icon passes.
    if (std::none_of(teamIcons_.begin(), teamIcons_.end(), hasFailed)) OnDownloadComplete(name);
}

void WorldSelectionScreen::OnDownloadComplete(const std::string& machineName) {
    // Dropped before loading, so a second notice cannot replace the machine already chosen.
    TSYNotificationCenter::sharedNotificationCenter().removeObserver(this, notification::kMachineReady);
    LoadGameScreen(machineName);
}

void WorldSelectionScreen::LoadGameScreen(const std::string& machineName) {
    if (machineName == "zel_slots_1") MiscAdapter::GetInstance().SaveBoolean("playedZelMachine", true);
    if (machineName == "dorv_slots_1") MiscAdapter::GetInstance().SaveBoolean("playedDorvMachine", true);
    GameUtil::GetInstance().SetMachineID(machineName);
    openingMachine_ = true;
}

void WorldSelectionScreen::HandleBackButton() {
    PlayClick();
    // One press does one thing: removePopUp tells whether it closed a popup, and the screen is
    // left only if it did not.
    if (!PopUpManager::GetInstance().removePopUp()) ChangeScreen<LobbyScreen>();
}

void WorldSelectionScreen::PopUpCallback(int popUpId, int code) {
    const auto id = static_cast<PopUpId>(popUpId);
    // Handled first with the raw code, because this popup has numbers of its own that must not be
    // read as common answers.
    if (id == PopUpId::WorldUnlock) return AnswerWorldUnlock(code);
    AnswerCommonPopUp(id, static_cast<Answer>(code));
}

// Closing just removes the popup, buying removes it and unlocks, and an offline purchase leaves it
// in place and queues the connection notice.
void WorldSelectionScreen::AnswerWorldUnlock(int code) {
    if (code == static_cast<int>(Answer::Close) || code == kWorldBought) PopUpManager::GetInstance().removePopUp();
    if (code == kWorldBought) Unlock();
    if (code == kPurchaseOffline) QueuePopUp<ConnectionLostPopUp>();
}

void WorldSelectionScreen::Unlock() {
    // Unlocks the icons of the chosen team; those of the other team are left as they are.
    for (const auto& icon : teamIcons_) icon->Unlock();
    GameUtil::GetInstance().SetLastUnlockedWorld("");
}

}  // namespace vodezeri
