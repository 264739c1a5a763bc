#pragma once

#include <cstdint>

namespace vodezeri {

// What a finger drags along one axis, pages or rows, and that settles on a whole pitch once the finger lets go. The
// position runs from 0 (the first page) to the end; a drag past either end is resisted and springs back. The owner
// passes on the finger's coordinate along the axis, growing the way the content moves towards its end.
//
//     list_.Begin(-y, seconds);   list_.Move(-y);   list_.End(seconds);   // and list_.Update() once a frame
class DragSettle {
public:
    DragSettle(int pitch, int end) : pitch_(pitch), end_(end) {}

    void SetEnd(int end) { end_ = end; }
    int GetEnd() const { return end_; }
    // Back to the first page, at rest.
    void Reset();

    // Seconds count whole ones: a drag is slow by the seconds that it took.
    void Begin(int position, std::int64_t seconds);
    void Move(int position);
    void End(std::int64_t seconds);
    // One step of the settling, once a frame.
    void Update();

    int Current() const { return current_; }
    int Target() const { return target_; }
    bool IsDragging() const { return dragging_; }
    bool IsSettling() const { return settling_; }

private:
    void Pull(int delta);
    void Settle(std::int64_t seconds);

    int pitch_;
    int end_;
    int current_ = 0;
    int target_ = 0;
    int previousTarget_ = 0;
    int lastPosition_ = 0;
    int draggedDistance_ = 0;
    std::int64_t startSeconds_ = 0;
    bool dragging_ = false;
    bool settling_ = false;
    bool towardStart_ = false;
    bool towardEnd_ = false;
};

}  // namespace vodezeri
