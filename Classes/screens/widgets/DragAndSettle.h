#pragma once

#include <cstdint>

namespace vodezeri {

// A view that a finger drags along one axis and that settles on a stop once it lets go: the pages of the pay table,
// the rows of the achievements. Positions are whole design units and grow as the finger moves the other way, like a
// camera. The stops lie `spacing` apart from `low` to `high`; a drag past either end is resisted, and springs back.
//
//     DragAndSettle view_{{.low = 0, .high = 1136, .spacing = 568}};
//     view_.Begin(x, engine::clock::Seconds());   // on the touch, then view_.Move(x), then view_.End(...)
//     view_.Update();                             // each frame; draw at view_.Position()
class DragAndSettle {
public:
    struct Stops {
        int low = 0;
        int high = 0;
        int spacing = 1;
    };
    enum class Heading { None, Lower, Higher };

    explicit DragAndSettle(Stops stops) : stops_(stops) {}

    // For a list whose length changes: the last stop.
    void SetHigh(int high) { stops_.high = high; }
    int High() const { return stops_.high; }

    // Seconds are whole seconds of the wall clock.
    void Begin(int finger, std::int64_t seconds);
    void Move(int finger);
    void End(std::int64_t seconds);
    // Ends the drag without settling: the view stays where the finger left it.
    void LetGo() { dragging_ = false; }
    // One frame of settling.
    void Update();
    // Stops dead, at once, on any position.
    void JumpTo(int position);

    int Position() const { return position_; }
    int Target() const { return target_; }
    // How far the finger has travelled since it came down, both ways counted.
    int DragLength() const { return dragLength_; }
    bool IsDragging() const { return dragging_; }
    bool IsSettling() const { return settling_; }
    Heading GetHeading() const { return heading_; }

private:
    int StopAtEnd() const;
    void ReturnIfSlow(int stop, std::int64_t seconds);

    Stops stops_;
    int position_ = 0;
    int target_ = 0;
    int previousTarget_ = 0;
    int lastFinger_ = 0;
    int dragLength_ = 0;
    std::int64_t startSeconds_ = 0;
    Heading heading_ = Heading::None;
    bool dragging_ = false;
    bool settling_ = false;
};

}  // namespace vodezeri
