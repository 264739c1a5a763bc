#pragma once

#include <array>
#include <span>
#include <vector>

#include "slotengine/machine/PWFGenericSlotMachine.h"
#include "slotengine/reels/ExpandingWildsAnimation.h"

namespace quorvel {

// The game's machine with one more rule: a reel that shows a wild is paid as a whole column of wilds. When that raises
// the win, a tall wild covers each such reel until the next spin.
class PWFExpandingWildsMachine : public PWFGenericSlotMachine {
public:
    // Whether this machine id plays by that rule.
    static bool Serves(std::string_view machineId) { return WorldOfMachine(machineId) == 2; }

    explicit PWFExpandingWildsMachine(const std::string& machineId);

    void LoadContent() override;
    void Update(std::int64_t time) override;
    void Draw() override;
    void Spin() override;

    // How many reels are covered by a tall wild.
    int CountWildsShown() const { return isShowingWilds_ ? animationsInUse_ : 0; }

protected:
    void PreSpinGeneration() override;
    void PreEvaluation() override;
    void PostEvaluation() override;
    void SpinCompleted() override;
    virtual void MarkColumnsWithWilds();

private:
    std::span<const engine::Ref<ExpandingWildsAnimation>> AnimationsInUse() const;
    void StartWildAnimations();
    void UpdateWildAnimations();

    Grid landedGrid_{};
    engine::Ref<ResultObject> landedResult_;
    std::vector<engine::Ref<ExpandingWildsAnimation>> wildAnimations_;
    std::array<bool, SlotEngineConstants::kMaxCols> wildColumns_{};
    int animationsInUse_ = 0;
    bool isWildAnimating_ = false;  // they are sliding in, and the buttons wait
    bool isShowingWilds_ = false;
};

}  // namespace quorvel
