#pragma once

#include "TSYEngine/Application/TSYGameLayer.h"
#include "engine/scene/Scene.h"

namespace tessaly {

// The one scene of a game: it holds the game layer and makes it known to EngineUtils.
class TSYGameScene : public engine::Scene {
public:
    explicit TSYGameScene(engine::Ref<TSYGameLayer> layer);
    ~TSYGameScene() override;

    bool init();

private:
    engine::Ref<TSYGameLayer> layer_;
};

}  // namespace tessaly
