#pragma once

#include "engine/scene/Touch.h"

namespace engine {

// A part of a scene that draws itself each frame and may listen to touches. A touch set is never empty.
class Layer : public Object {
public:
    virtual void OnSceneStart() {}
    virtual void RunFrame() = 0;

    virtual void OnTouchesBegan(const TouchSet& /*touches*/) {}
    virtual void OnTouchesMoved(const TouchSet& /*touches*/) {}
    virtual void OnTouchesEnded(const TouchSet& /*touches*/) {}
    virtual void OnTouchesCancelled(const TouchSet& /*touches*/) {}

    bool IsTouchEnabled() const { return touchEnabled_; }
    void SetTouchEnabled(bool enabled) { touchEnabled_ = enabled; }

private:
    bool touchEnabled_ = false;
};

}  // namespace engine
