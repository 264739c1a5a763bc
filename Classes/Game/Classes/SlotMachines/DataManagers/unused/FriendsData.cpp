/*
 * Prepares the name and the picture of a leaderboard entry for drawing. The cropped name is
 * rebuilt whenever the first name is set, and DrawImage chooses between picture and placeholder by
 * the flag that SetImage raises.
 */
#include "DataManagers/unused/FriendsData.h"

#include <algorithm>

#include "DataManagers/GameUtil.h"
#include "engine/core/Utf8.h"

namespace vodezeri {
namespace {

constexpr std::size_t kCroppedLength = 6;
constexpr engine::Size kPictureBox{70, 56};

}  // namespace

void FriendsData::SetFirstName(std::string name) {
    firstName_ = std::move(name);
    SetCroppedName();
}

void FriendsData::SetCroppedName() {
    // Decoding first makes the limit count characters instead of bytes, so no multi-byte character
    // is cut in two. "Katharina" becomes "Kathar..", while "Sophie", with exactly six, stays
    // whole.
    const std::u32string characters = engine::DecodeUtf8(firstName_);
    croppedName_.clear();
    for (const char32_t character : characters.substr(0, kCroppedLength)) engine::AppendUtf8(croppedName_, character);
    if (characters.size() > kCroppedLength) croppedName_ += "..";
}

std::string FriendsData::GetHighestPayout() const {
    return GameUtil::NumberFormatter(highestPayout_);
}

void FriendsData::SetAchievement(std::string_view id, bool achieved) {
    if (achieved) {
        achievements_.Add(id);
    } else {
        achievements_.Remove(id);
    }
}

void FriendsData::SetPlaceHolder() {
    placeholder_.LoadFrameWithName("hud/loading");
}

void FriendsData::SetImage(engine::Ref<engine::Texture> texture) {
    if (!texture || texture->IsEmpty()) return;
    // Pictures come in high definition.
    const float width = static_cast<float>(texture->PixelWidth()) / 2;
    const float height = static_cast<float>(texture->PixelHeight()) / 2;
    picture_.InitializeSimple(0, 0, width, height, engine::MakeRef<tessaly::TSYTexture2D>(std::move(texture)));
    // The smaller ratio fits the whole picture into the box without distortion: 200 by 200 pixels
    // give 100 by 100, the ratios are 0.7 and 0.56, and 0.56 is taken.
    picture_.SetScalingFactor(std::min(kPictureBox.width / width, kPictureBox.height / height));
    imageLoaded_ = true;
}

void FriendsData::DrawImage(float x, float y) {
    tessaly::TSYBasicObject& shown = imageLoaded_ ? picture_ : placeholder_;
    shown.SetCenter(x, y);
    shown.Draw();
}

}  // namespace vodezeri
