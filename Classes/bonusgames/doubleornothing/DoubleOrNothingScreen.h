#pragma once

#include <cstdint>

#include "DataManagers/Coins.h"
#include "DataManagers/GameUtil.h"
#include "TSYEngine/Fonts/TSYTTFLabel.h"
#include "TSYEngine/Screens/TSYGameScreen.h"
#include "bonusgames/doubleornothing/DoNCardObject.h"
#include "screens/widgets/ButtonHandler.h"
#include "screens/widgets/ConfettiGenerator.h"
#include "screens/widgets/IlluminationLights.h"

namespace vodezeri {

// What the player bets the next card is: a team's picture for its colour, or a suit.
enum class DoNGuess { ZelPicture = 0, DorvPicture = 1, Clubs = 2, Spades = 3, Hearts = 4, Diamonds = 5 };
enum class DoNResult { None = 0, ColourRight = 1, SuitRight = 2, Lost = 3 };

// The result of a guess on a card of this suit.
DoNResult JudgeGuess(DoNGuess guess, CardType suit);
// The pot after a result: doubled for the colour, four times for the suit, nothing when lost. It stops growing where
// the balance could no longer take it.
Coins PotAfter(DoNResult result, Coins pot, Coins balance);

// Double or nothing, over the machine after a big win that the player staked. Each card that the player guesses right
// doubles the pot (by its colour) or quadruples it (by its suit), and the player may cash out or guess again; a wrong
// guess loses the pot. Closing the screen credits nothing, but a screen that the game takes away, as a restart does,
// pays the pot as it stands. Game thread only.
class DoubleOrNothingScreen : public tessaly::TSYGameScreen {
public:
    // Loss countdown, in frames.
    static constexpr int kLossFrames = 60;

    explicit DoubleOrNothingScreen(Coins stake);

    void LoadContent() override;
    void UnloadContent() override;
    void Update(std::int64_t time) override;
    void Draw() override;
    void HandleTouchAtX(int x, int y) override;
    void HandleTouchMoveAtX(int x, int y) override;
    void HandleTouchEndAtX(int x, int y) override;
    void HandleBackButton() override {}

    void zelCardButtonAction() { Guess(DoNGuess::ZelPicture); }
    void dorvCardButtonAction() { Guess(DoNGuess::DorvPicture); }
    void clubsButtonAction() { Guess(DoNGuess::Clubs); }
    void spadeButtonAction() { Guess(DoNGuess::Spades); }
    void heartsButtonAction() { Guess(DoNGuess::Hearts); }
    void diamondButtonAction() { Guess(DoNGuess::Diamonds); }
    void cashOutButtonAction();
    void CloseButtonAction();
    // Leaves without a word to anyone; nothing calls it.
    void Close() { ExitScreen(); }

    // The pot as a reset would pay it now: after the card that is still turning. None once the game is settled.
    Coins Unpaid() const;
    Coins GetStake() const { return stake_; }
    Coins GetPot() const { return pot_; }
    Coins GetShownPot() const { return shownPot_; }
    DoNResult GetResult() const { return result_; }
    int GetDraws() const { return draws_; }
    const DoNCardObject& GetCard() const { return *card_; }
    const IlluminationLights& GetLights() const { return *lights_; }

private:
    void LoadButtons();
    void Guess(DoNGuess guess);
    // Draws the next card and turns it over.
    void RevealCard();
    void EvaluateResult();
    void RollPot();
    bool IsLossShown() const { return result_ == DoNResult::Lost && lossCountdown_ == 0; }
    // Ends the game once: with the pot credited, or forfeited.
    void Settle(bool paid);
    void SettleBeforeReset();
    void CountWinnings(Winnings& winnings) const;

    tessaly::SheetLease sheet_{"doubleOrNothing"};
    Coins stake_;
    Coins pot_;
    Coins lastPot_;
    Coins shownPot_;
    bool rolling_ = false;
    float rollStep_ = 0;
    DoNGuess guess_ = DoNGuess::ZelPicture;
    DoNResult result_ = DoNResult::None;
    bool guessMade_ = false;
    bool drawPending_ = false;  // from the draw until its result: no touch starts
    bool settled_ = false;
    tessaly::Callback<> machineReset_;  // what the game data's reset ran before this screen came
    tessaly::Callback<Winnings&> machineCount_;
    int draws_ = 0;
    int lossCountdown_ = 0;

    engine::Ref<DoNCardObject> card_;
    engine::Ref<IlluminationLights> lights_;
    engine::Ref<ConfettiGenerator> confetti_;
    ButtonHandler buttons_;
    engine::Ref<Button> cashOut_ = engine::MakeRef<Button>();
    engine::Ref<Button> zelCard_ = engine::MakeRef<Button>();
    engine::Ref<Button> dorvCard_ = engine::MakeRef<Button>();
    engine::Ref<Button> close_ = engine::MakeRef<Button>();
    engine::Ref<Button> clubs_ = engine::MakeRef<Button>();
    engine::Ref<Button> diamonds_ = engine::MakeRef<Button>();
    engine::Ref<Button> hearts_ = engine::MakeRef<Button>();
    engine::Ref<Button> spades_ = engine::MakeRef<Button>();
    tessaly::TSYBasicObject background_;
    tessaly::TSYBasicObject loseBackground_;
    tessaly::TSYBasicObject title_;
    tessaly::TSYTTFLabel potLabel_;
    tessaly::TSYTTFLabel loseLabel_;
};

}  // namespace vodezeri
