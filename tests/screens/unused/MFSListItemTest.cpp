/*
 * Checks that a list item cuts a name after 18 letters and adds two dots.
 */
#include <gtest/gtest.h>

#include "TSYEngine/Textures/Leases.h"
#include "screens/unused/MFSListItem.h"
#include "tests/player/PopUpStage.h"

namespace vodezeri {
namespace {

TEST(MFSListItem, ShortensLongNamesBetweenLetters) {
    support::PopUpStage stage;
    const tessaly::SheetLease sheet("MFS");
    const std::pair<std::string, std::string> cases[] = {
        {"Sam Poe", "Sam Poe"},
        {"Eighteen letters!!", "Eighteen letters!!"},
        {"Nineteen characters", "Nineteen character.."},
        {"Zoë Ångström-Østergård", "Zoë Ångström-Øster.."},
    };
    // The last name counts as letters, not bytes: its first 18 letters take more than 18 bytes in
    // UTF-8.
    for (const auto& [name, shown] : cases) {
        EXPECT_EQ(MFSListItem(name, "1").GetShownName(), shown) << name;
    }
}

}  // namespace
}  // namespace vodezeri
