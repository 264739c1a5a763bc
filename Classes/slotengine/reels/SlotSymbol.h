#pragma once

#include <string>

#include "TSYEngine/Objects/TSYBasicObject.h"
#include "engine/core/Dictionary.h"

namespace quorvel {

// The picture of one symbol, or of one part of a symbol that spans several rows.
class SlotSymbol : public tessaly::TSYBasicObject {
public:
    // As the name of an animation: the symbol has none.
    static constexpr char kNoAnimation[] = "null";

    // From an entry of "Symbols". The machine's sheets must be loaded.
    void LoadContent(const std::string& folder, const engine::Dictionary& entry, engine::Point centre);
    void DrawAt(engine::Point centre, float scale = 1);

    int GetIconId() const { return iconId_; }
    float GetInitialPositionY() const { return initialPositionY_; }
    bool HasWinAnim() const { return IsAnimation(winAnim_); }
    static bool IsAnimation(const std::string& name) { return !name.empty() && name != kNoAnimation; }

    const std::string& getPackerId() const { return packerId_; }
    void setPackerId(const std::string& frame) { packerId_ = frame; }
    const std::string& getTextureName() const { return textureName_; }
    void setTextureName(const std::string& name) { textureName_ = name; }
    const std::string& getWinAnim() const { return winAnim_; }
    void setWinAnim(const std::string& name) { winAnim_ = name; }
    const std::string& getWinOuterAnim() const { return winOuterAnim_; }
    void setWinOuterAnim(const std::string& name) { winOuterAnim_ = name; }

private:
    std::string packerId_;
    std::string textureName_;
    std::string winAnim_;
    std::string winOuterAnim_;
    int iconId_ = 0;
    float initialPositionY_ = 0;
};

}  // namespace quorvel
