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

    void LoadContent() override;
    void UnloadContent() override;
    void Update() override;

private:
    void AddButtons(engine::Point centre);
    void Credit();

    tessaly::SheetLease sheet_{"popups"};
    Rain rain_;
    int kind_;
    Coins score_ = 1;
    bool won_ = false;
    bool credited_ = false;
};

}  // namespace vodezeri
