// The machine icon's operations that no flow of the game calls.

#include "TSYEngine/Application/TSYGameLayer.h"
#include "TSYEngine/Files/TSYFileSaverAdapter.h"
#include "TSYEngine/Geometry/TSYUtils.h"
#include "TSYEngine/Notifications/TSYNotificationCenter.h"
#include "engine/core/Log.h"
#include "engine/io/FileUtils.h"
#include "screens/worlds/MachineIcon.h"

namespace vodezeri {

using namespace tessaly;

void MachineIcon::DrawIconOnlyAt(float x, float y) const {
    // Layer and place are changed on a copy, so the icon's own sprite keeps its settings.
    Sprite icon = hasPicture_ ? picture_ : placeholder_;
    icon.SetObjectLayer(0);
    icon.SetCenter(x, y);
    icon.Draw();
}

bool MachineIcon::SaveImageFromTexture(engine::Texture& texture, const std::string& name) {
    const std::string folder = TSYFileSaverAdapter::GetFilePathInDocuments("MachineIconImages/");
    const std::string path = folder + TSYUtils::AppendSuffix(name, "png");
    const std::string png = texture.ReadPixels().EncodePng();
    TSYFileSaverAdapter::CreateFolderInPath(folder);
    // An empty encoding is caught before Replace is called, so it cannot overwrite a picture saved
    // earlier under the same name. A failed write gives false too.
    if (png.empty() || !engine::files::Replace(path, png)) return false;
    engine::Log("Machine Icon saved in %s ", path.c_str());
    return true;
}

// Answers no question, whatever its name suggests: it posts a notification and leaves the
// resetting to those who observe it.
void MachineIcon::shouldResetTextureCache() {
    TSYNotificationCenter::sharedNotificationCenter().postNotification(kResetShaderNotification);
}

}  // namespace vodezeri
