/*
 * Pins the exact text of the game's requests and checks that the game survives bad replies to
 * them. Reads and Writes pair each call with the request it must send; the tests send these pairs
 * to the real service, to forged bodies, or to real replies with a member cut out. Relay rules
 * swap the replies, and Settle lets the exchanges finish before anything is checked. The progress
 * is compared with the server afterwards, as a bad reply must not cost the player anything. The
 * last test covers the JSON reader by itself.
 */
#include <json/writer.h>

#include "DataManagers/requests/JsonView.h"
#include "TSYEngine/PopUps/PopUpManager.h"
#include "platform/net/DataConnection.h"
#include "tests/DataManagers/Rig.h"
#include "tests/support/OffscreenWindow.h"

namespace vodezeri {
namespace {

// A call into the game and the whole body of the first request that it must cause. The calls use
// the fixture, so they must not outlive it.
struct Exchange {
    std::function<void()> send;
    std::string request;
};

// Has no jsonrpc member, unlike UserRequest. The closing newline belongs to the body and is
// compared too.
std::string GameRequest(const std::string& method, const std::string& params) {
    return R"({"id":1,"method":")" + method + R"(","params":[)" + params + "]}\n";
}

std::string UserRequest(const std::string& method, const std::string& params = R"("slots_tester")") {
    return R"({"id":1,"jsonrpc":"2.0","method":")" + method + R"(","params":[)" + params + "]}\n";
}

std::string SetData(const std::string& attributes) {
    return UserRequest("User.setData", R"("slots_tester",{)" + attributes + "}");
}

// Turns the pair xp, 0 into "xp":{"Value":{"N":"0"}}. The attributes are written in the order
// given, so callers list them as the game writes them. Every entry starts with a comma and the
// first comma is cut off at the end, so the list must not be empty.
std::string Numbers(const std::vector<std::pair<std::string, std::string>>& attributes) {
    std::string text;
    for (const auto& each : attributes) text += ",\"" + each.first + R"(":{"Value":{"N":")" + each.second + "\"}}";
    return text.substr(1);
}

// The document with one member left out, for each member. The first entries stand for the rest of a list.
std::vector<Json::Value> LackingOneMember(const Json::Value& document) {
    // For {"a":{"b":1},"c":2} this gives three variants: without a, with an empty a, and without
    // c. Each is a fresh copy of the whole document with a single change.
    std::vector<Json::Value> variants;
    if (document.isArray() && !document.empty()) {
        for (const auto& entry : LackingOneMember(document[0])) variants.emplace_back(document)[0] = entry;
    }
    // The recursion also arrives here with lists and plain values, which must yield no names for
    // it to end.
    for (const auto& name : JsonView(document).MemberNames()) {
        variants.emplace_back(document).removeMember(name);
        for (const auto& value : LackingOneMember(document[name])) variants.emplace_back(document)[name] = value;
    }
    return variants;
}

class Requests : public RigTest {
protected:
    // The pet, device type and resolution set here reappear in the expected texts of the writes,
    // so they must be set before anything is sent.
    Requests() {
        SignIn();
        run.SetPetID(kZel);
        run.SetDeviceType("Desk");
        run.SetDeviceResolution("1136x640");
    }

    std::vector<Exchange> Reads() {
        const std::string build = '"' + device.GetGameVersion() + R"(","android")";
        return {
            {[this] { game.GetGameConfig(); }, GameRequest("GameData.getGameConfig", build)},
            {[this] { game.GetCrossPromo(); }, GameRequest("User.getCrossPromo", R"("android")")},
            {[this] { game.DoBonusSpinCall("lobby"); },
             GameRequest("SlotMachines.doBonusSpinCall", R"("slots_tester","lobby")")},
            {[this] { player.GetHourlyBonusData(); }, UserRequest("User.requestBonusTime")},
            {[this] { player.GetDailyBonusRemainingTime(); }, UserRequest("User.getDailyPlunderTime")},
            {[this] { player.GetDailyTally(); }, UserRequest("User.getDailyTally", "null")},
            {[this] { player.GetAllTournamentResult(); }, UserRequest("SlotMachines.obtainAllTournamentDetails")},
            {[this] { player.GetPrevWeeklyTournament(); },
             UserRequest("User.getWeeklyTournamentResults", '"' + Week() + '"')},
            {[this] { player.GetFriendsData(); }, UserRequest("User.getFriendsData", "[]")},
            {[this] { game.GetTestReelStripData(); }, GameRequest("GameData.getTestReel", "null")},
            {[this] { game.GetGameData(); }, GameRequest("GameData.getGameData", "null")},
        };
    }

    // The order matters, since the calls change the same player: the totals expect 10005 coins
    // because AddCoins(5) goes first. The win of 7 travels as an argument of its own and is not
    // part of those coins.
    std::vector<Exchange> Writes() {
        const std::string totals = Numbers({{"android", "1"},
                                            {"coins", "10005"},
                                            {"dorvScore", "0"},
                                            {"maxWin", "0"},
                                            {"totalBonus", "0"},
                                            {"totalFreespin", "0"},
                                            {"totalSpin", "0"},
                                            {"userTournamentID", Week()},
                                            {"xp", "0"},
                                            {"zelScore", "0"}});
        return {
            {[this] { player.AddCoins(5); }, UserRequest("User.addCoin", R"("slots_tester",5)")},
            {[this] { player.SetWinCoins(7), player.SetSpinResult(); },
             UserRequest("User.setWithGlobalData", R"("slots_tester",{)" + totals + R"(},7,"zel")")},
            {[this] { player.SetAchievement("a_1"); }, SetData(R"("achievements_":{"Value":{"S":"{\"a_1\":1}"}})")},
            {[this] { player.UnlockWorldState("slots_1"); }, SetData(R"("worlds":{"Value":{"S":"{\"slots_1\":1}"}})")},
            {[this] { player.SetCrossPromoShown("7"); }, SetData(R"("crossPromosShown":{"Value":{"S":"{\"7\":1}"}})")},
            {[this] { player.SetFBAppUserID("42"); }, SetData(R"("FBAppUserID":{"Value":{"S":"42"}})")},
            {[this] { player.SetAPNSData(); }, SetData(R"("apns":{"Value":{"S":[""]}})")},
            {[this] { player.SetUserLastLogin(); },
             SetData(R"("lastMobileLogin":{"Value":{"S":"Version : )" + device.GetGameVersionName() +
                     R"( || Device : Desk || Resolution : 1136x640"}})")},
            {[this] { player.SetUserSegmentation(SegmentationEvent::Activity, 1.25f); },
             SetData(Numbers({{"activity_count", "1"},
                              {"activity_factor", "1.25"},
                              {"monetization_count", "0"},
                              {"monetization_factor", "0"},
                              {"virality_count", "0"},
                              {"virality_factor", "0"}}))},
            {[this] { player.SetUserSupportDetails("Hi"); },
             UserRequest("User.sendDebugInfo", R"("Pawfall Android","Customer FeedBack - Mobile","Hi",)"
                                               R"({"userID":{"Value":{"S":"slots_tester"}},"version":{"Value":{"S":")" +
                                                   device.GetGameVersion() + "\"}}}")},
            {[this] { player.ResetHourlyBonus(); }, UserRequest("User.resetBonusTime")},
            {[this] { player.ResetDailyBonus(); }, UserRequest("User.resetDailyPlunderTime")},
            {[this] { player.ResetWeeklyUserResults(); }, UserRequest("User.resetWeeklyUserResults")},
            {[this] { player.SyncAccounts(); },
             UserRequest("User.syncWithFBNew",
                         R"("slots_tester","slots_tester",{"email":"guest@example.com","fbId":"slots_tester",)"
                         R"("firstName":"Guest","gender":"male","lastName":"Tessaly","name":"Guest Tessaly"})")},
        };
    }

