/*
 * Runs modal popups one at a time from the front of a queue. Adding one only marks it for loading;
 * update loads it once it is in front, and from then on it gets updates, drawing and touches.
 * Removing the front popup leaves its successor idle until an update has loaded it. Touches are
 * converted to layout units on the way in, and the code that a touch end returns goes on to the
 * delegator.
 */
#include "TSYEngine/PopUps/PopUpManager.h"

#include <utility>

#include "DataManagers/GameUtil.h"
#include "TSYEngine/Application/EngineUtils.h"

namespace tessaly {

PopUpManager& PopUpManager::GetInstance() {
    // The instance is never deleted, so no destructor runs at exit.
    static auto& instance = *new PopUpManager;
    return instance;
}

int PopUpManager::getCurrentPopUp() const {
    return queue_.empty() ? kNoPopUp : queue_.front()->GetPopUpID();
}

bool PopUpManager::addPopUp(engine::Ref<IPopUp> popUp, PopUpPriority priority) {
    if (count() >= kMaxPopUps) return false;
    popUp->active_ = false;
    popUp->needsLoad_ = true;
    popUp->priority_ = priority;
    queue_.push_back(std::move(popUp));
    return true;
}

bool PopUpManager::removePopUp() {
    if (queue_.empty()) return false;
    // Taken out of the queue before it unloads, so a call back into the manager from UnloadContent
    // sees the new front. This reference keeps the popup alive until the method returns.
    const engine::Ref<IPopUp> popUp = std::move(queue_.front());
    queue_.erase(queue_.begin());
    popUp->UnloadContent();
    return true;
}

void PopUpManager::setDelegator(PopUpDelegator* delegator) {
    delegator_ =
        delegator ? engine::WeakRef<PopUpDelegator>(delegator, delegator->life_) : engine::WeakRef<PopUpDelegator>();
}

// Callers hold the reference for the length of their call, in which the popup may remove itself.
engine::Ref<IPopUp> PopUpManager::LivePopUp() const {
    IPopUp* front = GetFrontPopUp();
    return front && front->active_ ? front : nullptr;
}

void PopUpManager::update() {
    // Set by a load further down, so it takes effect at a later update. On an HD display it stays
    // pending.
    if (reloadAfterLoad_ && !EngineUtils::GetInstance().getIsHDDisplay()) {
        reloadAfterLoad_ = false;
        vodezeri::GameUtil::GetInstance().SetShouldForceReloadShader(true);
    }
    if (const engine::Ref<IPopUp> front = GetFrontPopUp(); front && front->needsLoad_) {
        // Cleared before the load, so a nested update can't load twice. active_ follows the load,
        // so a half-loaded popup gets no drawing or touches.
        front->needsLoad_ = false;
        front->LoadContent();
        front->active_ = true;
        reloadAfterLoad_ = true;
    }
    // Looked up afresh, since LoadContent may have removed the popup.
    if (const auto popUp = LivePopUp()) popUp->Update();
}

void PopUpManager::draw() {
    if (const auto popUp = LivePopUp()) popUp->Draw();
}

void PopUpManager::HandleTouchAt(int x, int y) {
    const auto [layoutX, layoutY] = EngineUtils::GetInstance().WindowToLayout(x, y);
    if (const auto popUp = LivePopUp()) popUp->HandleTouchAt(layoutX, layoutY);
}

void PopUpManager::HandleTouchMoveAt(int x, int y) {
    const auto [layoutX, layoutY] = EngineUtils::GetInstance().WindowToLayout(x, y);
    if (const auto popUp = LivePopUp()) popUp->HandleMoveAt(layoutX, layoutY);
}

void PopUpManager::HandleTouchEndAt(int x, int y) {
    auto popUp = LivePopUp();
    if (!popUp) return;
    const auto [layoutX, layoutY] = EngineUtils::GetInstance().WindowToLayout(x, y);
    // Read first, because the popup may unload itself while handling the touch.
    const int id = popUp->GetPopUpID();
    const int code = popUp->HandleEndAt(layoutX, layoutY);
    // Lets a popup that has removed itself go before the delegator runs.
    popUp = nullptr;

    if (PopUpDelegator* delegator = delegator_.get()) {
        // A delegator is usually a screen, which its own answer may take off the stack.
        const engine::Ref<engine::Object> keepAlive = dynamic_cast<engine::Object*>(delegator);
        delegator->PopUpCallback(id, code);
    }
}

}  // namespace tessaly
