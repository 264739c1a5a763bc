#pragma once

#include <vector>

#include "engine/scene/Layer.h"

namespace engine {

// What the director runs: layers, from the back to the front.
class Scene : public Object {
public:
    void AddLayer(Ref<Layer> layer);

    void Start();
    void RunFrame();
    void HandleTouches(TouchPhase phase, const TouchSet& touches);

private:
    std::vector<Ref<Layer>> layers_;
};

}  // namespace engine
