/*
 * Stores a start date and a claimed-day mask per package key and derives the status of a day from
 * them and the clock on each query. Starting a period writes both values, claiming adds one bit to
 * the mask, and both writers end with a save. Nothing is cached, so a status follows the date
 * without any update call.
 */
#include "src/data/timed/PackageRewardPeriod.h"

#include <cstdint>

#include "engine/platform/Debug.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/time/Clock.h"
#include "src/data/keys/PrefsArrayStore.h"
#include "src/data/keys/SaveKeys.h"
#include "src/data/timed/DateTimeHelper.h"

namespace game {
namespace {

using engine::PlayerPrefs;

bool isCountedDay(int day) { return day >= 1 && day <= PackageRewardPeriod::kMaxDays; }
// Day 1 is bit 0 and day 32 is bit 31, which is why the type is unsigned. Check isCountedDay
// first: day 0 or 33 would shift by an undefined amount.
std::uint32_t bitOf(int day) { return 1u << (day - 1); }
std::uint32_t claimedMask(const std::string& key) {
    return static_cast<std::uint32_t>(PlayerPrefs::getInt(SaveKeys::packageClaimedMask(key), 0));
}

}  // namespace

void PackageRewardPeriod::startPackageRewardPeriod(const std::string& key, bool alsoSetClaimedFirstDay) {
    PlayerPrefs::setString(SaveKeys::packageStartDate(key), engine::Clock::today().toString());
    // The value 1 is the bit of day 1. Either value replaces the whole mask, so a restart forgets
    // earlier claims.
    PlayerPrefs::setInt(SaveKeys::packageClaimedMask(key), alsoSetClaimedFirstDay ? 1 : 0);
    PrefsArrayStore::Save();
}

int PackageRewardPeriod::getElapsedDayPackageRewardPeriod(const std::string& key) {
    const std::string startKey = SaveKeys::packageStartDate(key);
    const std::string text = PlayerPrefs::getString(startKey, "");
    if (text.empty()) return -1;
    const auto start = DateTimeHelper::parse(text);
    if (!start) {
        engine::Debug::logError(startKey + " holds \"" + text + "\", not a date-time; the package reads as not started");
        return -1;
    }
    // Counting from midnight makes the number rise at midnight: a package started at 23:00 reads 1
    // an hour later.
    return static_cast<int>((engine::Clock::now() - *start).days());
}

bool PackageRewardPeriod::isPackageStarted(const std::string& key) { return getElapsedDayPackageRewardPeriod(key) >= 0; }

bool PackageRewardPeriod::isClaimedDayReward(int day, const std::string& key) {
    return isCountedDay(day) && (claimedMask(key) & bitOf(day)) != 0;
}

// Does not look at the elapsed days, so readiness is for the caller to check. Setting a claimed
// day again leaves the mask unchanged.
void PackageRewardPeriod::setClaimedDayReward(int day, const std::string& key) {
    if (!isCountedDay(day)) {
        engine::Debug::logError("PackageRewardPeriod: day " + std::to_string(day) + " of " + key + " is outside the period");
        return;
    }
    PlayerPrefs::setInt(SaveKeys::packageClaimedMask(key), static_cast<int>(claimedMask(key) | bitOf(day)));
    PrefsArrayStore::Save();
}

bool PackageRewardPeriod::isReadyToClaimDayReward(int day, const std::string& key) {
    return getDayRewardStatus(day, key) == RewardStatus::ReadyClaim;
}

bool PackageRewardPeriod::isNextDayReward(int day, const std::string& key) {
    if (isClaimedDayReward(day, key)) return false;
    const int elapsed = getElapsedDayPackageRewardPeriod(key);
    return elapsed >= 0 && elapsed < day;
}

RewardStatus PackageRewardPeriod::getDayRewardStatus(int day, const std::string& key) {
    if (isClaimedDayReward(day, key)) return RewardStatus::Claimed;
    if (!isCountedDay(day)) return RewardStatus::InProgress;
    // Day 3 is ready from elapsed 2 on. A package not started gives -1 + 1 = 0, below every
    // counted day, and so stays InProgress.
    return getElapsedDayPackageRewardPeriod(key) + 1 >= day ? RewardStatus::ReadyClaim : RewardStatus::InProgress;
}

}  // namespace game
