#pragma once

#include <string>

#include "TSYEngine/Fonts/TSYFontManager.h"
#include "TSYEngine/Objects/TSYBasicObject.h"

namespace vodezeri {

// One friend in the friend selector's list: a box with the name, ticked when the friend is chosen. The sheet "MFS"
// must be loaded.
class MFSListItem : public engine::Object {
public:
    static constexpr std::size_t kLongestShownName = 18;

    MFSListItem(std::string name, std::string facebookID);

    const std::string& GetName() const { return name_; }
    const std::string& GetFacebookID() const { return facebookID_; }
    // The name, or its first 18 characters and "..".
    const std::string& GetShownName() const { return shownName_; }

    bool IsSelected() const { return selected_; }
    void SetSelected(bool selected) { selected_ = selected; }

    // Where it stands on the list before the list is scrolled.
    void SetPlace(float x, int y);
    int GetY() const { return y_; }
    // The scroll lifts every row by the same amount.
    void Draw(int scroll);
    bool Contains(int x, int y, int scroll);

private:
    std::string name_;
    std::string facebookID_;
    std::string shownName_;
    tessaly::TSYBasicObject box_{"MFS/box"};
    tessaly::TSYBasicObject tick_{"MFS/tick1"};
    float x_ = 0;
    int y_ = 0;
    tessaly::TSYFontManager font_{"toonish_12"};
    bool selected_ = false;
};

}  // namespace vodezeri