    std::string Week() const { return std::to_string(player.GetUserTournamentID()); }
};

TEST_F(Requests, HaveTheirExactTextsAndTheServerAcceptsEach) {
    // The fixture's sign-in has already sent these two, so they are checked before the notes are
    // cleared.
    EXPECT_EQ(relay.Requests("getGameId").at(0),
              UserRequest("User.getGameId", R"("slots_tester",null,null,null,null)"));
    EXPECT_EQ(relay.Requests("User.getData").at(0), UserRequest("User.getData"));
    // The empty text matches each request. The real reply is passed on unchanged and only has to
    // hold an object as its result.
    relay.Intercept("", [](const std::string& request, const Relay::Forward& forward) {
        std::string reply = forward();
        EXPECT_TRUE(ParseJson(reply)["result"].isObject()) << request << reply;
        return reply;
    });
    // Both lists are built before the first request goes out, so the week in their texts is the
    // one from before the writes.
    for (const auto& exchanges : {Reads(), Writes()}) {
        for (const Exchange& exchange : exchanges) {
            // A call may cause further requests; with the notes cleared, the first one is its own.
            relay.Forget();
            exchange.send();
            Settle();
            EXPECT_EQ(relay.Requests().at(0), exchange.request);
        }
    }
}

// Of three calls the first goes out and is held, the second is dropped because the first is still
// out, and the third goes out since the purge has let go of the first. So the server sees two
// requests, but only the third call's reply is announced.
TEST_F(Requests, ThatOnlyReadAreDroppedWhileOneIsOutAndCanBeSentAtOnceAfterAPurge) {
    const int& answered = Hear(notification::kGotTally);
    relay.Hold("");
    relay.Forget();
    player.GetDailyTally();
    player.GetDailyTally();
    player.PurgeUserDataConnections();
    player.GetDailyTally();
    relay.Heal();
    Settle();
    EXPECT_EQ(relay.Count(), 2);
    EXPECT_EQ(answered, 1);
}

