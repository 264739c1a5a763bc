#pragma once

#include <functional>
#include <list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "TSYEngine/Fonts/TSYFontManager.h"
#include "TSYEngine/PopUps/PopUpManager.h"
#include "popups/PopUpButton.h"
#include "popups/PopUpStyle.h"

namespace vodezeri {

// Base of the game's popups. A popup's LoadContent adds what it shows, back to front; the base draws that, works the
// buttons, and gives everything back in UnloadContent, which also ends the references that the Add functions return.
class PopUp : public tessaly::IPopUp {
public:
    void UnloadContent() override;
    void Update() override {}
    void Draw() override;

    void HandleTouchAt(int x, int y) override;
    void HandleMoveAt(int x, int y) override;
    int HandleEndAt(int x, int y) override;
    int GetPopUpID() const final { return static_cast<int>(id_); }

protected:
    using Sprite = tessaly::TSYBasicObject;
    enum class Backdrop { Clear, Dimmed };

    PopUp(PopUpId id, Backdrop backdrop) : id_(id), backdrop_(backdrop) {}

    void UseSheet(const std::string& name);
    tessaly::TSYFontManager& UseFont(const FontStyle& style);

    // Where its frame places it, or centred on the point.
    Sprite& AddSprite(std::string_view frame);
    Sprite& AddSprite(std::string_view frame, engine::Point centre, float scale = 1);
    Sprite& AddSprite(Sprite sprite);
    // The chosen team's character in a mood, such as "happy".
    Sprite& AddPet(std::string_view mood);
    // The point is the middle of the bottom of the line.
    void AddText(std::string text, engine::Point point, const FontStyle& style = kBodyFont);
    // Lines break at the first space past each multiple of `charactersPerLine`.
    void AddParagraph(std::string text, int charactersPerLine, engine::Point firstLine);
    // For what changes from frame to frame.
    void AddDrawing(std::function<void()> draw);

    // Of buttons that overlap, the first one added takes the touch.
    PopUpButton& AddButton(const ButtonLook& look, Answer answer);
    PopUpButton& AddButton(const ButtonLook& look, engine::Point centre, Answer answer);
    PopUpButton& AddButton(const ButtonLook& look, engine::Point centre, std::string caption, Answer answer);
    // Text centred on the point both ways.
    void AddCaption(std::string text, engine::Point centre, const FontStyle& style = kBodyFont);

    // Takes this popup, the front one, out of the queue, and so unloads it.
    static void Close();

private:
    PopUpButton& AddButton(PushButton button, Answer answer);

    PopUpId id_;
    Backdrop backdrop_;
    std::vector<tessaly::SheetLease> sheets_;
    std::list<std::pair<FontStyle, tessaly::TSYFontManager>> fonts_;
    std::list<Sprite> sprites_;
    std::list<PopUpButton> buttons_;
    std::vector<std::function<void()>> drawings_;
};

// Makes a popup and queues it with the usual priority. A full queue drops it.
template <typename T, typename... Args>
engine::Ref<T> QueuePopUp(Args&&... args) {
    auto popUp = engine::MakeRef<T>(std::forward<Args>(args)...);
    tessaly::PopUpManager::GetInstance().addPopUp(popUp, tessaly::PopUpPriority::Normal);
    return popUp;
}

inline PopUpId FrontPopUpId() {
    return static_cast<PopUpId>(tessaly::PopUpManager::GetInstance().getCurrentPopUp());
}

}  // namespace vodezeri
