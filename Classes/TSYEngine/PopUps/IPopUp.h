#pragma once

#include "engine/core/Ref.h"

namespace tessaly {

// Kept with each queued popup; the queue stays first in, first out whatever it says.
enum class PopUpPriority { Low = 0, Normal = 1, High = 2 };

// A modal panel that PopUpManager shows over the screens. Points are layout units, y upwards.
class IPopUp : public engine::Object {
public:
    // The code of a touch end that released no button.
    static constexpr int kNoButton = -1;

    // On the popup's first frame at the front of the queue.
    virtual void LoadContent() = 0;
    // As it leaves the queue, loaded or not; this may be in the middle of its own Update or HandleEndAt.
    virtual void UnloadContent() = 0;
    virtual void Update() = 0;
    virtual void Draw() = 0;

    virtual void HandleTouchAt(int x, int y) = 0;
    virtual void HandleMoveAt(int x, int y) = 0;
    // The code of the button released there, or kNoButton.
    virtual int HandleEndAt(int x, int y) = 0;
    virtual int GetPopUpID() const = 0;

    PopUpPriority GetPriority() const { return priority_; }

private:
    friend class PopUpManager;

    PopUpPriority priority_ = PopUpPriority::Normal;
    bool needsLoad_ = false;
    bool active_ = false;
};

// Hears of every touch end on the live popup. A delegator that is destroyed stops being the current one by itself.
class PopUpDelegator {
public:
    virtual ~PopUpDelegator() = default;

    virtual void PopUpCallback(int popUpId, int code) = 0;

private:
    friend class PopUpManager;

    engine::Object life_;
};

}  // namespace tessaly
