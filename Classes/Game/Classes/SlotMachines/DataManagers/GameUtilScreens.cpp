// The parts of GameUtil that reach up to the screens, or down to GL.
#include <GLES2/gl2.h>

#include "DataManagers/GameData.h"
#include "DataManagers/GameUtil.h"
#include "DataManagers/UserData.h"
#include "TSYEngine/Application/EngineUtils.h"
#include "bonusgames/World1MiniGame.h"
#include "bonusgames/World2MiniGame.h"
#include "bonusgames/World3MiniGame.h"
#include "screens/hud/HUD.h"

namespace vodezeri {

// Settling has to come first: it pays into the player's record, whose coins and experience
// UserData's reset then sets to 0.
void GameUtil::ResetAllGameData() {
    SettleBeforeReset();
    UserData::GetInstance().ResetInstance();
    GameData::GetInstance().ResetInstance();
    HUD::ResetInstance();
    ResetInstance();
}

void GameUtil::EnableClippingInRect(float x, float y, float width, float height) {
    const auto& metrics = tessaly::EngineUtils::GetInstance();
    const float scale = metrics.GetContentScale() * metrics.getResolutionHandler();
    // Fractions of a pixel are dropped. The screen offsets are added after scaling, so they are
    // not scaled themselves.
    const auto pixels = [scale](float units) { return static_cast<GLint>(units * scale); };
    // The scissor stays in force for all later drawing, glClear included, until DisableClipping. A
    // second call replaces the rectangle instead of nesting in it.
    glEnable(GL_SCISSOR_TEST);
    glScissor(pixels(x) + metrics.getscreenWidthOffset(), pixels(y) + metrics.getscreenHeightOffset(), pixels(width),
              pixels(height));
}

engine::Ref<tessaly::TSYGameScreen> GameUtil::LoadMiniGame(std::string_view machineID, int betPerLine) {
    if (machineID == "zel_slots_2" || machineID == "dorv_slots_2") return engine::MakeRef<World2MiniGame>(betPerLine);
    if (machineID == "zel_slots_3" || machineID == "dorv_slots_3") return engine::MakeRef<World3MiniGame>(betPerLine);
    // Any other id, an unknown one too, gets the first world's game.
    return engine::MakeRef<World1MiniGame>(betPerLine);
}

void GameUtil::DisableClipping() {
    glDisable(GL_SCISSOR_TEST);
}

}  // namespace vodezeri
