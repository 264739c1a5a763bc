/*
 * Keeps a popup's sprites, texts and buttons, draws them and works the buttons. Adding an item
 * also appends a closure to drawings_, and Draw runs these closures in the order they were added.
 * The closures refer to fonts, sprites and buttons held in lists, whose elements stay where they
 * are as more are added. A touch reaches the buttons as a press, moves and a release, and the
 * release decides the answer that is reported.
 */
#include "popups/PopUp.h"

#include <optional>

#include "DataManagers/GameUtil.h"
#include "TSYEngine/Graphics/GLUtils.h"

namespace vodezeri {

void PopUp::UnloadContent() {
    // The drawings go first because they hold references to the buttons, sprites and fonts cleared
    // after them.
    drawings_.clear();
    buttons_.clear();
    sprites_.clear();
    fonts_.clear();
    sheets_.clear();
}

void PopUp::Draw() {
    if (backdrop_ == Backdrop::Dimmed) tessaly::GLUtils::DrawDimmingLayer();
    for (const auto& draw : drawings_) draw();
}

void PopUp::HandleTouchAt(int x, int y) {
    for (PopUpButton& button : buttons_) {
        if (button.Press(x, y)) return;
    }
}

void PopUp::HandleMoveAt(int x, int y) {
    for (PopUpButton& button : buttons_) button.Move(x, y);
}

int PopUp::HandleEndAt(int x, int y) {
    // A copy, because the action may unload the popup.
    std::optional<PopUpButton> released;
    for (PopUpButton& button : buttons_) {
        // The loop does not stop at the first hit, so every button gets its Release. Release
        // stands before the test of released, as otherwise the buttons after a hit would be
        // skipped.
        if (button.Release(x, y) && !released) released = button;
    }
    if (!released) return kNoButton;
    if (released->action_) released->action_();
    // Close is static and the rest reads only the local copy, so nothing here touches the popup
    // once the action has run.
    if (released->closesPopUp_) Close();
    return static_cast<int>(released->answer_);
}

void PopUp::Close() {
    tessaly::PopUpManager::GetInstance().removePopUp();
}

void PopUp::UseSheet(const std::string& name) {
    sheets_.emplace_back(name);
}

tessaly::TSYFontManager& PopUp::UseFont(const FontStyle& style) {
    for (auto& [loadedStyle, font] : fonts_) {
        // The whole style has to match. The colour is set on the font manager itself, so the same
        // font in two colours needs two managers.
        if (loadedStyle == style) return font;
    }
    auto& font = fonts_.emplace_back(style, tessaly::TSYFontManager(std::string(style.name), style.spacing)).second;
    font.SetColor(style.colour);
    return font;
}

PopUp::Sprite& PopUp::AddSprite(std::string_view frame) {
    return AddSprite(Sprite(frame));
}

PopUp::Sprite& PopUp::AddSprite(std::string_view frame, engine::Point centre, float scale) {
    Sprite& sprite = AddSprite(frame);
    sprite.SetScalingFactor(scale);
    sprite.SetCenter(centre);
    return sprite;
}

PopUp::Sprite& PopUp::AddSprite(Sprite sprite) {
    Sprite& added = sprites_.emplace_back(std::move(sprite));
    // The closure draws the stored sprite, not a copy, so what a caller later changes through the
    // returned reference shows in the next frame. The overload with a centre and a scale relies on
    // this.
    AddDrawing([&added] { added.Draw(); });
    return added;
}

PopUp::Sprite& PopUp::AddPet(std::string_view mood) {
    // For the mood "happy" the frame is "popups/", the pet's ID and "/happy".
    return AddSprite("popups/" + GameUtil::GetInstance().GetPetID() + "/" + std::string(mood));
}

void PopUp::AddText(std::string text, engine::Point point, const FontStyle& style) {
    // The font is looked up once, when the text is added, and the closure keeps a reference to it.
    // The text itself moves into the closure.
    AddDrawing([&font = UseFont(style), line = std::move(text), point] { font.DrawString(point.x, point.y, line); });
}

void PopUp::AddCaption(std::string text, engine::Point centre, const FontStyle& style) {
    AddDrawing([&font = UseFont(style), line = std::move(text), centre] { font.DrawCentredOn(centre, line); });
}

void PopUp::AddParagraph(std::string text, int charactersPerLine, engine::Point firstLine) {
    AddDrawing([&font = UseFont(kBodyFont), lines = std::move(text), charactersPerLine, firstLine] {
        font.DrawMultipleLineString(charactersPerLine, firstLine.x, firstLine.y, lines);
    });
}

void PopUp::AddDrawing(std::function<void()> draw) {
    drawings_.push_back(std::move(draw));
}

PopUpButton& PopUp::AddButton(const ButtonLook& look, Answer answer) {
    return AddButton(PushButton(look), answer);
}

PopUpButton& PopUp::AddButton(const ButtonLook& look, engine::Point centre, Answer answer) {
    return AddButton(PushButton(look, centre), answer);
}

PopUpButton& PopUp::AddButton(const ButtonLook& look, engine::Point centre, std::string caption, Answer answer) {
    PopUpButton& button = AddButton(look, centre, answer);
    // Added after the button, so the caption is drawn on top of it. It is a drawing of its own at
    // a fixed point, and does not follow the button if that is moved later.
    AddCaption(std::move(caption), centre);
    return button;
}

PopUpButton& PopUp::AddButton(PushButton button, Answer answer) {
    // The list keeps this reference valid for the closure and for the caller, who may still chain
    // Does and ClosesPopUp on it. A vector could move its buttons as it grows.
    PopUpButton& added = buttons_.emplace_back(std::move(button), answer);
    AddDrawing([&added] { added.Draw(); });
    return added;
}

}  // namespace vodezeri
