// The parts of GameUtil that reach up to the screens, or down to GL.
#include <GLES2/gl2.h>

#include "DataManagers/GameData.h"
#include "DataManagers/GameUtil.h"
#include "DataManagers/UserData.h"
#include "TSYEngine/Application/EngineUtils.h"
#include "screens/hud/HUD.h"

namespace vodezeri {

void GameUtil::ResetAllGameData() {
    beforeReset();
    UserData::GetInstance().ResetInstance();
    GameData::GetInstance().ResetInstance();
    HUD::ResetInstance();
    ResetInstance();
}

void GameUtil::EnableClippingInRect(float x, float y, float width, float height) {
    const auto& metrics = tessaly::EngineUtils::GetInstance();
    const float scale = metrics.GetContentScale() * metrics.getResolutionHandler();
    const auto pixels = [scale](float units) { return static_cast<GLint>(units * scale); };
    glEnable(GL_SCISSOR_TEST);
    glScissor(pixels(x) + metrics.getscreenWidthOffset(), pixels(y) + metrics.getscreenHeightOffset(), pixels(width),
              pixels(height));
}

// Until the pick games land, a bonus opens nothing.
engine::Ref<tessaly::TSYGameScreen> GameUtil::LoadMiniGame(std::string_view /*machineID*/, int /*betPerLine*/) {
    return {};
}

void GameUtil::DisableClipping() {
    glDisable(GL_SCISSOR_TEST);
}

}  // namespace vodezeri
