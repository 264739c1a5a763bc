#pragma once

#include <string>

#include "popups/PopUp.h"

namespace vodezeri {

// Follows a machine's download, then offers to play it. Closing it does not stop the download.
class MachineDownloadingPopup : public PopUp {
public:
    explicit MachineDownloadingPopup(std::string machineName);

    void LoadContent() override;
    void UnloadContent() override;
    void HandleTouchAt(int x, int y) override;
    void HandleMoveAt(int x, int y) override;
    int HandleEndAt(int x, int y) override;

    void QuitPopUp();

private:
    void LoadControls();
    void DrawStatus(tessaly::TSYFontManager& font, Sprite& title);
    void DrawProgress(tessaly::TSYFontManager& font);
    void TintClose();

    std::string machineName_;
    Sprite bar_;
    Sprite fill_;
    tessaly::TSYRectangle fullFill_;
    PushButton close_;
    PushButton play_;
    bool ready_ = false;
};

}  // namespace vodezeri
