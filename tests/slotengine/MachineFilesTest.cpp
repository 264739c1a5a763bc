/*
 * Checks how a machine copes with damaged files and saved settings, and whether its reel strips
 * keep a layout rule. The damage is done to the copies in the player's documents between two
 * visits, so the next opening has to notice it. The reel test reads the strips out of the loaded
 * machine's parsed definition and tries each stop without spinning.
 */
#include "DataManagers/requests/JsonView.h"
#include "platform/bridges/MiscAdapter.h"
#include "screens/WorldSelectionScreen.h"
#include "slotengine/data/SymbolDefinition.h"
#include "tests/slotengine/MachineTest.h"

namespace quorvel {
namespace {

using MachineFiles = MachineTest;

constexpr char kMachine[] = "zel_slots_1";

// Turns an edit of parsed JSON into an edit of file text, so that both kinds fit one table. The
// lambda keeps its own copy of the edit, because the argument may be a temporary.
GameContent::TextEdit InJson(const GameContent::JsonEdit& edit) {
    return [edit](std::string& text) {
        Json::Value json = vodezeri::ParseJson(text);
        edit(json);
        text = json.toStyledString();
    };
}

TEST_F(MachineFiles, ABrokenMachineTakesNoBetAndIsFetchedAgain) {
    const auto cut = [](std::string& text) { text.resize(text.size() / 2); };
    // Some entries break the syntax, others stay valid JSON with a wrong type, size or value, such
    // as a strip grown to 513 symbols.
    const std::pair<const char*, GameContent::TextEdit> damages[] = {
        {"SkinDefinition.json", cut},
        {"SkinDefinition.json", InJson([](Json::Value& skin) { skin["DisplayElements"] = 7; })},
        {"SymbolDefinition.json", [](std::string& text) { text = "[]"; }},
        {"SymbolDefinition.json", InJson([](Json::Value& file) { file["Reels"][2] = Json::arrayValue; })},
        {"SymbolDefinition.json", InJson([](Json::Value& file) { file["Reels"].resize(4); })},
        {"SymbolDefinition.json", InJson([](Json::Value& file) { file["FreeSpinReels"][0][3] = "32"; })},
        {"SymbolDefinition.json", InJson([](Json::Value& file) { file["Symbols"][0]["id"] = "-1_a"; })},
        {"SymbolDefinition.json", InJson([](Json::Value& file) { file["Paytable"].resize(33); })},
        {"SymbolDefinition.json", InJson([](Json::Value& file) {
             while (file["Reels"][4].size() <= 512) file["Reels"][4].append("1");
         })},
        {"machineData.json", cut},
        {"symbols-hd.png", cut},
    };
    player_.AllowMissingAssets();
    Open({});
    for (const auto& [file, damage] : damages) {
        SCOPED_TRACE(file);
        Leave();
        const std::string path = player_.Java().Document(std::string(kMachine) + "/" + file);
        std::string text = ReadFile(path);
        damage(text);
        WriteFile(path, text);

        // Without this, the refusal logged in the previous round would end the wait below at once.
        player_.Log().Clear();
        player_.Tap(PlaceOfMachine(kMachine));
        player_.RunUntil("the refusal", [this] { return player_.Log().Saw("cannot be loaded"); });
        player_.RunUntilScreen<vodezeri::WorldSelectionScreen>();
        // The second opening must succeed, which also gives the next round whole files to damage.
        OpenMachine(player_, kMachine);
        ASSERT_TRUE(Machine().IsLoaded());
    }
    ExpectGain(0);
}

TEST_F(MachineFiles, SavedLinesOutOfRangeGiveAllLines) {
    Open({});
    // The machine has 20 lines, so 25 is too many although it is a plausible number.
    for (const int lines : {0, -3, 25, 1'000'000}) {
        Leave();
        tessaly::MiscAdapter::GetInstance().SaveInteger(player_.GuestId() + "_NewBetLines_" + kMachine, lines);
        OpenMachine(player_, kMachine);
        EXPECT_EQ(Machine().GetDataManager().GetBetLines(), 20);
    }
}

// Symbol 9 is the wild, 10 and 11 are the scatters. A wild that fills its column would hide a
// scatter there, so no stop of a strip may show both.
TEST_F(MachineFiles, AnExpandingWildNeverCoversAScatter) {
    Open({}, "zel_slots_2");
    const engine::Dictionary& definition = *Machine().GetReelStripSimulator().getParsedData();
    for (const char* key : {symbol_definition::kReels, symbol_definition::kFreeSpinReels}) {
        const ReelSet strips = symbol_definition::ReadReelSet(definition, key).value();
        for (const ReelStrip& strip : strips) {
            for (int start = 0; start < std::ssize(strip); ++start) {
                Grid grid{};
                FillColumn(grid, 0, strip, start);
                EXPECT_FALSE(ReelShows(grid, 0, 9) && (ReelShows(grid, 0, 10) || ReelShows(grid, 0, 11)))
                    << key << start;
            }
        }
    }
}

}  // namespace
}  // namespace quorvel
