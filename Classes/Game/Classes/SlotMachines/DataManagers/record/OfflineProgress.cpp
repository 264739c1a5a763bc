#include "DataManagers/record/OfflineProgress.h"

#include "DataManagers/record/Attributes.h"
#include "DataManagers/requests/JsonView.h"
#include "platform/bridges/MiscAdapter.h"

namespace vodezeri {
namespace {

constexpr char kAchievementsSuffix[] = "achievements";
constexpr char kWorldsSuffix[] = "worlds";
constexpr char kTournamentSuffix[] = "tournamentID";
constexpr char kUndeliveredSuffix[] = "undelivered";

tessaly::MiscAdapter& Store() {
    return tessaly::MiscAdapter::GetInstance();
}

// The other totals are stored as text.
bool IsStoredAsInteger(const attribute::Total& total) {
    return total.member == &PlayerTotals::xp;
}

}  // namespace

// All keys are written together, so that none is left over from an earlier time offline. The experience and the mark,
// which ask for an upload, come last.
void OfflineProgress::Save(const PlayerProgress& progress) const {
    Write(progress);
    Store().SaveInteger(Key(attribute::kXP.offlineSuffix), Narrow(progress.totals.xp));
    Store().SaveBoolean(Key(kUndeliveredSuffix), true);
}

// The store cannot remove a key, so each is emptied; a process that ends half way leaves nothing that asks for upload.
void OfflineProgress::Forget() const {
    MarkDelivered();
    Store().SaveInteger(Key(attribute::kXP.offlineSuffix), 0);
    Write({});
}

void OfflineProgress::Write(const PlayerProgress& progress) const {
    Store().SaveString(Key(kAchievementsSuffix), progress.achievements.Text());
    Store().SaveString(Key(kWorldsSuffix), progress.worlds.Text());
    Store().SaveLong(Key(kTournamentSuffix), progress.totals.tournamentID);
    for (const auto& total : attribute::kTotals) {
        if (IsStoredAsInteger(total)) continue;
        Store().SaveString(Key(total.offlineSuffix), std::to_string(progress.totals.*total.member));
    }
}

void OfflineProgress::MarkDelivered() const {
    Store().SaveBoolean(Key(kUndeliveredSuffix), false);
}

bool OfflineProgress::IsUndelivered() const {
    return Store().GetBoolean(Key(kUndeliveredSuffix), false);
}

void OfflineProgress::MergeInto(PlayerProgress& record) const {
    record.achievements.AddAll(NameSet(Store().GetString(Key(kAchievementsSuffix), "")));
    record.worlds.AddAll(NameSet(Store().GetString(Key(kWorldsSuffix), "")));

    // Experience and spins only grow, so a record with more of either has been played on since, on another device.
    const PlayerTotals saved = ReadTotals(record.totals);
    const bool overtaken = saved.xp < record.totals.xp || saved.spins < record.totals.spins;
    if (saved.xp > record.totals.xp || (IsUndelivered() && !overtaken)) record.totals = saved;
}

PlayerTotals OfflineProgress::ReadTotals(const PlayerTotals& record) const {
    PlayerTotals totals = record;
    for (const auto& total : attribute::kTotals) {
        const std::string key = Key(total.offlineSuffix);
        std::int64_t& value = totals.*total.member;
        value = IsStoredAsInteger(total) ? Store().GetInteger(key, Narrow(value))
                                         : ToInteger(Store().GetString(key, std::to_string(value)));
    }
    totals.tournamentID = Store().GetLong(Key(kTournamentSuffix), record.tournamentID);
    // Scores of a week that has been settled since must not count for the new one.
    if (totals.tournamentID < record.tournamentID) {
        totals.tournamentID = record.tournamentID;
        totals.zelScore = record.zelScore;
        totals.dorvScore = record.dorvScore;
    }
    return totals;
}

}  // namespace vodezeri
