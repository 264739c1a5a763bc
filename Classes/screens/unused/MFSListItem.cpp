#include "screens/unused/MFSListItem.h"

#include <utility>

namespace vodezeri {
namespace {

// From the box's centre: the tick sits in the box's square, the name starts after it.
constexpr float kTickX = -72;
constexpr float kNameX = -52;
// The font stands its capitals above the pen's line.
constexpr float kNameDrop = -6;
constexpr engine::Color kInk{0.0157f, 0.1098f, 0.1608f, 1};

// Counts characters, not bytes, so that a name is never cut inside a letter.
std::string Shorten(const std::string& name, std::size_t longest) {
    std::size_t characters = 0;
    for (std::size_t i = 0; i < name.size(); ++i) {
        const bool startsCharacter = (static_cast<unsigned char>(name[i]) & 0xC0) != 0x80;
        if (startsCharacter && characters++ == longest) return name.substr(0, i) + "..";
    }
    return name;
}

}  // namespace

MFSListItem::MFSListItem(std::string name, std::string facebookID)
    : name_(std::move(name)), facebookID_(std::move(facebookID)), shownName_(Shorten(name_, kLongestShownName)) {
    font_.SetColor(kInk);
}

void MFSListItem::SetPlace(float x, int y) {
    x_ = x;
    y_ = y;
}

void MFSListItem::Draw(int scroll) {
    const float y = static_cast<float>(y_ + scroll);
    box_.SetCenter(x_, y);
    box_.Draw();
    if (selected_) {
        tick_.SetCenter(x_ + kTickX, y + 2);
        tick_.Draw();
    }
    font_.DrawString(x_ + kNameX, y + kNameDrop, shownName_, tessaly::TextAlignment::Left);
}

bool MFSListItem::Contains(int x, int y, int scroll) {
    box_.SetCenter(x_, static_cast<float>(y_ + scroll));
    return box_.ContainsPoint(static_cast<float>(x), static_cast<float>(y));
}

}  // namespace vodezeri
