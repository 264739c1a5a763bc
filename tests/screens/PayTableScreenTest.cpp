/*
 * Checks the pay table against a running machine: its pages settle and show their symbols and
 * lines, the machine still spins once it closes, and damaged files cost just the entries they
 * spoil. The PayTable fixture runs one scenario per machine, in the order lobby, machine, pay
 * table. The remaining tests cover the conversion of art file names, the agreement of the lines
 * file with the lines the evaluator pays, and gaps in the files.
 */
#include <gtest/gtest.h>
#include <json/json.h>

#include "DataManagers/UserData.h"
#include "TSYEngine/Application/EngineUtils.h"
#include "screens/GamePlayScreen.h"
#include "screens/paytable/PayTableScreen.h"
#include "slotengine/spin/PWFSlotStateEvaluator.h"
#include "tests/player/GameContent.h"
#include "tests/player/steps/LobbySteps.h"
#include "tests/player/steps/MachineSteps.h"
#include "tests/player/steps/PayTableSteps.h"
#include "tests/support/TempFolder.h"

namespace vodezeri {
namespace {

using namespace support;

constexpr int kPage = PayTablePage::kPageWidth;
constexpr int kLastPage = PayTableScreen::kLastPageStart;

// A player whose level has opened every world, at the machine with its real strips and pay table.
class PayTable : public testing::TestWithParam<const char*> {
protected:
    void Open(const std::string& machine) {
        // The record is prepared before EnterLobby, so that the game starts with these coins and
        // this level.
        player_.PrepareRecord({{"coins", 10'000}, {"xp", 9'500}});
        EnterLobby(player_);
        OpenMachine(player_, machine);
    }
    // Usable just while the pay table is on top, from OpenPayTable to ClosePayTable, as the result
    // of TopScreen is dereferenced.
    static const PayTableScreen& Screen() { return *Player::TopScreen<PayTableScreen>(); }
    static int CameraX() { return static_cast<int>(tessaly::EngineUtils::GetInstance().getCameraX()); }
    // The machine's name is part of the picture's name, as in "paytable-zel_slots_1-rules", so the
    // instances don't overwrite each other's pictures.
    void Shoot(const std::string& name) { player_.Screenshot("paytable-" + std::string(GetParam()) + "-" + name); }

