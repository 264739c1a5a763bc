/*
 * Passes each call on to the layers in the order they were added, so a later layer draws after an
 * earlier one.
 */
#include "engine/scene/Scene.h"

#include <utility>

namespace engine {

// Must not be called from a layer's callback: the loops below walk this vector, and growing it can
// invalidate their iterators.
void Scene::AddLayer(Ref<Layer> layer) {
    layers_.push_back(std::move(layer));
}

void Scene::Start() {
    for (const auto& layer : layers_) layer->OnSceneStart();
}

void Scene::RunFrame() {
    for (const auto& layer : layers_) layer->RunFrame();
}

void Scene::HandleTouches(TouchPhase phase, const TouchSet& touches) {
    // No layer can keep a touch from the others: each one that listens gets the same set.
    for (const auto& layer : layers_) {
        if (!layer->IsTouchEnabled()) continue;
        switch (phase) {
            case TouchPhase::Began: layer->OnTouchesBegan(touches); break;
            case TouchPhase::Moved: layer->OnTouchesMoved(touches); break;
            case TouchPhase::Ended: layer->OnTouchesEnded(touches); break;
            case TouchPhase::Cancelled: layer->OnTouchesCancelled(touches); break;
        }
    }
}

}  // namespace engine
