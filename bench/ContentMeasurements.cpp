/*
 * Compares the cost of asking the loaded content a question with the cost of parsing the whole
 * content reply. LoadContent takes the tables straight from the server's code and fills the
 * GameData singleton, which the getters then read; its text is what the parse is timed on.
 */
#include <algorithm>
#include <chrono>
#include <functional>

#include "DataManagers/GameData.h"
#include "DataManagers/requests/ServerReply.h"
#include "bench/Measurements.h"
#include "server/ContentMethods.h"
#include "server/JsonText.h"

namespace bench {

namespace {

// The mean includes the loop and the call through std::function, and `times` must be above zero.
double MicrosecondsEach(int times, const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    for (int time = 0; time < times; ++time) work();
    return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count() / times;
}

// So that the optimiser cannot drop a getter whose answer goes unused.
template <typename Value>
void Keep(const Value& value) {
    // The compiler has to assume that the assembly reads the value through its address, so the
    // value must really be computed.
    asm volatile("" : : "r"(&value) : "memory");
}

}  // namespace

std::string LoadContent() {
    const Json::Value noParameters;
    const Json::Value tables = server::ContentMethods({}, "").GetGameData({noParameters, 0});
    const vodezeri::ServerReply reply(server::WriteJson(server::JsonObject({{"result", tables}})));
    vodezeri::GameData::GetInstance().GetGameDataResponse(reply);
    return reply.Body();
}

void MeasureContent() {
    const std::string body = LoadContent();
    const double parse = MicrosecondsEach(200, [&body] { vodezeri::ParseJson(body); });

    const auto& game = vodezeri::GameData::GetInstance();
    const std::function<void()> getters[] = {
        [&game] { Keep(game.GetLevel(1 << 30)); },
        [&game] { Keep(game.GetLevelName(1 << 30)); },
        [&game] { Keep(game.GetLevelReward(1)); },
        [&game] { Keep(game.GetBetLines(20)); },
        [&game] { Keep(game.PetNameForWorld("slots_3")); },
        [&game] { Keep(game.GetBonusGamePayoutsArray("dorv_slots_3", 3)); },
        [&game] { Keep(game.GetFeed("f_17")); },
    };
    double slowest = 0;
    for (const auto& getter : getters) slowest = std::max(slowest, MicrosecondsEach(100'000, getter));
    Report("content_parse_us", parse);
    // A share of the parse time, in four decimals because it is small: 2 us against 1,000 us gives
    // 0.0020.
    Report("content_lookup_vs_parse", slowest / parse, 4);
}

}  // namespace bench