    Player player_;
};

TEST_P(PayTable, PagesSettleUnderTheFingerAndTheMachinePlaysOnAfterwards) {
    Open(GetParam());
    OpenPayTable(player_);
    EXPECT_EQ(CameraX(), 0);
    Shoot("rules");

    TurnPayTablePage(player_, 1);
    EXPECT_EQ(CameraX(), kPage);
    // GetPage counts from 1: the camera at kPage shows page 2, and at kLastPage page 3.
    for (int symbol = 0; symbol < PayTablePage::kSymbols; ++symbol) {
        EXPECT_TRUE(Screen().GetPage(2).ShowsSymbol(symbol)) << symbol;
    }
    Shoot("payouts");

    TurnPayTablePage(player_, 1);
    EXPECT_EQ(CameraX(), kLastPage);
    for (int line = 0; line < PayTablePage::kLines; ++line) EXPECT_TRUE(Screen().GetPage(3).ShowsLine(line)) << line;
    Shoot("lines");

    // Past the last page the view follows the finger only part of the way, and springs back on release.
    player_.Press({400, 160});
    player_.Move({250, 160});
    // The finger has now travelled 300 units, from 400 to 100, yet the view may be no more than
    // 159 past its last stop.
    player_.Move({100, 160});
    EXPECT_GT(Screen().GetCurrentX(), kLastPage);
    EXPECT_LT(Screen().GetCurrentX(), kLastPage + 160);
    player_.Release({100, 160});
    player_.RunUntil("the spring back", [] { return !Screen().IsSettling(); });
    EXPECT_EQ(CameraX(), kLastPage);

    // Two turns lead back to the first page; the third starts there and has to end at 0 again.
    for (const int expected : {kPage, 0, 0}) {
        TurnPayTablePage(player_, -1);
        EXPECT_EQ(CameraX(), expected);
    }

    ClosePayTable(player_);
    EXPECT_EQ(CameraX(), 0);
    ASSERT_TRUE(Player::TopScreen<GamePlayScreen>());
    // The count is taken before the tap, since the spin is recognised by this number growing by
    // one.
    const int spins = UserData::GetInstance().GetTotalSpins();
    TapMachineButton(player_, "Spin Button");
    player_.RunUntil("the spin", [spins] { return UserData::GetInstance().GetTotalSpins() == spins + 1; });
    RunUntilMachineIdle(player_);
    // The balances are compared once the machine is idle; the player, the server and the machine
    // each report one, and all three have to agree.
    EXPECT_EQ(player_.Coins(), player_.CoinsOnServer());
    EXPECT_EQ(Machine().GetCoinBalance(), player_.Coins());
}

INSTANTIATE_TEST_SUITE_P(OneOfEachWorld, PayTable, testing::Values("zel_slots_1", "zel_slots_2", "dorv_slots_3"));

TEST(PayTablePage, ConvertsArtFileNamesToTheNamesOfTheirFrames) {
    // The file ending goes first, then the resolution suffixes, even two in a row:
    // "reels/bonus-hd-ipad.png" becomes "reels/bonus". The folder stays, a dot inside the name
    // stays, as in "coin.anim", and a name with nothing to strip comes back unchanged.
    const struct {
        const char* file;
        const char* name;
    } names[] = {{"symbol_1-hd.png", "symbol_1"},
                 {"wild-ipad.plist", "wild"},
                 {"reels/bonus-hd-ipad.png", "reels/bonus"},
                 {"scatter", "scatter"},
                 {"coin.anim.png", "coin.anim"}};
    for (const auto& [file, name] : names) EXPECT_EQ(PayTablePage::ConvertToBasicEngineFormat(file), name) << file;
}

// The lines page draws "PaytableDefinition.json", so the file must hold the lines that the machines pay.
TEST(PayTableLines, AreTheLinesThatTheMachinesPay) {
    support::GameContent content;
    for (const char* machine : {"zel_slots_1", "zel_slots_2", "dorv_slots_3"}) {
        Json::Value file;
        // The callback alters nothing; it serves to copy the parsed file out.
        content.EditMachineJson(machine, "PaytableDefinition.json", [&file](Json::Value& json) { file = json; });
        // Fatal, because indexing past the end of a non-const Json array adds null entries, whose
        // empty text would make stoi throw.
        ASSERT_EQ(file["Lines"].size(), PayTablePage::kLines) << machine;
        for (Json::ArrayIndex line = 0; line < PayTablePage::kLines; ++line) {
            for (Json::ArrayIndex reel = 0; reel < 5; ++reel) {
                EXPECT_EQ(std::stoi(file["Lines"][line][reel].asString()),
                          quorvel::PWFSlotStateEvaluator::_winArrays[line][reel])
                    << machine << " line " << line + 1 << " reel " << reel + 1;
            }
        }
    }
}

// The machine's files are downloaded, so the pay table reads them with care.
TEST(PayTableGaps, AMissingSymbolOrLineLeavesItsPlaceEmpty) {
    Player player;
    player.PrepareRecord({{"coins", 10'000}});
    EnterLobby(player);
    OpenMachine(player, "zel_slots_1");

    // The files are edited after the machine has opened, when they are on the device, and before
    // OpenPayTable, so that the pay table reads the damaged versions.
    const std::string symbolsFile = player.Java().Document("zel_slots_1/SymbolDefinition.json");
    Json::Value symbols;
    std::istringstream(ReadFile(symbolsFile)) >> symbols;
    Json::Value kept(Json::arrayValue);
    for (const Json::Value& symbol : symbols["Symbols"]) {
        // The remaining symbols keep their ids but move up in the array: the entry after the
        // dropped one takes its index. The checks below thus also show that a symbol's place
        // follows its id and not its position.
        if (symbol["id"].asString() != "3") kept.append(symbol);
    }
    symbols["Symbols"] = kept;
    WriteFile(symbolsFile, symbols.toStyledString());

    const std::string linesFile = player.Java().Document("zel_slots_1/PaytableDefinition.json");
    Json::Value lines;
    std::istringstream(ReadFile(linesFile)) >> lines;
    lines["Lines"][5] = Json::Value(Json::arrayValue);
    lines["Lines"][6][2] = "15";
    lines["Lines"].resize(19);
    WriteFile(linesFile, lines.toStyledString());

    OpenPayTable(player);
    const PayTableScreen& screen = *Player::TopScreen<PayTableScreen>();
    for (int symbol = 0; symbol < PayTablePage::kSymbols; ++symbol) {
        // Comparing for equality tests both directions: the damaged entry is absent and its
        // neighbours are still drawn.
        EXPECT_EQ(screen.GetPage(2).ShowsSymbol(symbol), symbol != 3) << symbol;
    }
    for (int line = 0; line < PayTablePage::kLines; ++line) {
        EXPECT_EQ(screen.GetPage(3).ShowsLine(line), line != 5 && line != 6 && line != 19) << line;
    }
    TurnPayTablePage(player, 1);
    player.Screenshot("paytable-gaps-payouts");
    TurnPayTablePage(player, 1);
    player.Screenshot("paytable-gaps-lines");
    ClosePayTable(player);
}

}  // namespace
}  // namespace vodezeri
