#pragma once
// Design records of lobby progression: achievements, quests, attendance, talents, research.
#include <string>
#include <vector>

#include "src/data/design/BuffFormations.h"
#include "src/data/design/ProgressionEnums.h"
#include "src/data/design/RewardRecords.h"
#include "src/data/design/ValueFormations.h"
#include "src/data/timed/TimedRewardInfo.h"

namespace game {

struct AchievementAsset {
    std::string title;
    std::string description;
    AchievementType achievementType = AchievementType::EarnGold;
    int maxLevel = 0;
    // The requirement, growing by level.
    ValueIncrement requireValue;
    PackageItem reward;
};

struct QuestAsset {
    std::string title;
    std::string description;
    // The quest's counter entry.
    TimedRewardInfo timedInfo;
    int dailyQuestStarValue = 0;

    // The steps asked: the counter allows one step more, the claim.
    int questValue() const { return timedInfo.stepLimit - 1; }
};

// Repeats every periodDay days and is open during the first periodActivationDay of them.
struct EventAttendanceAsset {
    AttendanceType attendanceId = AttendanceType::Attendance14Day;
    int periodActivationDay = 0;
    int periodInactivationDay = 0;
    std::vector<PackageItem> listReward;

    int periodDay() const { return periodActivationDay + periodInactivationDay; }
};

struct TalentSingleAsset {
    int id = 0;
    PackagePricing pricing;
    BuffFormation buff;
    std::string title;
    std::string description;
};

struct TalentAsset : IdAsset {
    std::vector<TalentSingleAsset> listTalentSingle;
    // The row has an extra right-hand talent.
    bool hasRight = false;
    TalentSingleAsset talentRight;
    // Account level needed for the right-hand talent.
    int requireReached = 0;
};

struct TalentCustom {
    std::string icon;
    std::string description;
    ValueFormation value;
};

struct ResearchAsset {
    BuffFormation buffFormation;
    PackagePricing pricing;
    bool isListSerial = false;
    std::vector<ResearchAsset> listChildAsset;
};

struct SoulRitualAsset {
    BuffFormation buffFormation;
    PackagePricing pricing;
    PackageItem chestReward;
};

// The soul rituals of the design data; nothing in the game lists a ritual's steps from them yet.
struct ListSoulRitualAsset {
    std::vector<SoulRitualAsset> listAsset;
};

}  // namespace game
