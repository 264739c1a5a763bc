// The scratch card's art: what it loads, and the order in which it draws it.

#include <algorithm>
#include <ctime>
#include <utility>

#include "DataManagers/GameUtil.h"
#include "TSYEngine/Tweens/Tweener.h"
#include "bonusgames/scratch/MiniGame_ScratchGame.h"
#include "engine/core/String.h"
#include "screens/hud/HUD.h"

namespace vodezeri {
namespace {

using tessaly::TSYBasicObject;

// Indexed by Tile::kind, so a kind must lie in 0 to 3; the order here decides which picture a kind
// gets.
constexpr std::array<const char*, MiniGame_ScratchGame::kKinds> kTilePictures{
    "ScratchCardBg/BlackSeven", "ScratchCardBg/BlueSeven", "ScratchCardBg/GreenSeven", "ScratchCardBg/RedSeven"};
constexpr const char* kBrush = "AlphaInverted";
constexpr std::uint8_t kUntouched = 255;
// At this step per draw the glow needs about ten draws from full to nothing, and as many back.
constexpr float kGlowStep = 0.1f;
constexpr const char* kJackpotInvitation = "SCRATCH TO WIN JACKPOT";

// Tiles run left to right in three columns and four rows, and y grows upwards, so later rows lie
// lower. Tile 7 is column 1, row 2, and its centre is (272 + 72, 239 - 96) = (344, 143).
engine::Point TileCentre(int tile) {
    const int column = tile % 3;
    const int row = tile / 3;
    return {272.0f + 72.0f * static_cast<float>(column), 239.0f - 48.0f * static_cast<float>(row)};
}

// A frame of a loaded sheet, scaled about its centre.
TSYBasicObject ScaledSprite(const char* frame, float scale) {
    TSYBasicObject sprite(frame, {0, 0});
    sprite.SetScaleFromCenter(scale);
    return sprite;
}

// The frame must be loaded first, because the mask takes its size from the layer's texture. The
// extra reference keeps that texture alive while it is handed back to the same layer.
void MakeScratchLayer(tessaly::TSYScratchObject& layer, const char* frame, engine::Point position) {
    layer.LoadFrameWithName(frame);
    engine::Ref<tessaly::TSYTexture2D> texture(layer.GetTexture());
    layer.CreateScratchBitMapWithTexture(std::move(texture), kBrush, kUntouched);
    layer.SetPosition(position.x, position.y);
}

}  // namespace

void MiniGame_ScratchGame::LoadContent() {
    GameUtil& run = GameUtil::GetInstance();
    // Both hooks are chained: the callback found here is kept, so that UnloadContent can put it
    // back. From this point a reset or a count of winnings reaches this card, even before its
    // first frame.
    previousReset_ = std::exchange(run.beforeReset, {this, &MiniGame_ScratchGame::CreditBeforeReset});
    previousCount_ = std::exchange(run.countWinnings, {this, &MiniGame_ScratchGame::CountWinnings});
    centre_ = {240, 160};
    for (const char* sheet : {"ScratchCardBg", "MaskImage", "JackPotMask", "common", "popups", "JackpotResult"}) {
        UseSheet(sheet);
    }
    LoadCard();
    LoadJackpotResult();
    // The draw has to come before the next line, which picks the panel's face from jackpot_. It is
    // also the first draw of the deal, ahead of the swaps in AssignScratchValues.
    AssignJackPot();
    jackpotFace_ = TSYBasicObject(jackpot_ ? "ScratchCardBg/Jackpot" : "ScratchCardBg/PlayAgain");
    jackpotFace_.SetPosition(75, 80);
    AssignScratchValues();
    // The pictures follow the kinds, so this must come after the deal; a sprite made earlier could
    // show a picture that doesn't match its tile's value.
    for (int t = 0; t < kTiles; ++t) tiles_[t].sprite = TSYBasicObject(kTilePictures[tiles_[t].kind], TileCentre(t));
    LoadFonts();
    rain_ = Rain(kScratchCardRain);
}

// The card with its two scratch layers, the win title and the glows.
void MiniGame_ScratchGame::LoadCard() {
    background_ = TSYBasicObject("ScratchCardBg/ScratchBg");
    cardMask_ = TSYBasicObject("ScratchCardBg/bgMask");
    winTitle_ = TSYBasicObject("common/winAnim/youWon/you won", {centre_.x, 320});
    dark_ = TSYBasicObject("common/winAnim/dark/dark", centre_);
    dark_.SetScaleFromCenter(5);
    dark_.SetAlpha(0.5f);

    MakeScratchLayer(tileLayer_, "MaskImage/ScratchMask", {233, 75});
    starFrame_ = TSYBasicObject("ScratchCardBg/starMask");
    MakeScratchLayer(jackpotLayer_, "JackPotMask/GrandPrizeMask", {56, 45});
    // Placed from the jackpot layer's centre, so the layer must already have its frame and
    // position.
    arrow_ = TSYBasicObject("ScratchCardBg/Arrow", {jackpotLayer_.GetCenterX() + 2, jackpotLayer_.GetCenterY() + 100});
    for (TSYBasicObject& glow : glowTiles_) glow = ScaledSprite("ScratchCardBg/yellowTile", 0.9f);
    exposedMarker_ = ScaledSprite("ScratchCardBg/blueTile", 0.9f);
}

// The jackpot's result, each piece placed from the star.
void MiniGame_ScratchGame::LoadJackpotResult() {
    starWithCoins_ = TSYBasicObject("JackpotResult/starWithCoins", {240, 120});
    const engine::Point star = starWithCoins_.GetCenter();
    thatsAWinner_ = TSYBasicObject("JackpotResult/thatsAWinner", {star.x - 5, star.y + 5});
    nextFreePlay_ = TSYBasicObject("JackpotResult/nextFreePlay", {star.x, star.y + 150});
    const engine::Point next = nextFreePlay_.GetCenter();
    closeButton_ = TSYBasicObject("popups/closeBtn", {next.x + 104, next.y + 18});
    box_ = TSYBasicObject("JackpotResult/box");
    // The centre is half the height plus 30, which keeps the lower edge at 30 whatever the
    // picture's size. A box 200 high gets its centre at 130 and spans 30 to 230.
    box_.SetCenter(star.x, box_.GetDrawRectHeight() / 2 + 30);
}

void MiniGame_ScratchGame::LoadFonts() {
    font20_ = tessaly::TSYFontManager("toonish_20", 0.5f);
    valueFont_ = tessaly::TSYFontManager("toonish_12", 0.5f);
    valueFont_.SetColor({0, 0, 0, 1});
    font18_ = tessaly::TSYFontManager("toonish_18", 1);
    font50_ = tessaly::TSYFontManager("toonish_50", 0.25f);
    font50_.SetGlyphScale(0.9f);
}

void MiniGame_ScratchGame::UnloadContent() {
    GameUtil& run = GameUtil::GetInstance();
    // A hook is given back only if it still points here. If something else has replaced it since,
    // restoring the older callback would cut off the newcomer.
    if (run.beforeReset.Target() == this) run.beforeReset = std::move(previousReset_);
    if (run.countWinnings.Target() == this) run.countWinnings = std::move(previousCount_);
    HUD::GetInstance().SetDailyPlunderActive();
    // The tweens finish in a method of this screen, so none may go on running once it is unloaded.
    tessaly::Tweener::RemoveAllTweens();
    rain_ = Rain();
    for (auto* font : {&valueFont_, &font18_, &font20_, &font50_}) *font = tessaly::TSYFontManager();
}

// Paints from back to front. Values and pictures are drawn in full every frame, and the scratch
// layers above them decide how much of them shows.
void MiniGame_ScratchGame::Draw() {
    background_.Draw();
    cardMask_.Draw();
    DisplayValues();
    // With the sixth tile exposed the layer is no longer drawn, so all twelve tiles lie open,
    // including those the player left alone.
    if (exposedCount_ < kTilesToExpose) tileLayer_.Draw();
    // Drawn before the star, the face and the jackpot layer, so its dark sheet dims the tiles
    // while the panel to be scratched stays bright.
    if (state_ == CardState::ScratchingJackpot) TutorialScreen();
    starFrame_.Draw();
    jackpotFace_.Draw();
    jackpotLayer_.Draw();
    if (state_ == CardState::ScratchingTiles) {
        // Counts down the free scratches: with two tiles exposed it reads 4.
        font20_.DrawString(260, 31, engine::Format("%d", kTilesToExpose - exposedCount_));
    }
    if (state_ == CardState::InvitingToJackpot) {
        dark_.Draw();
        // The dark sheet has just covered the panel, so the layer is drawn a second time to stand
        // out above it.
        jackpotLayer_.Draw();
        font18_.DrawString(170, 250, kJackpotInvitation);
        arrow_.Draw();
    }
    if (state_ == CardState::ShowingResult) {
        if (winShown_) WinAnimation();
        if (jackpotResultShown_) JackPotResult();
    }
    if (state_ == CardState::WaitingForNextPlay) {
        dark_.Draw();
        box_.Draw();
        nextFreePlay_.Draw();
        DrawTimeRemaining();
    }
    if (state_ == CardState::ScratchingTiles && validated_) DrawGlowOnWinTiles();
    // Last, so that nothing covers the button. DrawTimeRemaining may have set the flag earlier in
    // this same call, and then the button appears without a frame's delay.
    if (closeShown_) closeButton_.Draw();
}

void MiniGame_ScratchGame::DisplayValues() {
    for (Tile& tile : tiles_) {
        tile.sprite.Draw();
        const engine::Point centre = tile.sprite.GetCenter();
        valueFont_.DrawString(centre.x + 3, centre.y - 18, engine::Format("%d", tile.value));
    }
    // A second pass, so that each marker lies over the finished pictures and values. One sprite
    // serves all exposed tiles, moved from centre to centre.
    for (const Tile& tile : tiles_) {
        if (!tile.exposed) continue;
        exposedMarker_.SetCenter(tile.sprite.GetCenter());
        exposedMarker_.Draw();
    }
}

// Over the dark: the way to the jackpot panel.
void MiniGame_ScratchGame::TutorialScreen() {
    dark_.Draw();
    font18_.DrawString(170, 250, kJackpotInvitation);
    arrow_.Draw();
}

void MiniGame_ScratchGame::WinAnimation() {
    dark_.Draw();
    LaunchConfetti();
    LaunchCoins();
    winTitle_.Draw();
    // Placed relative to the title on each draw, so the amount follows wherever the title is
    // moved. The cast matches %lld, since a variadic call does not convert the argument.
    font50_.DrawString(winTitle_.GetX(), winTitle_.GetY() - 100,
                       engine::Format("%lld COINS", static_cast<long long>(pot_)), tessaly::TextAlignment::Left);
}

void MiniGame_ScratchGame::JackPotResult() {
    dark_.Draw();
    if (jackpot_) {
        starWithCoins_.Draw();
        thatsAWinner_.Draw();
    } else {
        nextFreePlay_.Draw();
        DrawTimeRemaining();
    }
}

// Shows one of three things: "Syncing" until the bonus data has come, the countdown while time
// remains, and no text once it has run out.
void MiniGame_ScratchGame::DrawTimeRemaining() {
    const std::time_t remaining = GameUtil::GetInstance().getTimeRemainingForDailyBonus();
    const engine::Point at{nextFreePlay_.GetCenterX(), nextFreePlay_.GetCenterY() - 18};
    if (!GameUtil::GetInstance().dailyBonusDataReceived) {
        font20_.DrawString(at.x, at.y, "Syncing");
    } else if (remaining > 0) {
        std::tm time{};
        // The remaining seconds are read as a time of day counted from midnight UTC, which splits
        // them without arithmetic: 3661 becomes 01:01:01. A local-time conversion would add the
        // zone's offset. The format holds hours, minutes and seconds only, so it suits spans below
        // 86400 seconds.
        gmtime_r(&remaining, &time);
        char text[16];
        std::strftime(text, sizeof text, "%H:%M:%S", &time);
        font20_.DrawString(at.x, at.y, text);
    }
    // Reached in all three cases, so the player can close the card even while the time is still
    // syncing.
    closeShown_ = true;
}

// All glow tiles fade together, down from full and back.
void MiniGame_ScratchGame::DrawGlowOnWinTiles() {
    // The clamp makes the ends exactly 0 and 1, whatever rounding the steps have gathered, and the
    // equality tests on the next line depend on that. The direction turns only at an end: at 0 it
    // starts rising, at 1 falling.
    glowAlpha_ = std::clamp(glowAlpha_ + (glowRising_ ? kGlowStep : -kGlowStep), 0.0f, 1.0f);
    if (glowAlpha_ == 0 || glowAlpha_ == 1) glowRising_ = glowAlpha_ == 0;
    // glowTiles_ has room for six, two winning values of three tiles each, which is as much as six
    // scratched tiles can hold; glowCount_ must not exceed that.
    for (int c = 0; c < glowCount_; ++c) {
        glowTiles_[c].SetAlpha(glowAlpha_);
        glowTiles_[c].Draw();
    }
}

void MiniGame_ScratchGame::LaunchCoins() {
    // The coins move one step per draw, so they advance only while the win is on show.
    rain_.StepCoins();
    Rain::Draw(rain_.Coins());
}

void MiniGame_ScratchGame::LaunchConfetti() {
    rain_.StepConfetti();
    Rain::Draw(rain_.Confetti());
}

}  // namespace vodezeri
