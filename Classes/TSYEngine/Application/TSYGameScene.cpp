/*
 * Publishes the layer as a bare pointer while the scene lives; the destructor clears it only if no
 * other layer has taken its place.
 */
#include "TSYEngine/Application/TSYGameScene.h"

#include <utility>

#include "TSYEngine/Application/EngineUtils.h"

namespace tessaly {

TSYGameScene::TSYGameScene(engine::Ref<TSYGameLayer> layer) : layer_(std::move(layer)) {
    EngineUtils::GetInstance().gameLayer = layer_.get();
}

TSYGameScene::~TSYGameScene() {
    EngineUtils& utils = EngineUtils::GetInstance();
    if (layer_ == utils.gameLayer) utils.gameLayer = nullptr;
}

bool TSYGameScene::init() {
    AddLayer(layer_);
    return true;
}

}  // namespace tessaly
