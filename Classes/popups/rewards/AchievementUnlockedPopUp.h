#pragma once

#include <string>
#include <utility>

#include "popups/PopUp.h"

namespace vodezeri {

// Shows an achievement's badge. The delegator adds the reward.
class AchievementUnlockedPopUp : public PopUp {
public:
    AchievementUnlockedPopUp();

    // Before the popup is queued.
    void setAchievement(std::string name) { achievement_ = std::move(name); }
    const std::string& GetAchievement() const { return achievement_; }
    static void PublishAchievement(const std::string& name);

    void LoadContent() override;
    void UnloadContent() override;

private:
    void AddBadge(engine::Point centre);

    tessaly::SheetLease sheet_{"popups"};
    std::string achievement_;
    tessaly::TextureLease badge_;
};

}  // namespace vodezeri
