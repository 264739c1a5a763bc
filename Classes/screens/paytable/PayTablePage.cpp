/*
 * Builds and draws one page of the pay table, at the stretch of camera space that its number gives
 * it. The page number picks at load what is built, and Draw goes by the same number: a picture,
 * the symbols with their payouts, or a picture under the line grids. Symbol art and lines come
 * from the machine's JSON files, while the payout amounts are asked of GameData at each draw.
 * LoadContent has to run before Draw shows anything useful, and UnloadContent drops sprites, font
 * and sheets together.
 */
#include "screens/paytable/PayTablePage.h"

#include <map>
#include <string>

#include "DataManagers/GameData.h"
#include "DataManagers/GameUtil.h"
#include "engine/core/String.h"
#include "slotengine/data/MachineFiles.h"
#include "slotengine/data/SymbolDefinition.h"

namespace vodezeri {

namespace machine_files = quorvel::machine_files;

namespace {

constexpr float kCameraLayer = 1;
constexpr float kPageCentre = 240;

// Page 2: five symbols to a row, each over a box with what two to five of it pay.
constexpr std::array<float, PayTablePage::kSymbols> kSymbolXs{621, 716, 807, 898, 991, 621, 716, 807, 898, 991};
struct PayRow {
    float symbolY;
    float boxY;
    float textY;  // the top line of the payouts
};
constexpr std::array<PayRow, 2> kPayRows{{{260, 217, 221}, {138, 95, 98}}};
constexpr float kSymbolScale = 0.4f;
constexpr float kBoxScale = 0.9f;
constexpr float kPayoutSpacing = 18;
constexpr float kCountGap = 15;
constexpr int kLongestRun = 5;
constexpr int kShortestRun = 2;

// Page 1 is centred on 240, page 2 on 568 + 240 = 808 and page 3 on 1136 + 240 = 1376. The x
// values of the symbols are written out for page 2 and do not pass through here, so a change of
// page width must be carried over to them by hand.
float CentreOfPage(int pageNumber) {
    return static_cast<float>((pageNumber - 1) * PayTablePage::kPageWidth) + kPageCentre;
}

// Symbols 0 to 4 give 0 and stand in the upper row, 5 to 9 give 1 and stand in the lower. An id
// outside 0 to kSymbols - 1 would index past the two rows.
const PayRow& RowOf(int symbol) {
    return kPayRows[symbol / (PayTablePage::kSymbols / 2)];
}

// The "Symbols" of a symbol definition by their ids.
std::map<int, const engine::Dictionary*> SymbolsById(const engine::Dictionary& definition) {
    // The pointers own nothing: the definition must outlive the map, as it does in LoadPayouts.
    std::map<int, const engine::Dictionary*> symbols;
    for (const engine::Dictionary* symbol : machine_files::EntriesOf(definition, "Symbols")) {
        // An entry whose id does not parse is passed over. When two entries share an id the first
        // one stays, because emplace does not replace.
        if (const auto id = quorvel::symbol_definition::ParseSymbolId(symbol->ValueFor("id").Text())) {
            symbols.emplace(*id, symbol);
        }
    }
    return symbols;
}

// [red, green, blue, alpha]: the first three from 0 to 255, alpha as it is.
engine::Color ColourOf(const engine::Array& channels) {
    // A channel for which the array gives no text counts as 0, so a short list still makes a
    // colour.
    const auto channel = [&channels](std::size_t index) {
        const auto* text = channels.At<engine::String>(index);
        return text ? text->FloatValue() : 0;
    };
    return {channel(0) / 256, channel(1) / 256, channel(2) / 256, channel(3)};
}

}  // namespace

PayTablePage::PayTablePage(int pageNumber) : pageNumber_(pageNumber) {}

std::string PayTablePage::ConvertToBasicEngineFormat(std::string_view file) {
    return machine_files::BaseName(file);
}

void PayTablePage::LoadContent() {
    font_ = tessaly::TSYFontManager("toonish_12");
    font_.SetObjectLayer(kCameraLayer);
    pageSheet_ = tessaly::SheetLease("Paytable_page");
    if (pageNumber_ == 1) {
        // Two machines have another picture for their first page; "page_2" is a frame name here
        // and has nothing to do with page number 2.
        const std::string& machine = GameUtil::GetInstance().GetMachineID();
        const bool expandingWilds = machine == "zel_slots_2" || machine == "dorv_slots_2";
        LoadPicture(expandingWilds ? "PayTable_page/page_2" : "PayTable_page/page_1");
    } else if (pageNumber_ == 2) {
        LoadPayouts();
    } else if (pageNumber_ == 3) {
        LoadPicture("paytable/page_3");
        LoadLines();
    }
}

// Sets x alone, so the height at which the picture stands remains the one it got from its frame.
void PayTablePage::LoadPicture(const char* frame) {
    picture_ = tessaly::TSYBasicObject(frame);
    picture_.SetCenterX(CentreOfPage(pageNumber_));
    picture_.SetObjectLayer(kCameraLayer);
}

// A symbol that the definition lacks, or whose picture is missing, leaves its place empty.
void PayTablePage::LoadPayouts() {
    const std::string folder = machine_files::FolderOf(GameUtil::GetInstance().GetMachineID());
    const auto definition = machine_files::ReadJson(folder + machine_files::kSymbolDefinition);
    // Everything is hidden first, and a symbol is shown again once its frame is found. DrawPayouts
    // and ShowsSymbol go by this flag, so a missing definition gives an empty page rather than ten
    // blank boxes.
    for (tessaly::TSYBasicObject& symbol : symbols_) symbol.SetVisible(false);
    if (!definition) return;
    // The leases are kept in a member so that the sheets last until UnloadContent, and are taken
    // before the frames on them are asked for by name.
    for (const auto& file : machine_files::ListOf(*definition, "UsedTextures")) {
        symbolSheets_.emplace_back(machine_files::SheetName(folder, engine::TextOf(file.get())));
    }

    const auto entries = SymbolsById(*definition);
    for (int id = 0; id < kSymbols; ++id) {
        const auto entry = entries.find(id);
        tessaly::TSYBasicObject& symbol = symbols_[id];
        if (entry == entries.end() ||
            !symbol.LoadFrameWithName(ConvertToBasicEngineFormat(entry->second->ValueFor("packerId").Text()))) {
            continue;
        }
        machine_files::UseTexture(symbol,
                                  machine_files::SheetName(folder, entry->second->ValueFor("textureName").Text()));
        symbol.SetScaleFromCenter(kSymbolScale);
        symbol.SetCenter(kSymbolXs[id], RowOf(id).symbolY);
        symbol.SetObjectLayer(kCameraLayer);
        symbol.SetVisible(true);

        tessaly::TSYBasicObject& box = boxes_[id];
        box = tessaly::TSYBasicObject("PayTable_page/paytableBox");
        box.SetScaleFromCenter(kBoxScale);
        box.SetCenter(kSymbolXs[id], RowOf(id).boxY);
        box.SetObjectLayer(kCameraLayer);
    }
}

// A line that the file lacks, or that is broken, leaves its place empty.
void PayTablePage::LoadLines() {
    const auto file =
        machine_files::ReadJson(GameUtil::GetInstance().GetAssetFolderPath() + machine_files::kPaytableDefinition);
    // The page's picture is loaded before this, so without the file the page still draws, just
    // with no grids.
    if (!file) return;
    const engine::Array& cells = machine_files::ListOf(*file, "Lines");
    const engine::Array& colours = machine_files::ListOf(*file, "LineColors");
    for (int line = 0; line < kLines; ++line) {
        const auto* path = cells.At<engine::Array>(line);
        const auto* colour = colours.At<engine::Array>(line);
        if (!path || !colour) continue;
        lineColours_[line] = ColourOf(*colour);
        // The result can be ignored, as DrawLines asks IsLoaded of every grid.
        lines_[line].LoadContent(*path, line, lineColours_[line]);
    }
}

void PayTablePage::UnloadContent() {
    picture_ = {};
    symbols_ = {};
    boxes_ = {};
    lines_ = {};
    symbolSheets_.clear();
    pageSheet_ = {};
    font_ = tessaly::TSYFontManager();
}

void PayTablePage::Draw() {
    if (pageNumber_ == 1) picture_.Draw();
    if (pageNumber_ == 2) DrawPayouts();
    if (pageNumber_ == 3) DrawLines();
}

// The payouts of five down to two of a symbol; one that pays nothing leaves its line blank.
void PayTablePage::DrawPayouts() {
    for (int id = 0; id < kSymbols; ++id) {
        if (!symbols_[id].IsVisible()) continue;
        boxes_[id].Draw();
        symbols_[id].Draw();
        const float x = kSymbolXs[id];
        float y = RowOf(id).textY;
        // The step down is in the loop header, so a run that pays nothing still takes up its line.
        // For symbol 0 the runs 5, 4, 3 and 2 stand at y 221, 203, 185 and 167.
        for (int run = kLongestRun; run >= kShortestRun; --run, y -= kPayoutSpacing) {
            // The table's second index is one less than the run: five of a symbol is 4, two is 1.
            const int pays = GameData::getPayTableValue(id, run - 1);
            if (pays == 0) continue;
            // The count ends 15 units left of the symbol's centre and the amount begins at the
            // centre, so both columns stay aligned whatever the number of digits.
            font_.DrawString(x - kCountGap, y, std::to_string(run) + " -", tessaly::TextAlignment::Right);
            font_.DrawString(x, y, std::to_string(pays), tessaly::TextAlignment::Left);
        }
    }
}

void PayTablePage::DrawLines() {
    picture_.Draw();
    for (int line = 0; line < kLines; ++line) {
        PayTableLineDefenition& grid = lines_[line];
        if (!grid.IsLoaded()) continue;
        grid.Draw();
        // All lines share one font, so its colour has to be set again before each number.
        font_.SetColor(lineColours_[line]);
        font_.DrawString(grid.GetIndexX(), grid.GetIndexY(), std::to_string(line + 1), tessaly::TextAlignment::Right);
    }
}

}  // namespace vodezeri