TEST_F(Requests, AreTriedSixTimesEvenOfflineAndThenCanBeSentAgain) {
    // Hear returns a reference to a running count, so binding it by reference keeps it up to date.
    const int& lost = Hear(kServerConnectionLostNotification);
    const int& answered = Hear(notification::kGotGameConfig);
    java.SetOnline(false);
    relay.Fail();
    game.GetGameConfig();
    Settle();
    EXPECT_EQ(relay.Count("getGameConfig"), 6);
    EXPECT_EQ(lost, 1);
    // The final failure must also end the request's state of being out, or this second call would
    // be dropped and never answered.
    relay.Heal();
    game.GetGameConfig();
    Settle();
    EXPECT_EQ(answered, 1);
}

TEST_F(Requests, SurviveGarbageWithoutLosingGoodContentOrProgress) {
    support::OffscreenWindow window;
    window.AttachToDirector();
    // Loads good content first, so that there are values which the garbage could spoil.
    game.GetGameConfig();
    Settle();
    const std::string link = game.qgtURL();
    const Coins hourlyBonus = game.GetHourlyBonusAmount();
    const int& lost = Hear(kServerConnectionLostNotification);
    // Covers texts that are not JSON, JSON of the wrong shape, a result of the wrong type, and
    // 5000 nested lists, which strain a reader that recurses.
    for (const std::string& body : {std::string("<html>"), std::string("502 Bad Gateway"), std::string("[]"),
                                    std::string("{}"), std::string(R"({"result":7})"), std::string(5000, '[')}) {
        relay.Answer("", body);
        // A copy, because lost itself goes on counting during the round.
        const int lostBefore = lost;
        for (const auto& exchanges : {Reads(), Writes()}) {
            for (const Exchange& exchange : exchanges) exchange.send();
        }
        player.GetUserData();
        Settle();
        EXPECT_GE(lost, lostBefore + 3) << "the sign-in would wait forever after " << body.substr(0, 20);
    }
    EXPECT_EQ(game.qgtURL(), link);
    EXPECT_EQ(game.GetHourlyBonusAmount(), hourlyBonus);

    relay.Heal();
    SignIn();  // which pays the achievement, as its popup was never shown
    // The writes ran once for each of the six bodies and each round added 5 coins, which makes 30.
    // None of these saves got through before Heal, so the sum shows that the device kept them.
    EXPECT_EQ(player.GetTotalCoins(), kWelcomeBonus + 6 * 5 + kAchievementReward);
    ExpectServerHasDevicesProgress();
    while (tessaly::PopUpManager::GetInstance().removePopUp()) continue;
}

