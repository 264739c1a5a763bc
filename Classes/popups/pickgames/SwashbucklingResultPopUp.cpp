/*
 * Lays out the score and the two buttons, and pays the score into the user's coins through Credit.
 * SetScore must come before LoadContent, which reads both the score and whether it was won.
 */
#include "popups/pickgames/SwashbucklingResultPopUp.h"

#include "DataManagers/GameUtil.h"
#include "DataManagers/UserData.h"
#include "engine/audio/AudioEngine.h"

namespace vodezeri {

SwashbucklingResultPopUp::SwashbucklingResultPopUp(int kind)
    : PopUp(PopUpId::SwashbucklingResult, Backdrop::Dimmed), kind_(kind) {}

void SwashbucklingResultPopUp::SetScore(Coins score, bool won) {
    score_ = score;
    won_ = won;
}

void SwashbucklingResultPopUp::LoadContent() {
    rain_ = Rain(RainStyle{});
    AddDrawing([this] { rain_.Draw(); });
    const auto centre = AddSprite("popups/bigFrame", kScreenCentre).GetCenter();
    AddButtons(centre);

    const std::string score = GameUtil::AddCommasInNumber(score_);
    const int halfWidth = UseFont(kBodyFont).getWidthOfString(score) / 2;
    AddText(score, centre + Offset{0, 20}, kAmountFont);
    // The coin moves left as the score grows wider: a width of 60 puts it at 10 - 30 = -20.
    AddSprite("popups/coin", centre + Offset{static_cast<float>(10 - halfWidth), -10});
    AddText("You Win!", centre + Offset{0, 48}, kHeadingFont);
    AddText("well done!", centre + Offset{0, -23});
    AddPet("happy").MoveY(150);
    engine::AudioEngine::GetInstance().PlayEffect("Win.wav");
}

void SwashbucklingResultPopUp::AddButtons(engine::Point centre) {
    const auto credit = [this] { Credit(); };
    AddButton(kStandardButton, centre + Offset{-65, -62}, "CONTINUE", Answer::ContinueAfterResult).Does(credit);
    const auto share = centre + Offset{65, -62};
    if (won_) {
        AddButton(kStandardButton, share, Answer::ShareResult).Does(credit);
    } else {
        // Without a win only the button's picture is drawn, so it takes no touch and credits
        // nothing.
        AddSprite(kStandardButton.normal, share);
    }
    AddCaption("SHARE", share);
}

void SwashbucklingResultPopUp::Credit() {
    // Read before credited_ is set, since Unpaid returns 0 afterwards. With a score of 500 the
    // first call adds 500; a second finds credited_ already true and adds nothing.
    const Coins score = Unpaid();
    if (!std::exchange(credited_, true)) UserData::GetInstance().AddCoins(score);
}

void SwashbucklingResultPopUp::UnloadContent() {
    // Stops every effect that is playing, not just the one started in LoadContent.
    engine::AudioEngine::GetInstance().StopAllEffects();
    PopUp::UnloadContent();
    rain_ = {};
}

void SwashbucklingResultPopUp::Update() {
    rain_.Step();
}

}  // namespace vodezeri
