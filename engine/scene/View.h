#pragma once

#include <map>
#include <span>

#include "engine/scene/Touch.h"

namespace engine {

// The host's GL surface: its size, and the fingers on it.
class View {
public:
    // A finger as the host reports it, in window pixels, y downwards.
    struct Pointer {
        int id;
        Point location;
    };

    static View& GetInstance();

    Size FrameSize() const { return frameSize_; }
    void SetFrameSize(Size size) { frameSize_ = size; }

    // Hands the event to the director. A finger that lands twice, or moves or lifts without landing, is left out.
    void HandleTouches(TouchPhase phase, std::span<const Pointer> pointers);

private:
    View() = default;

    Size frameSize_;
    std::map<int, Ref<Touch>> fingers_;
};

}  // namespace engine
