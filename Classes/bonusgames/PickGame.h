#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "DataManagers/Coins.h"
#include "DataManagers/GameUtil.h"
#include "TSYEngine/Fonts/TSYFontManager.h"
#include "TSYEngine/PopUps/IPopUp.h"
#include "TSYEngine/Screens/TSYGameScreen.h"
#include "bonusgames/Pick.h"
#include "popups/PopUpIds.h"
#include "popups/pickgames/SwashbucklingResultPopUp.h"

namespace vodezeri {

inline constexpr int kPicks = 5;
inline constexpr int kPickRounds = 3;

// The three highest payouts of a round. A payout that stands twice at the top is not also the second.
struct TopPayouts {
    int highest = 0;
    int second = 0;
    int third = 0;
};
TopPayouts HighestPayoutsOf(std::span<const int> payouts);
// The prize a pick shows: 0 for an empty one, 3 for the highest payout, 2 for the second, else 1.
int TierOf(int winState, const TopPayouts& top);

// Base of the pick games that a machine's bonus opens over the game-play screen. At most three rounds: five picks hide
// the round's payouts, shuffled, and the player picks one. An empty pick ends the game; any other adds its payout times
// the bet per line to the total. After the third win or an empty pick, the result popup credits the total; a reset that
// takes the game away pays it instead. A game keeps the popup delegator's role while it runs, and hands the answers it
// does not know on to the one before it.
class PickGame : public tessaly::TSYGameScreen, public tessaly::PopUpDelegator {
public:
    void LoadContent() override;
    void UnloadContent() override;
    void HandleBackButton() override;
    void PopUpCallback(int popUpId, int code) override;

    // The payout of a pick in the current round, read anew from the game data. A missing one is empty.
    int GetPayoutFor(int pick) const;
    void GetHighestPayouts();
    // Swaps each pick with one of the first four, and gives each its prize.
    void ShuffleWinState();
    // Queues the result popup, which credits the total.
    void ShowPopUp();

    int Round() const { return round_; }
    Coins Total() const { return total_; }
    // What the game has won and not yet credited: the result's score until it has been, else the total so far.
    Coins Unpaid() const;
    Coins ShownTotal() const { return shownTotal_; }
    bool IsRunning() const { return running_; }
    bool IsGameOver() const { return gameOver_; }
    const std::string& Message() const { return message_; }
    virtual Pick& PickAt(int index) = 0;
    // Whether a pick can be made now.
    virtual bool TakesPicks() const = 0;

protected:
    // What tells the games apart for the base.
    struct Look {
        std::string sheet;  // "world1minigame": the frames' folder, and the sheet's and texture's name
        std::string font;
        std::string firstMessage;
        std::string rightPicture;  // of the tutorial
        std::string wrongPicture;
        std::string tutorialText;
        bool blocksHud = true;  // the HUD's buttons stay untouchable while the game runs
    };

    PickGame(int betPerLine, Look look);

    // The scene and the picks, once the sheet is loaded.
    virtual void BuildScene() = 0;
    virtual void ReleaseScene() = 0;
    virtual void OnTutorialClosed() {}
    virtual void BeforeResult() {}

    // The frame of this game's sheet, such as "bg1", or the pet's own, such as "normal".
    std::string Frame(const std::string& name) const { return look_.sheet + "/" + name; }
    std::string PetFrame(const std::string& name) const;

    // Hands out the payouts of the current round to the picks, which have been reset.
    void SetUpRound();
    void AddToTotal(Coins amount) { total_ += amount; }
    void EndWithEmptyPick();
    // The first pick other than the one made that holds the highest payout; when all are empty, the first other one.
    int FirstHighestPick(int made);
    void NextRound() { ++round_; }
    // Every frame, after the game's own steps: rolls the shown total and updates the HUD.
    void FinishUpdate();
    void DrawTotal(engine::Point centre);
    void DrawMessage(engine::Point centre);
    void SetMessage(std::string message) { message_ = std::move(message); }

    // The pick that this release picked, or -1; only the first one that takes it.
    int PickReleasedAt(int x, int y);
    void OfferTouchToPicks(int x, int y);
    void OfferMoveToPicks(int x, int y);

    TopPayouts top_;
    tessaly::TSYFontManager font_;

private:
    void QueueTutorial();
    void QueuePendingResult();
    void CloseTutorial();
    void AnswerResult(Answer answer);
    void RollTotal();
    void PayBeforeReset();
    void CountWinnings(Winnings& winnings) const;

    Look look_;
    engine::WeakRef<tessaly::PopUpDelegator> previousDelegator_;
    engine::Ref<SwashbucklingResultPopUp> result_;  // from the end of the game until it has been answered
    bool resultQueued_ = false;
    tessaly::Callback<> previousReset_;  // what the game data's reset ran before this game came
    tessaly::Callback<Winnings&> previousCount_;
    int betPerLine_;
    int round_ = 0;
    Coins total_ = 0;
    Coins shownTotal_ = 0;
    Coins rollStep_ = 0;
    std::string message_;
    bool running_ = true;
    bool gameOver_ = false;
};

}  // namespace vodezeri
