#pragma once
// The two recurring attendance events: one reward a calendar day, in list order, while the event is
// active; seasons of periodDay days counted from the event's start date restart the list.
#include <cstdint>

#include "engine/time/DateTime.h"
#include "src/data/design/ProgressionAssets.h"
#include "src/data/design/RewardStatus.h"
#include "src/data/keys/IHelperInit.h"
#include "src/data/resources/HelperSingleton.h"

namespace game {

class EventAttendanceHelper : public HelperSingleton<EventAttendanceHelper>, public IHelperInit {
public:
    // On the first start only: both events start today.
    void init() override;
    void lateInit() override {}

    static const EventAttendanceAsset* getEventAsset(AttendanceType id);
    // A start date not stored yet is stored as today at midnight when first read, so the seasons run from
    // the first day the event is seen.
    static engine::DateTime getStartTime(AttendanceType id);
    static void setStartTime(AttendanceType id);
    static int getEventSeason(AttendanceType id);
    static std::int64_t getActivationRemainingTimeSeconds(AttendanceType id);
    static bool isEventActivating(AttendanceType id) { return getActivationRemainingTimeSeconds(id) > 0; }
    static RewardStatus getRewardStatus(AttendanceType id, int rewardIndex);
    static bool hasReadyClaimReward(AttendanceType id);
    static void setClaimed(AttendanceType id, int rewardIndex);
    // The last claimed index of the current season; -1 before the first claim.
    static int getClaimedIndex(AttendanceType id);

private:
    friend class HelperSingleton<EventAttendanceHelper>;
    EventAttendanceHelper() = default;
    static double elapsedDays(AttendanceType id);
    static bool claimedToday(AttendanceType id);
};

}  // namespace game
