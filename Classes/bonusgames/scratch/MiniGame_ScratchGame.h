#pragma once

#include <array>
#include <cstdint>
#include <ctime>
#include <optional>
#include <vector>

#include "DataManagers/Coins.h"
#include "DataManagers/GameUtil.h"
#include "TSYEngine/Fonts/TSYFontManager.h"
#include "TSYEngine/Screens/TSYGameScreen.h"
#include "TSYEngine/Utilities/Callback.h"
#include "bonusgames/scratch/TSYScratchObject.h"
#include "engine/audio/AudioEngine.h"
#include "screens/widgets/Rain.h"

namespace vodezeri {

// The daily bonus, played as a scratch card over the current screen. Twelve tiles hide four values, three tiles each;
// the player scratches six free, and wins every value whose three tiles are all among them. Then a jackpot panel is
// scratched. The win is credited as the result is dismissed, or as the game resets its data with the card still open;
// only the player's Back forfeits it. A card that is not free only counts down to the next one.
class MiniGame_ScratchGame : public tessaly::TSYGameScreen {
public:
    enum class CardState : std::int32_t {
        ScratchingTiles,
        ScratchingJackpot,
        InvitingToJackpot,
        ShowingResult,
        WaitingForNextPlay,
    };

    static constexpr int kTiles = 12;
    static constexpr int kKinds = 4;
    static constexpr int kTilesOfAKind = kTiles / kKinds;
    static constexpr int kTilesToExpose = 6;
    static constexpr Coins kJackpot = 1'000'000;
    // The deal: a jackpot when the first draw of the 48-bit generator, mod kJackpotOdds, is kJackpotNumber; then
    // each kind on every fourth tile, and kSwaps swaps of two drawn tiles.
    static constexpr int kJackpotOdds = 10000;
    static constexpr int kJackpotNumber = 13;
    static constexpr int kSwaps = 10;

    explicit MiniGame_ScratchGame(bool free);

    void LoadContent() override;
    void UnloadContent() override;
    void Update(std::int64_t time) override;
    void Draw() override;
    void HandleTouchAtX(int x, int y) override;
    void HandleTouchMoveAtX(int x, int y) override;
    void HandleTouchEndAtX(int x, int y) override;
    void HandleBackButton() override;

    CardState GetState() const { return state_; }
    // The coins won by the tiles, and with the jackpot once it has been credited.
    Coins GetPot() const { return pot_; }
    // What a reset would pay now: the validated card's win, jackpot included, until it has been credited.
    Coins Unpaid() const;
    int GetExposedCount() const { return exposedCount_; }
    bool HasJackpot() const { return jackpot_; }

    void AssignScratchValues();
    void AssignJackPot();
    void ValidateScratch();
    void UpdateTileStatus(int x, int y);
    static float CalculateDistance(float x1, float y1, float x2, float y2);
    static bool IsTileExposed(float tileX, float tileY, float radius, float x, float y);
    bool IsTileScratched(int x, int y) const;
    void SetTimeDelay();
    bool IsTimeDelayOver(float seconds) const;

private:
    struct Tile {
        tessaly::TSYBasicObject sprite;
        int value = 0;
        int kind = 0;
        bool exposed = false;
    };

    void LoadCard();
    void LoadJackpotResult();
    void LoadFonts();
    void ScratchTiles(int x, int y);
    void ScratchJackpot(int x, int y);
    void PlayScratchSound();
    void Credit();
    void CreditBeforeReset();
    void CountWinnings(Winnings& winnings) const;

    void TextTween();
    void ArrowTween();
    void UpdateTextPosition(engine::Object* boxedY);
    void UpdateArrowPosition(engine::Object* boxedY);
    void ResetAnim() {}  // the tweens' finish, which has nothing to do

    void DisplayValues();
    void TutorialScreen();
    void WinAnimation();
    void JackPotResult();
    void DrawTimeRemaining();
    void DrawGlowOnWinTiles();
    void LaunchCoins();
    void LaunchConfetti();

    Rain rain_;

    tessaly::TSYBasicObject background_;
    tessaly::TSYBasicObject cardMask_;
    std::array<Tile, kTiles> tiles_;
    tessaly::TSYScratchObject tileLayer_;
    tessaly::TSYScratchObject jackpotLayer_;
    tessaly::TSYBasicObject starFrame_;
    tessaly::TSYBasicObject jackpotFace_;
    tessaly::TSYBasicObject dark_;
    tessaly::TSYBasicObject winTitle_;
    tessaly::TSYBasicObject arrow_;
    tessaly::TSYBasicObject closeButton_;
    tessaly::TSYBasicObject starWithCoins_;
    tessaly::TSYBasicObject thatsAWinner_;
    tessaly::TSYBasicObject nextFreePlay_;
    tessaly::TSYBasicObject box_;
    std::array<tessaly::TSYBasicObject, kTilesOfAKind * 2> glowTiles_;
    tessaly::TSYBasicObject exposedMarker_;

    tessaly::TSYFontManager valueFont_;
    tessaly::TSYFontManager font18_;
    tessaly::TSYFontManager font20_;
    tessaly::TSYFontManager font50_;

    int exposedCount_ = 0;
    bool delayRunning_ = false;
    bool jackpot_ = false;
    Coins pot_ = 0;
    engine::Point centre_{240, 160};
    int touchEndCount_ = 0;
    std::optional<engine::AudioEngine::EffectId> scratchSound_;
    int scratchSoundFrames_ = 0;
    int glowCount_ = 0;
    float glowAlpha_ = 1;

    bool winShown_ = false;
    bool jackpotResultShown_ = false;
    bool closePressed_ = false;
    bool validated_ = false;
    bool glowRising_ = false;
    bool closeShown_ = false;
    bool credited_ = false;
    tessaly::Callback<> previousReset_;  // what the game data's reset ran before this card came
    tessaly::Callback<Winnings&> previousCount_;
    std::time_t delayStart_ = 0;
    CardState state_;
};

}  // namespace vodezeri
