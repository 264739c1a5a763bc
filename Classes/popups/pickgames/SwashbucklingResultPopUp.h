#pragma once

#include "DataManagers/Coins.h"
#include "popups/PopUp.h"
#include "screens/widgets/Rain.h"

namespace vodezeri {

// Shows what a pick game paid. Either of its buttons credits the win.
class SwashbucklingResultPopUp : public PopUp {
public:
    explicit SwashbucklingResultPopUp(int kind);

    // Before the popup is queued. Only a win can be shared.
    void SetScore(Coins score, bool won);
    int GetKind() const { return kind_; }
    // The score until it has been credited.
    Coins Unpaid() const { return credited_ ? 0 : score_; }
    // Once: a button does it, or the game as it takes the popup away in a reset.
    void Credit();

    void LoadContent() override;
    void UnloadContent() override;
    void Update() override;

private:
    void AddButtons(engine::Point centre);

    tessaly::SheetLease sheet_{"popups"};
    Rain rain_;
    int kind_;
    Coins score_ = 1;
    bool won_ = false;
    bool credited_ = false;
};

}  // namespace vodezeri
