/*
 * Tracks timed memberships through two saved values per type: the purchase day as a yyyymmdd
 * number and a text of claim marks, '0' or '1' for each day. Expiry is not stored; it is worked
 * out from the purchase day and the clock whenever it is asked for, and the claim methods test it
 * before they touch the marks. Entries passed to setMemberships live in the current game services,
 * report their own state through a callback, and count only in the lookup by name and the stamina
 * bonus.
 */
#include "src/data/membership/MembershipHelper.h"

#include "engine/resources/TextTable.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/time/Clock.h"
#include "src/core/services/GameServices.h"
#include "src/core/utils/CommonUtils.h"
#include "src/data/keys/PrefsArrayStore.h"
#include "src/data/timed/DateTimeHelper.h"

namespace game {
namespace {
struct Memberships {
    std::vector<MembershipEntry> list;
};
std::vector<MembershipEntry>& memberships() { return GameServices::current().get<Memberships>().list; }

// The enum member's name becomes part of the saved key, so renaming a member would cut players off
// from their stored day and marks.
std::string keyOf(std::string_view format, MembershipType type) {
    return CommonUtils::FormatString(std::string(format), enumName(type));
}

// Whole days between two yyyymmdd dates; 0 on the same day.
int daysBetween(int fromDateInt, engine::DateTime to) {
    const engine::DateTime from(fromDateInt / 10000, fromDateInt / 100 % 100, fromDateInt % 100);
    // Both sides are cut to midnight, so this counts date changes, not 24-hour spans: 20240228 to
    // any time on 1 March 2024 gives 2. A start date in the future gives a negative result.
    return static_cast<int>((to.date().ticks() - from.date().ticks()) / engine::TimeSpan::kTicksPerDay);
}

bool validDate(int d) {
    const int month = d / 100 % 100, day = d % 100;
    // The month is tested before daysInMonth is called with it. 20230229 fails because that
    // February has 28 days.
    return d > 0 && month >= 1 && month <= 12 && day >= 1 && day <= engine::DateTime::daysInMonth(d / 10000, month);
}
}  // namespace

void MembershipHelper::setMemberships(std::vector<MembershipEntry> list) { memberships() = std::move(list); }

// Every type other than Premium gets the standard set. The reference points to a function static,
// so callers may keep it.
const MembershipReward& MembershipHelper::getMembershipReward(MembershipType type) {
    static const MembershipReward standard{10,
                                           {PackageItem(RewardType::Diamond, 3000, 0), PackageItem(RewardType::NormalChest, 5, 0)},
                                           {PackageItem(RewardType::Diamond, 200, 0), PackageItem(RewardType::Stamina, 10, 0)}};
    static const MembershipReward premium{20,
                                          {PackageItem(RewardType::Diamond, 5000, 0), PackageItem(RewardType::SpecialChest, 5, 0)},
                                          {PackageItem(RewardType::Diamond, 200, 0), PackageItem(RewardType::Stamina, 20, 0)}};
    return type == MembershipType::Premium ? premium : standard;
}

void MembershipHelper::setDayPurchasedMembership(MembershipType type) {
    engine::PlayerPrefs::setInt(keyOf(kDayKeyFormat, type), DateTimeHelper::getNowDateInt());
    PrefsArrayStore::Save();
}

int MembershipHelper::getDayPurchasedMembership(MembershipType type) { return engine::PlayerPrefs::getInt(keyOf(kDayKeyFormat, type), 0); }

int MembershipHelper::getDaysRemainActiveMembership(MembershipType type) {
    const int day = getDayPurchasedMembership(type);
    // A day that is no date (a damaged save) counts as never bought.
    if (!validDate(day)) return 0;
    // Gives membershipDays on the day of purchase, one less after each midnight, and zero or below
    // once expired.
    return membershipDays - daysBetween(day, engine::Clock::now());
}

bool MembershipHelper::isPurchasedMembership(MembershipType type) {
    const int remain = getDaysRemainActiveMembership(type);
    // The upper bound rejects a purchase day ahead of the clock: bought "tomorrow", the remainder
    // would be membershipDays + 1.
    return remain >= 1 && remain <= membershipDays;
}

bool MembershipHelper::isPurchasedMembership(std::string_view name) {
    // A registered entry that matches but is inactive does not end the search; a built-in type of
    // the same name can still answer.
    for (const MembershipEntry& m : memberships())
        if (m.name == name && m.isPurchased && m.isPurchased()) return true;
    for (MembershipType type : kTypes)
        if (enumName(type) == name) return isPurchasedMembership(type);
    return false;
}

// Starts a fresh period today: days left from an earlier purchase are not added, and all claim
// marks are cleared.
void MembershipHelper::purchasedMembership(MembershipType type) {
    setDayPurchasedMembership(type);
    setStringDataMembership(type, std::string(membershipDays, '0'));
}

std::string MembershipHelper::getStringDataMembership(MembershipType type) {
    return engine::PlayerPrefs::getString(keyOf(kClaimKeyFormat, type), std::string(kDefaultClaimRecord));
}

void MembershipHelper::setStringDataMembership(MembershipType type, const std::string& stringData) {
    engine::PlayerPrefs::setString(keyOf(kClaimKeyFormat, type), stringData);
    PrefsArrayStore::Save();
}

bool MembershipHelper::isClaimedRewardMembershipToday(MembershipType type) {
    if (!isPurchasedMembership(type)) return false;
    const std::string record = getStringDataMembership(type);
    const int today = todayIndex(type);
    return static_cast<int>(record.size()) >= membershipDays && record[static_cast<std::size_t>(today)] == '1';
}

void MembershipHelper::setClaimedRewardMembershipToday(MembershipType type) {
    if (!isPurchasedMembership(type)) return;
    std::string record = getStringDataMembership(type);
    // A record that is too short is replaced whole, dropping its marks, so that the write below
    // has a character for each day.
    if (static_cast<int>(record.size()) < membershipDays) record = std::string(membershipDays, '0');
    record[static_cast<std::size_t>(todayIndex(type))] = '1';
    setStringDataMembership(type, record);
}

// Looks only at days before today. With marks 0010 and so on, the answer is false on day index 2
// and true from index 3.
bool MembershipHelper::isClaimedListPackageRewardOnce(MembershipType type) {
    if (!isPurchasedMembership(type)) return false;
    const std::string record = getStringDataMembership(type);
    const int today = todayIndex(type);
    if (today == 0 || static_cast<int>(record.size()) < membershipDays) return false;
    for (int i = 0; i < today; ++i)
        if (record[static_cast<std::size_t>(i)] == '1') return true;
    return false;
}

std::vector<PackageItem> MembershipHelper::buildListPackageItemRewardToday(MembershipType type) {
    const MembershipReward& reward = getMembershipReward(type);
    std::vector<PackageItem> list;
    // The one-time items stay on offer until a day has been claimed, however many were missed.
    // Marking today does not change today's list, and an inactive membership also gets the full
    // list.
    if (!isClaimedListPackageRewardOnce(type)) list = reward.listPackageRewardOnce;
    list.insert(list.end(), reward.listPackageRewardDaily.begin(), reward.listPackageRewardDaily.end());
    return list;
}

// Bonuses of all active memberships add up; the highest does not replace the others.
int MembershipHelper::getStaminaLimitBonus() {
    int bonus = 0;
    for (MembershipType type : kTypes)
        if (isPurchasedMembership(type)) bonus += getMembershipReward(type).staminaLimitBonus;
    for (const MembershipEntry& m : memberships())
        if (m.isPurchased && m.isPurchased()) bonus += m.staminaLimitBonus;
    return bonus;
}

std::string MembershipHelper::getDisplayNameMembership(MembershipType type) {
    return engine::Texts::get("membership.name." + enumName(type));
}

// Registered entries are not considered here, as only the built-in types have claim marks.
bool MembershipHelper::hasRewardWaiting() {
    for (MembershipType type : kTypes)
        if (isPurchasedMembership(type) && !isClaimedRewardMembershipToday(type)) return true;
    return false;
}

}  // namespace game
