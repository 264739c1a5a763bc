#pragma once

#include <string>

#include "TSYEngine/Objects/TSYBasicObject.h"

namespace vodezeri {

// One house advertisement: a picture that leads to a link.
class Ad : public engine::Object {
public:
    Ad(std::string imageURL, std::string name, std::string link);

    const std::string& GetImageURL() const { return imageURL_; }
    const std::string& GetName() const { return name_; }
    const std::string& GetLink() const { return link_; }
    bool IsImageObtained() const { return imageObtained_; }
    void SetImageObtained(bool obtained) { imageObtained_ = obtained; }

    // None, or an empty texture, changes nothing.
    void SetImage(engine::Ref<engine::Texture> texture);
    // Centred on the point; nothing until the image has been obtained.
    void Draw(float x, float y);
    bool ContainsPoint(float x, float y) const { return picture_.ContainsPoint(x, y); }

private:
    std::string imageURL_;
    std::string name_;
    std::string link_;
    tessaly::TSYBasicObject picture_;
    bool imageObtained_ = false;
};

}  // namespace vodezeri
