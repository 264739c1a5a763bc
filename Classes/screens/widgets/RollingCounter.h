#pragma once

#include <cstdint>

namespace vodezeri {

// A shown amount that rolls towards the real one. The step is fixed when a roll starts, so that the distance at that
// moment takes about `frames` steps; it is at least 1.
class RollingCounter {
public:
    enum class Rounding { Down, Up };

    explicit RollingCounter(int frames = 60, Rounding rounding = Rounding::Down)
        : frames_(frames), rounding_(rounding) {}

    // One frame's move, up or down. Returns whether the shown amount changed, that is, whether its text is stale.
    bool StepTowards(std::int64_t target);
    // Shows the amount at once and ends the roll.
    void JumpTo(std::int64_t amount);
    // The next step is measured anew from the distance that is left.
    void Restart() { step_ = 0; }

    std::int64_t Shown() const { return shown_; }
    bool IsRolling() const { return step_ != 0; }

private:
    int frames_;
    Rounding rounding_;
    std::int64_t shown_ = 0;
    std::int64_t step_ = 0;
};

}  // namespace vodezeri
