#pragma once

#include <cstdint>
#include <string>

#include "TSYEngine/Objects/TSYBasicObject.h"
#include "engine/core/Ref.h"
#include "screens/widgets/DragAndSettle.h"
#include "screens/widgets/PushButton.h"

namespace vodezeri {

// A drawer that slides up from the foot of the lobby when its button is touched, and down again on the next touch.
// It holds rows 88 units apart, which a vertical drag scrolls and which settle on whole rows; a touch that does not
// move taps a row. The owner passes on its updates, draws and touches, in layout units; the sheet "leaderboard" must
// be loaded.
class SlidingPanel : public engine::Object {
public:
    static constexpr int kRowPitch = 88;
    static constexpr int kSlideFrames = 10;

    // Whether the drawer is out, or on its way out; it slides when that changes.
    void SetStatus(bool active);
    bool IsActive() const { return active_; }
    bool IsSliding() const { return slideFramesLeft_ > 0; }

    // The time is the screen's, in milliseconds.
    void Update(std::int64_t time);
    void Draw();
    // Each returns whether the drawer took the touch.
    bool HandleTouchAt(int x, int y);
    bool HandleTouchMoveAt(int x, int y);
    bool HandleTouchEndAt(int x, int y);

    // The centre of a row on the screen, as it is scrolled now.
    engine::Point RowCentre(int row) const;
    int Scroll() const { return scroll_.Position(); }

protected:
    SlidingPanel(const std::string& background, const std::string& rim);
    ~SlidingPanel() override = default;

    virtual int RowCount() const = 0;
    virtual void DrawRow(int row, engine::Point centre) = 0;
    virtual void TapRow(int row) = 0;
    // What the drawer shows instead of rows, with its own buttons; the point is its middle.
    virtual bool ShowsRows() const { return true; }
    virtual void DrawInstead(engine::Point /*centre*/) {}
    // Touches inside the open drawer that are not drags: whether the content took them.
    virtual bool PressContent(int /*x*/, int /*y*/) { return false; }
    virtual void MoveContent(int /*x*/, int /*y*/) {}
    virtual bool ReleaseContent(int /*x*/, int /*y*/) { return false; }
    // The toggle's frames for the state; it shows them when the state changes.
    virtual void ShowToggle(PushButton& toggle, bool active) = 0;
    PushButton& Toggle() { return toggle_; }

    float Top() const { return panel_.GetCenterY() + kHeight / 2; }
    float CentreX() const { return panel_.GetCenterX(); }

private:
    static constexpr float kHeight = 200;
    static constexpr float kMargin = 12;

    void Place();
    bool InsideViewport(int x, int y) const;
    int RowAt(int x, int y) const;
    void ResetTouch();

    tessaly::TSYBasicObject panel_;
    tessaly::TSYBasicObject rim_;
    PushButton toggle_;
    DragAndSettle scroll_{{.low = 0, .high = 0, .spacing = kRowPitch}};
    std::int64_t seconds_ = 0;
    int slideFramesLeft_ = 0;
    int touchedRow_ = -1;
    int touchStartY_ = 0;
    bool active_ = false;
    bool contentTouched_ = false;
};

}  // namespace vodezeri
