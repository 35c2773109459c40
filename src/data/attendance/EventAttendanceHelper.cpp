/*
 * Works out which season of an attendance event is running, whether it is open, and which reward
 * can be claimed. Everything derives from the stored start date: elapsed days give the season and
 * the time left in it, and the season number is part of the key of the claimed index. Claiming
 * writes that index and today's date, which the status methods read back.
 */
#include "src/data/attendance/EventAttendanceHelper.h"

#include <cmath>

#include "engine/platform/Debug.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/time/Clock.h"
#include "src/data/design/PersistenceAsset.h"
#include "src/data/keys/PrefsArrayStore.h"
#include "src/data/keys/SaveKeys.h"
#include "src/data/timed/DateTimeHelper.h"

namespace game {
namespace {
using engine::DateTime;
using engine::PlayerPrefs;

// Member names become part of the storage keys, so renaming a member cuts it off from its saved
// progress.
std::string nameOf(AttendanceType id) { return enumName(id); }

// Falls back to 1 so that getEventSeason has a divisor when the asset is missing.
int periodDay(const EventAttendanceAsset* asset) { return asset ? asset->periodDay() : 1; }
}  // namespace

void EventAttendanceHelper::init() {
    const std::string flag(SaveKeys::kAttendanceFirstStartDone);
    if (PrefsArrayStore::GetBool(flag)) return;
    // The flag is saved before the dates. If the start is cut short in between, getStartTime
    // stores a missing date on its first read.
    PrefsArrayStore::SetBool(flag, true);
    PrefsArrayStore::Save();
    for (AttendanceType id : enumValues<AttendanceType>()) setStartTime(id);
}

const EventAttendanceAsset* EventAttendanceHelper::getEventAsset(AttendanceType id) { return PersistenceAsset::instance().getAttendance(id); }

DateTime EventAttendanceHelper::getStartTime(AttendanceType id) {
    const std::string key = SaveKeys::attendanceStart(nameOf(id));
    if (!PlayerPrefs::hasKey(key)) setStartTime(id);
    return DateTimeHelper::getSavedDateTime(key, engine::Clock::today());
}

void EventAttendanceHelper::setStartTime(AttendanceType id) {
    DateTimeHelper::saveDateTime(SaveKeys::attendanceStart(nameOf(id)), engine::Clock::today());
}

// Fractional: 18:00 on the start day is 0.75.
double EventAttendanceHelper::elapsedDays(AttendanceType id) { return (engine::Clock::now() - getStartTime(id)).totalDays(); }

int EventAttendanceHelper::getEventSeason(AttendanceType id) {
    // Counts from 0. With a period of 10 days, 23.5 elapsed days are cut to 23, and 23 / 10 gives
    // season 2.
    return static_cast<int>(static_cast<std::int64_t>(elapsedDays(id)) / periodDay(getEventAsset(id)));
}

std::int64_t EventAttendanceHelper::getActivationRemainingTimeSeconds(AttendanceType id) {
    const EventAttendanceAsset* asset = getEventAsset(id);
    if (!asset) return 0;
    // Days into the current season: 23.5 with a period of 10 leaves 3.5. If 7 days are open, 3.5 *
    // 86400 = 302400 seconds remain. In the closed days the result is zero or negative, so callers
    // test for above 0.
    const double inSeason = std::fmod(elapsedDays(id), static_cast<double>(asset->periodDay()));
    return static_cast<std::int64_t>((asset->periodActivationDay - inSeason) * 86400.0);
}

int EventAttendanceHelper::getClaimedIndex(AttendanceType id) {
    // A new season means a new key, so the index starts again at -1 without anything being erased.
    return PlayerPrefs::getInt(SaveKeys::attendanceClaimedIndex(nameOf(id), getEventSeason(id)), -1);
}

bool EventAttendanceHelper::claimedToday(AttendanceType id) {
    const DateTime lastClaim = DateTimeHelper::getSavedDateTime(SaveKeys::attendanceLastClaim(nameOf(id)), DateTime::minValue());
    // Without a claim the date is minValue, so the answer is false. A stored date later than today
    // also counts as claimed.
    return !(engine::Clock::today() > lastClaim);
}

RewardStatus EventAttendanceHelper::getRewardStatus(AttendanceType id, int rewardIndex) {
    const int claimed = getClaimedIndex(id);
    if (claimed >= rewardIndex) return RewardStatus::Claimed;
    // Only the reward right after the last claimed one can be ready: with index 2 claimed, 3 is
    // the candidate and 4 has to wait.
    if (rewardIndex != claimed + 1 || claimedToday(id)) return RewardStatus::InProgress;
    return isEventActivating(id) ? RewardStatus::ReadyClaim : RewardStatus::InProgress;
}

bool EventAttendanceHelper::hasReadyClaimReward(AttendanceType id) {
    const EventAttendanceAsset* asset = getEventAsset(id);
    if (!asset || getActivationRemainingTimeSeconds(id) <= 0) return false;
    // The cast comes before the subtraction, so an empty list gives -1 and returns false here; an
    // unsigned size would wrap around.
    if (getClaimedIndex(id) >= static_cast<int>(asset->listReward.size()) - 1) return false;
    return !claimedToday(id);
}

// Stores the index as given, so pass one that getRewardStatus reports as ReadyClaim.
void EventAttendanceHelper::setClaimed(AttendanceType id, int rewardIndex) {
    PlayerPrefs::setInt(SaveKeys::attendanceClaimedIndex(nameOf(id), getEventSeason(id)), rewardIndex);
    DateTimeHelper::saveDateTime(SaveKeys::attendanceLastClaim(nameOf(id)), engine::Clock::today());
}

}  // namespace game
