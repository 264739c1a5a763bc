#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "TSYEngine/Utilities/Callback.h"
#include "slotengine/reels/LineAnimation.h"
#include "slotengine/reels/Reel.h"

namespace quorvel {

// Posted on TSYNotificationCenter when the last reel has stopped.
inline constexpr char kSpinCompletedNotification[] = "spin_completed";

// A machine's reels on the screen. They spin to a grid that is already decided, and then show its winning lines in
// turn, with the symbols of each pulsing.
class ReelStripSimulator : public tessaly::TSYBasicObject {
public:
    // The machine's folder, with a slash at its end.
    explicit ReelStripSimulator(const std::string& folder);

    // Reads the symbol definition, after the three icon points are set. False when it is missing or broken.
    virtual bool LoadContent();
    virtual void UnloadContent();
    void Update();
    void Draw() override;

    // The function gets each reel's index, as a boxed int, when that reel stops.
    template <typename T, typename Function>
    void setCallbackFunctionAndObj(Function function, T* target) {
        onReelStop_ = {target, std::move(function)};
    }
    void SetCustomLineAnimation(engine::Ref<LineAnimation> lines) { lines_ = std::move(lines); }
    void ReplaceReel(int reel, const ReelStrip& strip);

    // Not while they are spinning.
    void StartSpin(const Grid& grid, const ResultObject& result);
    void QuickStopRequested();
    bool IsSpinning() const { return isSpinning_; }
    bool IsQuickStopRequested() const { return isQuickStopRequested_; }
    // A few frames after the last reel has stopped.
    bool AreSymbolsSettled() const { return FramesAtRest() >= kFramesToSettle; }
    // The grid on which the reels stand, or will stop.
    Grid GetTargetGrid() const;
    const Reel& GetReel(int reel) const { return reels_.at(reel); }

    // A reel is anticipated, and spins longer, when the reels to its left lack one symbol for a prize.
    bool IsReelAnticipated(int reel) const { return reel >= firstAnticipated_ && reel < SlotEngineConstants::numCols; }
    int CountAnticipatedReels() const;
    void HandleBonusWinAnticipation(const Grid& grid);
    void HandleFreeSpinAnticipation(const Grid& grid);
    // With both of these the anticipated reel is framed by them, otherwise by a plain box.
    void SetAnticipationSide(const tessaly::TSYBasicObject& animation) { anticipationSide_ = animation; }
    void SetAnticipationTopAndBottom(const tessaly::TSYBasicObject& animation) { anticipationEnd_ = animation; }

    // The machine draws the lines, so that they lie over its cabinet.
    void DrawLines();
    void DrawSelectedLines(int count) { lines_->DrawLines(count); }
    void DisplayWinLinesForResult(const ResultObject& result);
    bool IsCycleComplete() const { return lines_->IsCycleComplete(); }
    // The shown line's place among the won lines, or kNoLine.
    int GetCurrentLine() const { return FramesAtRest() > 0 ? shownLine_ : SlotEngineConstants::kNoLine; }
    void StopDisplayingAnimations() { showsAnimations_ = false; }
    void DisplayAnimations() { showsAnimations_ = true; }
    // Until the next spin the standing cell shows this symbol instead, animated if it can be.
    void SetTargetSymbol(int cell, int symbol);

    virtual std::string GetSymbolKeyForReel(int /*reel*/, int id, int part) const { return symbols_.KeyFor(id, part); }
    virtual bool IsSymbolRepeated(int id) const { return symbols_.IsRepeated(id); }
    engine::Point GetPositionOfSymbol(int cell) const { return GetGeometry().CentreOfCell(cell); }
    ReelGeometry GetGeometry() const;
    // The definition's "Reels".
    const ReelSet& GetReels() const { return normalReels_; }

    const std::string& getSlotMachineName() const { return slotMachineName_; }
    void setSlotMachineName(const std::string& folder) { slotMachineName_ = folder; }
    const std::string& getSymbolFolderPath() const { return symbolFolderPath_; }
    void setSymbolFolderPath(const std::string& folder) { symbolFolderPath_ = folder; }
    engine::Dictionary* getParsedData() const { return parsedData_.get(); }
    void setParsedData(engine::Ref<engine::Dictionary> data) { parsedData_ = std::move(data); }
    // The centres of the top-left cell, of the cell right of it, and of the cell below it.
    engine::Point getAnchorIcon() const { return anchorIcon_; }
    void setAnchorIcon(engine::Point centre) { anchorIcon_ = centre; }
    engine::Point getRightIcon() const { return rightIcon_; }
    void setRightIcon(engine::Point centre) { rightIcon_ = centre; }
    engine::Point getBottomIcon() const { return bottomIcon_; }
    void setBottomIcon(engine::Point centre) { bottomIcon_ = centre; }

protected:
    // Installs the definition's optional "PayTable".
    virtual void SetPayTableData();
    virtual void OnSpinStart() {}
    virtual void OnSpinStop() {}

private:
    static constexpr int kFramesToSettle = 3;

    struct Replacement {
        int symbol = 0;
        std::optional<tessaly::TSYBasicObject> animation;
    };

    void SetStartState();
    void ConstructDisplayReels(const Grid& grid);
    void AnticipateAfter(const Grid& grid, int symbol, int reelsNeeded);
    void UpdateTweenVelocityForReel(int reel);
    int FramesAtRest() const;

    void SetWinSymbolData(const ResultObject& result);
    void UpdateShownLine();
    void SetStaticSymbolsToAnimate(int symbolsInLine);
    void DrawAfterHandlingSymbolAnimation(int reel);
    void DrawReplacement(int cell, Replacement& replacement);
    void HandleAnticipationAnimation();
    void DrawAnticipation(engine::Rect box);
    static void DrawAnticipationBox(engine::Rect box);

    std::string slotMachineName_;
    std::string symbolFolderPath_;
    engine::Ref<engine::Dictionary> parsedData_;
    engine::Point anchorIcon_;
    engine::Point rightIcon_;
    engine::Point bottomIcon_;
    SymbolSet symbols_;
    ReelSet normalReels_;

    std::vector<Reel> reels_;
    tessaly::Callback<engine::Object*> onReelStop_;
    int firstAnticipated_ = SlotEngineConstants::kMaxCols;
    std::optional<tessaly::TSYBasicObject> anticipationSide_;
    std::optional<tessaly::TSYBasicObject> anticipationEnd_;
    bool isSpinning_ = false;
    bool isQuickStopRequested_ = false;

    engine::Ref<LineAnimation> lines_ = engine::MakeRef<LineAnimation>();
    std::vector<int> payingSymbols_;  // of the won lines
    int shownLine_ = SlotEngineConstants::kNoLine;
    float pulsePhase_ = 0;
    std::array<bool, SlotEngineConstants::kMaxCells> isAnimated_{};
    std::array<tessaly::TSYBasicObject, SlotEngineConstants::kMaxCols> winAnimations_;
    std::map<int, Replacement> replacements_;  // by cell
    bool hasWinAnimation_ = false;
    bool showsAnimations_ = true;
};

}  // namespace quorvel
