#pragma once

#include <array>
#include <cstdint>

#include "engine/core/Ref.h"
#include "slotengine/spin/ResultObject.h"

namespace quorvel {

// Turns a grid into a result under the generic rules: scatters count anywhere, and lines pay runs of equal symbols
// from the leftmost reel, with wilds standing in.
class SlotStateEvaluator : public engine::Object {
public:
    using LineTable = std::array<PayLine, SlotEngineConstants::kMaxLines>;
    // By line index, or by symbol id.
    using Multipliers = std::array<int, 30>;

    // The paylines of every evaluator and display. They start out as thirty lines over five by four cells.
    static LineTable _lines;

    SlotStateEvaluator();

    // Plays the first `lines` lines of the table.
    virtual engine::Ref<ResultObject> EvaluateState(const Grid& grid, int lines, int betPerLine);

    // These hold for the next evaluation only.
    virtual void SetLineMultipliers(const Multipliers& values) { lineMultipliers_ = values; }
    void SetLineMultipliers(int forEveryLine) { lineMultipliers_.fill(forEveryLine); }
    virtual void SetSymbolMultipliers(const Multipliers& values) { symbolMultipliers_ = values; }
    virtual void ResetLineMultipliers() { lineMultipliers_.fill(1); }
    virtual void ResetSymbolMultipliers() { symbolMultipliers_.fill(1); }

protected:
    virtual void FreeSpinCheck();
    virtual void BonusModeCheck();
    virtual void CalculateNetWinningsAndMarkLinesForAnimation(int lines);
    virtual void setWinnerSlot(int count) { result_->winLineSymbolCounts.push_back(count); }

    // What a line's run pays for each coin bet.
    virtual int RunPay(int symbol, int length) const;
    virtual int FreeSpinRunPay(int length) const;
    virtual int LeadingWildsPay(int /*wilds*/) const { return 0; }

    // The result being filled.
    ResultObject& Result() { return *result_; }

private:
    struct Run {
        int leadingWilds;
        int symbol;
        int length;
    };

    Run FindRun(const PayLine& line) const;
    int SymbolMultiplier(int symbol) const;
    void RecordLine(int line, const Run& run, std::int64_t pay);

    engine::Ref<ResultObject> result_;
    Multipliers lineMultipliers_{};
    Multipliers symbolMultipliers_{};
    std::int64_t betPerLine_ = 0;
};

}  // namespace quorvel
