// What the game server answers: the reply envelope, the content tables and the player's record.
#include <cstddef>
#include <cstdint>
#include <string>

#include "DataManagers/content/GameContent.h"
#include "DataManagers/record/RecordLayout.h"
#include "DataManagers/requests/ServerReply.h"
#include "fuzz/FuzzSupport.h"

namespace {

using namespace vodezeri;

// The values read are thrown away: these reads look for crashes, not for wrong results.
void ReadContent(const ServerReply& reply) {
    const GameContent content(reply);
    for (const char* table : {"levels", "betamount", "rewards", "achievements", "hourlyBonus", "worlds"}) {
        // The lookup is not checked, so a table that the reply lacks must still come back as
        // something that can be read.
        const ContentTable& rows = content[table];
        // Runs from one before the first row to one past the last: -1 to 3 for three rows, and -1
        // to 0 for an empty table.
        for (int index = -1; index <= rows.size(); ++index) (void)rows.At(index).Integer("id");
        (void)rows.First("id", "1").Text("name");
        (void)rows.Last("id", "1").Int("xp");
    }
    for (const Level& level : content.Levels()) (void)level.name.size();
    for (const BetAmount& bet : content.Bets()) (void)bet.coinsRequired;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Quiet();
    // The reply gets a string of its own, since libFuzzer lends the buffer for this call only.
    const ServerReply reply{std::string(fuzz::AsText(data, size))};
    (void)reply.Confirms();
    ReadContent(reply);
    if (const JsonView user = reply.Result()["user"]) LoadRecord(user);
    return 0;
}
