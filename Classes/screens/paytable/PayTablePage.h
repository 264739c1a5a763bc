#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "TSYEngine/Fonts/TSYFontManager.h"
#include "TSYEngine/Objects/TSYBasicObject.h"
#include "TSYEngine/Textures/Leases.h"
#include "screens/paytable/PayTableLineDefenition.h"

namespace vodezeri {

// One of the pay table's three pages, side by side in the camera's space: 1 the rules, 2 what the machine's first ten
// symbols pay, 3 the twenty pay lines. It reads the files of the machine that is being played.
class PayTablePage : public tessaly::TSYBasicObject {
public:
    static constexpr int kPageWidth = 568;
    static constexpr int kSymbols = 10;
    static constexpr int kLines = 20;

    explicit PayTablePage(int pageNumber);

    // A file name of the machine's art as the engine names its frames and textures: without its extension, "-hd" and
    // "-ipad".
    static std::string ConvertToBasicEngineFormat(std::string_view file);

    void LoadContent();
    void UnloadContent();
    void Draw() override;

    int GetPageNumber() const { return pageNumber_; }
    // Whether page 2 shows the symbol, and page 3 the line, of that index.
    bool ShowsSymbol(int symbol) const { return symbols_.at(symbol).IsVisible(); }
    bool ShowsLine(int line) const { return lines_.at(line).IsLoaded(); }

private:
    void LoadPicture(const char* frame);
    void LoadPayouts();
    void LoadLines();
    void DrawPayouts();
    void DrawLines();

    int pageNumber_;
    tessaly::TSYFontManager font_;
    tessaly::SheetLease pageSheet_;
    std::vector<tessaly::SheetLease> symbolSheets_;
    tessaly::TSYBasicObject picture_;
    std::array<tessaly::TSYBasicObject, kSymbols> symbols_;
    std::array<tessaly::TSYBasicObject, kSymbols> boxes_;
    std::array<PayTableLineDefenition, kLines> lines_;
    std::array<engine::Color, kLines> lineColours_;
};

}  // namespace vodezeri
