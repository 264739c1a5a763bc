/*
 * Tests the bet tables alone, then plays a GenericSlotMachine that is made by hand and loaded as a
 * screen. That machine pays from a balance of its own, so the test follows this balance through a
 * paid spin, a scatter and five free spins, and then checks that the player's coins have not
 * moved. Each grid is chosen before the spin that shows it.
 */
#include "TSYEngine/Screens/TSYLoadingScreen.h"
#include "tests/slotengine/MachineTest.h"

namespace quorvel {
namespace {

using testing::HasSubstr;
using Field = SlotMachineSkinLoader::Field;
using GenericMachine = MachineTest;

// Increment and Decrement stop at the end of a table: five steps reach 30 lines at 1 coin. The Set
// calls without an argument wrap instead, so 30 lines become 1 and 1 coin becomes 5.
TEST(SlotMachineDataManager, StepsStopAtTheEndsOfTheirTablesOrWrap) {
    SlotMachineDataManager bet;
    for (int i = 0; i < 5; ++i) bet.IncrementBetLines();
    for (int i = 0; i < 5; ++i) bet.DecrementBetAmount();
    EXPECT_EQ(bet.GetTotalBet(), 30 * 1);
    bet.SetBetLines();
    bet.SetBetAmountPerLine();
    EXPECT_EQ(bet.GetTotalBet(), 1 * 5);

    const int amounts[] = {2, 4};
    bet.SetBetValues(amounts);
    bet.SetBetAmountPerLine();
    EXPECT_EQ(bet.GetBetAmountPerLine(), 5) << "a value that is not in the table stays";
    bet.SetMinBetAmount();
    EXPECT_EQ(bet.GetBetAmountPerLine(), 2);
}

TEST_F(GenericMachine, PlaysFromItsOwnPurseAndKeepsAHistory) {
    Open({kWinningGrid, kFreeSpinsGrid});
    const auto machine = engine::MakeRef<GenericSlotMachine>("zel_slots_1");
    SlotEngineConstants::symFreeSpin = 10;
    machine->SetCoinBalance(450);
    tessaly::TSYLoadingScreen::GetInstance().LoadScreen(machine);
    player_.RunUntilScreen<GenericSlotMachine>();
    const auto runUntil = [&](MachineState state) {
        player_.RunUntil("the state", [&] { return machine->GetState() == state; });
    };
    EXPECT_EQ(machine->GetText(Field::Win), "Good Luck!");

    // A press that slides off is dropped, even when it comes back.
    const engine::Point spin = machine->getSpinButton()->GetCenter();
    player_.Press(spin);
    player_.Move({0, 320});
    player_.Move(spin);
    player_.Release(spin);
    EXPECT_EQ(machine->GetState(), MachineState::Idle);

    LandNextSpinOn(kWinningGrid, *machine);
    player_.Tap(spin);
    runUntil(MachineState::Idle);
    EXPECT_EQ(machine->GetCoinBalance(), 450 - 200 + 50);
    EXPECT_EQ(machine->GetText(Field::Win), "Spin Pays $50");
    EXPECT_EQ(machine->GetText(Field::LineWin), "Line 1, pays 50");

    // The scatter pays its five spins times the bet per line.
    LandNextSpinOn(kFreeSpinsGrid, *machine);
    player_.Tap(spin);
    // Each pass fixes the next free spin's grid while the spin before it still turns. The fifth
    // free spin has only begun when the loop ends, hence the wait for Idle.
    for (int spins = 0; spins < 5; ++spins) {
        LandNextSpinOn(kWinningGrid, *machine);
        runUntil(MachineState::FreeSpinPause);
        runUntil(MachineState::Spinning);
    }
    runUntil(MachineState::Idle);
    EXPECT_EQ(machine->GetCoinBalance(), 300 - 200 + 50 + 5 * 50);
    // The displayed coins can trail the balance, so this waits for them to reach 400.
    player_.RunUntil("the counter", [&] { return machine->GetDisplayedCoins() == 400; });
    EXPECT_EQ(player_.Coins(), start_);

    const std::string history = ReadFile(player_.Java().Document("GAME_LOG"));
    EXPECT_THAT(history, HasSubstr(":Starting Session : zel_slots_1\n"));
    EXPECT_THAT(history, HasSubstr(":\n3, 4, 3, 4, 3, \n1, 1, 1, 6, 5, \n7, 8, 7, 8, 7, "));
}

}  // namespace
}  // namespace quorvel
