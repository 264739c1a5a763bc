/*
 * Holds an advertisement's texts and draws its picture, once SetImage has received a usable
 * texture.
 */
#include "screens/unused/Ad.h"

#include <utility>

namespace vodezeri {
namespace {

constexpr float kPictureScale = 1.85f;

}  // namespace

Ad::Ad(std::string imageURL, std::string name, std::string link)
    : imageURL_(std::move(imageURL)), name_(std::move(name)), link_(std::move(link)) {}

void Ad::SetImage(engine::Ref<engine::Texture> texture) {
    // An absent or empty texture changes nothing, so an earlier picture stays.
    if (!texture || texture->IsEmpty()) return;
    const auto width = static_cast<float>(texture->PixelWidth());
    const auto height = static_cast<float>(texture->PixelHeight());
    // The size is read before the texture is moved away. A texture of 200 by 100 pixels becomes
    // 100 by 50 units, then 185 by 92.5 once scaled.
    picture_.InitializeSimple(0, 0, width / 2, height / 2, engine::MakeRef<tessaly::TSYTexture2D>(std::move(texture)));
    picture_.SetScalingFactor(kPictureScale);
    imageObtained_ = true;
}

void Ad::Draw(float x, float y) {
    if (!imageObtained_) return;
    picture_.SetCenter(x, y);
    picture_.Draw();
}

}  // namespace vodezeri