TEST_F(Requests, SurviveAReplyThatLacksAnyOneMember) {
    // Leaves 10000 - 100 + 500 = 10400 coins, the balance that the broken replies must not
    // disturb.
    Spin(100, 500, 150);
    Settle();
    for (const Exchange& exchange : Reads()) {
        // Asks the service directly, past the relay, for a genuine reply to cut up.
        for (const auto& variant : LackingOneMember(ParseJson(server.Service().Answer(exchange.request)))) {
            // The rule's text is the complete request, so other requests in the same round still
            // reach the server.
            relay.Answer(exchange.request, Json::FastWriter().write(variant));
            exchange.send();
            Settle();
            // The sum matters little; the lookups run over whatever content the incomplete reply
            // has left and must cope with it.
            EXPECT_GE(game.defaultBetAmount() + game.GetLevel(150) + game.GetLevelReward(0) + game.GetBetLines(1), 0);
        }
    }
    EXPECT_EQ(OnServer("coins"), "10400");
    ExpectServerHasDevicesProgress();
}

TEST_F(Requests, SurviveAnUploadsEchoThatLacksAnyOneMember) {
    // The echo must yield at least 30 variants, as at() throws beyond the last one.
    for (std::size_t variant = 0; variant < 30; ++variant) {
        // A stored experience one above the player's makes the device's progress newer than the
        // server's, so the sign-in uploads it. It has to rise in each round; otherwise nothing
        // would be uploaded and the rule would not run.
        const int xp = player.GetXP() + 1;
        device.SaveInteger("slots_tester_xp", xp);
        // forward still lets the server store the upload; only the reply that the game sees is
        // incomplete.
        relay.Intercept("User.setData", [variant](auto&, auto& forward) {
            return Json::FastWriter().write(LackingOneMember(ParseJson(forward())).at(variant));
        });
        player.GetUserData();
        Settle();
        EXPECT_EQ(player.GetXP(), xp);
        EXPECT_EQ(player.GetTotalCoins(), kWelcomeBonus);
    }
    ExpectServerHasDevicesProgress();
}

// Replies and stored texts: jsoncpp's reader alone takes all of these.
TEST(JsonTexts, AreReadOnlyWhenWhollyJson) {
    // Comments, anything after the first value, and numbers with a leading zero are refused as a
    // whole and read as null.
    for (const char* text : {"/* note */ {}", "{\"a\": 1 // note\n}", "{} and more", "{}{}", "[012]", "[-01]"}) {
        EXPECT_TRUE(ParseJson(text).isNull()) << text;
    }
    // The counterpart of the refused texts: an exponent may have leading zeros, so 1E012 is 1e12,
    // -0.5e+3 is -500, and white space may surround the value.
    const Json::Value read =
        ParseJson(" {\"a\": [0, -0.5e+3, 1E012, \"\\u00e9\\\"\\/\"],\n\"b\": {}, \"c\": [true, false, null]}\r\n");
    EXPECT_EQ(read["a"][1].asDouble(), -500);
    EXPECT_EQ(read["a"][2].asDouble(), 1e12);
    EXPECT_EQ(read["a"][3].asString(), "\u00e9\"/");
    EXPECT_TRUE(read["b"].isObject() && read["c"][2].isNull());
    // A text may be a single number or string without an object around it, and a lone zero may
    // carry a minus sign.
    EXPECT_TRUE(ParseJson("-0").isNumeric() && ParseJson("\t\"text\"").isString());
}

}  // namespace
}  // namespace vodezeri
