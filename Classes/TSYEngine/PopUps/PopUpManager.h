#pragma once

#include <vector>

#include "TSYEngine/PopUps/IPopUp.h"

namespace tessaly {

// The queue of popups, first in, first out. Only the front one is loaded, updated, drawn and touched. Game thread only.
class PopUpManager : public engine::Object {
public:
    static constexpr int kMaxPopUps = 4;
    static constexpr int kNoPopUp = -1;

    static PopUpManager& GetInstance();

    int count() const { return static_cast<int>(queue_.size()); }
    // The front popup's id, or kNoPopUp.
    int getCurrentPopUp() const;
    IPopUp* GetFrontPopUp() const { return queue_.empty() ? nullptr : queue_.front().get(); }

    // False when the queue is full.
    bool addPopUp(engine::Ref<IPopUp> popUp, PopUpPriority priority = PopUpPriority::Normal);
    // Unloads and drops the front popup, whoever asks. False when there is none.
    bool removePopUp();

    // The last one wins; none silences the answers.
    void setDelegator(PopUpDelegator* delegator);
    // Weak, so that it can be kept and handed back later with setDelegator(kept.get()).
    engine::WeakRef<PopUpDelegator> getDelegator() const { return delegator_; }

    void update();
    void draw();

    // Window pixels, y upwards.
    void HandleTouchAt(int x, int y);
    void HandleTouchMoveAt(int x, int y);
    void HandleTouchEndAt(int x, int y);

private:
    PopUpManager() = default;
    engine::Ref<IPopUp> LivePopUp() const;

    std::vector<engine::Ref<IPopUp>> queue_;
    engine::WeakRef<PopUpDelegator> delegator_;
    bool reloadAfterLoad_ = false;
};

}  // namespace tessaly
