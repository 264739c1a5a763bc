/*
 * Reads the server's user object into a PlayerRecord and gathers in an update the values that the
 * object still needs. Layout ties each attribute name to a default text and, where the game uses
 * the value, to a loader that writes into the record. LoadRecord takes the groups one by one: a
 * whole group is loaded from the stored texts, any other from its defaults, which also go into the
 * update. The loaders hold references into the record being filled, so the table must not be used
 * after that record is gone.
 */
#include "DataManagers/record/RecordLayout.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <vector>

#include "DataManagers/record/Attributes.h"
#include "engine/core/Clock.h"

namespace vodezeri {
namespace {

using attribute::kNumber;
using attribute::kText;

constexpr char kVersionName[] = "blobVersion";
constexpr int kCurrentVersion = 21;

struct Attribute {
    const char* name;
    const char* type;
    // Kept as text for numbers too, because the same text goes through load and into the update.
    std::string fallback;
    std::function<void(const std::string& text)> load = {};  // none: the game only sees to it that it exists
};

struct Group {
    std::vector<Attribute> attributes;
    std::vector<Attribute> companions = {};  // saved with the group's defaults, never looked for
};

Attribute Integer(const char* name, std::int64_t& value, std::int64_t fallback = 0) {
    return {name, kNumber, std::to_string(fallback), [&value](const std::string& text) { value = ToInteger(text); }};
}

Attribute Set(const char* name, NameSet& set) {
    return {name, kText, "{}", [&set](const std::string& text) { set = NameSet(text); }};
}

Group JoiningGroup(PlayerRecord& record, const NewPlayer& player) {
    // Only the joining date decides whether this group is whole. Without it, the present time is
    // taken and the profile values are written along with it.
    return {{Integer(attribute::kJoiningDate, record.joiningTime, engine::clock::Milliseconds())},
            {{"gender", kText, player.profile.gender},
             {"firstName", kText, player.profile.firstName},
             {"lastName", kText, player.profile.lastName},
             {"name", kText, player.profile.userName},
             {"email", kText, player.profile.email},
             {"fbId", kText, player.facebookID},
             {"middleName_", kText, "null"}}};
}

Group SegmentationGroup(Segmentation& segmentation) {
    Group group;
    for (const auto& names : attribute::kSegments) {
        Segment& segment = segmentation.*names.member;
        // All segments share one group, so one missing factor or count sets each of them back to
        // 0.
        group.attributes.push_back(
            {names.factor, kNumber, "0", [&segment](const std::string& text) { segment.factor = ToFloat(text); }});
        group.attributes.push_back({names.count, kNumber, "0",
                                    [&segment](const std::string& text) { segment.count = Narrow(ToInteger(text)); }});
    }
    return group;
}

// Each group stands behind the version that brought it. Version 15's "lastBonusTime" is the server's to write.
std::vector<Group> Layout(PlayerRecord& record, const NewPlayer& player) {
    using namespace attribute;
    PlayerTotals& totals = record.progress.totals;
    const auto total = [&totals](const Total& which, std::int64_t fallback = 0) {
        return Integer(which.name, totals.*which.member, fallback);
    };
    // Attributes in one group stand or fall together. "weeklyWin" and the achievements both came
    // with version 6 but are groups of their own, so a record without the first keeps the second.
    const auto group = [](std::vector<Attribute> attributes) { return Group{std::move(attributes)}; };
    // clang-format off
    return {
        /*  1 */ JoiningGroup(record, player),
        /*  1 */ group({{"sessionsToday", kNumber, "0"}, {"loginStreak", kNumber, "0"}}),
        /*  2 */ group({total(kCoins, player.welcomeBonus)}),
        /*  3 */ group({total(kXP)}),
        /*  4 */ group({{"machinePreferences_", kText, "[]"}}),
        /*  5 */ group({{"installStatus_", kText,
                         R"({"liked":false,"installed":true,"shareLoot":false,"tournament":false,"invite":false})"}}),
        /*  6 */ group({{"quests_", kText, "{}"}}),
        /*  6 */ group({{"tutorialFinished_", kText, "false"}}),
        /*  6 */ group({Set(kAchievements, record.progress.achievements)}),
        /*  6 */ group({{"weeklyWin", kNumber, "0"}}),
        /*  7 */ group({total(kMaxWin)}),
        /*  7 */ group({total(kFreeSpins)}),
        /*  7 */ group({total(kSpins)}),
        /*  7 */ group({total(kBonusRounds)}),
        /*  8 */ group({{"multiFriendsUserVO_", kText, R"({"totalInvitedFriendsArray":[],"id":1})"}}),
        /*  9 */ group({{"giftReceivers_", kText, "[]"}}),
        /* 10 */ group({{"isZel", kText, "false"}, {"isDorv", kText, "false"}}),
        /* 11 */ group({{"queryParams", kText, "()"}, {"ktObj", kText, "()"}}),
        /* 13 */ group({{"publishDialogShownDate", kText, "null"}, {"likeDialogShownDate", kText, "null"},
                        {"photoDialogShownDate", kText, "null"}, {"userLikes", kText, "{}"}}),
        /* 14 */ SegmentationGroup(record.segmentation),
        /* 16 */ group({total(kZelScore), total(kDorvScore), Integer(kTournamentID, totals.tournamentID)}),
        /* 17 */ group({Set(kWorlds, record.progress.worlds)}),
        /* 21 */ group({Set(kOffersShown, record.offersShown)}),
    };
    // clang-format on
}

// A value that came as a JSON number is still the player's, and must not give way to a default.
std::optional<std::string> StoredText(JsonView user, const Attribute& wanted) {
    // The value is filed under its type inside the attribute, so one stored under another type
    // counts as missing. A JSON number 12.7 gives "12".
    const JsonView value = user[wanted.name][wanted.type];
    if (const auto number = value.Number()) return std::to_string(*number);
    return value.Text();
}

bool IsWhole(const Group& group, JsonView user) {
    return std::all_of(group.attributes.begin(), group.attributes.end(), [user](const Attribute& wanted) {
        // A value that the game loads must be readable under its type. For the rest, it is enough
        // that the attribute is there and not null.
        return wanted.load ? StoredText(user, wanted).has_value() : static_cast<bool>(user[wanted.name]);
    });
}

void WriteDefaults(const std::vector<Attribute>& attributes, Json::Value& update) {
    for (const auto& each : attributes) update[each.name] = attribute::CreateJsonToSetData(each.fallback, each.type);
}

}  // namespace

LoadedRecord LoadRecord(JsonView user, const NewPlayer& newPlayer) {
    LoadedRecord loaded;
    // A missing version counts as 0. The number does not choose the groups to complete, their
    // presence does: it is only raised, from 20 to 21 for example, while a record at 22 keeps its
    // own.
    if (user[kVersionName][kNumber].Decimal().value_or(0) < kCurrentVersion) {
        loaded.update[kVersionName] = attribute::Number(kCurrentVersion);
    }
    for (const Group& group : Layout(loaded.record, newPlayer)) {
        const bool whole = IsWhole(group, user);
        for (const auto& each : group.attributes) {
            // IsWhole has found a value for each loader, so the dereference cannot meet an empty
            // optional.
            if (each.load) each.load(whole ? *StoredText(user, each) : each.fallback);
        }
        if (whole) continue;
        // The defaults replace the whole group, values that were present included: a record with
        // "sessionsToday" but no "loginStreak" gets 0 for both.
        WriteDefaults(group.attributes, loaded.update);
        WriteDefaults(group.companions, loaded.update);
    }
    return loaded;
}

}  // namespace vodezeri
