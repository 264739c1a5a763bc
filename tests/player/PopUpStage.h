#pragma once

#include <string>
#include <utility>
#include <vector>

#include "TSYEngine/Objects/TSYBasicObject.h"
#include "TSYEngine/PopUps/PopUpManager.h"
#include "TSYEngine/Textures/Leases.h"
#include "tests/player/GameContent.h"
#include "tests/player/TestServer.h"
#include "tests/support/JavaSide.h"
#include "tests/support/OffscreenWindow.h"
#include "tests/support/TestNetwork.h"

namespace support {

// The popup queue over a backdrop, with the game's art and content tables but none of its screens. It is the delegator,
// and only notes what it is told. A missing asset fails the test.
class PopUpStage : private tessaly::PopUpDelegator {
public:
    using Answers = std::vector<std::pair<int, int>>;  // popup id, code

    PopUpStage();
    ~PopUpStage() override;

    // Empties the queue, then queues the popup and runs its first frame.
    void Show(engine::Ref<tessaly::IPopUp> popUp);
    void Step(int frames = 1);
    // Both run one frame, with its pixels.
    Picture Look();
    Picture Screenshot(const std::string& name);

    // In layout units.
    void Press(engine::Point point);
    void Move(engine::Point point);
    void Release(engine::Point point);
    void Tap(engine::Point point);

    // Those since the last call.
    Answers TakeAnswers() { return std::exchange(answers_, {}); }
    static int Queued() { return tessaly::PopUpManager::GetInstance().count(); }

    GameContent& Content() { return content_; }
    JavaSide& Java() { return java_; }
    TestNetwork& Network() { return network_; }
    LogWatcher& Log() { return log_; }

private:
    void PopUpCallback(int popUpId, int code) override { answers_.emplace_back(popUpId, code); }
    void LoadContentTables();

    LogWatcher log_;
    LogWatcher wholeLog_;  // which no test clears
    GameContent content_;
    OffscreenWindow window_;
    JavaSide java_;
    TestNetwork network_;
    TestServer server_;
    tessaly::SheetLease backdropSheet_;
    tessaly::TSYBasicObject backdrop_;
    Answers answers_;
};

}  // namespace support
